// Library objects, values and host-call logs as JSON, texts in UTF-8.  Keys
// keep the order they are written in, so the output reads like the object.
#pragma once

#include <nlohmann/json.hpp>

#include "dd_library.h"
#include "memory_host.h"

using Json = nlohmann::ordered_json;

// A Windows-1252 text as a UTF-8 JSON string.
Json TextJson(const std::string& bytes);
inline Json TextJson(const CStrPP& text) { return TextJson(text.str()); }

// null for an empty value; a number, bool or text otherwise.  Floats print in
// their shortest form (0.1f as 0.1); NaN and infinities as "NaN",
// "Infinity" and "-Infinity", which JSON lacks.
Json ValueJson(const CDDCommonVariant& value);

const char* KindName(enumDDObjectKind kind);

// {"id", "name", "kind", "attributes": {...}}: every attribute the library
// holds for the object's class.
Json ObjectJson(const CDDObject& object);

// {"calls": [compact call, " -> result" shown], "reads": [variable IDs]}.
Json CallsJson(const HostCallLog& log);

// The method-context calls in order: {"call", "result"?, "locals"?}.
Json BuiltinsJson(const HostCallLog& log);

// Every call on the other interfaces (host, object service, error reporter).
Json NonBuiltinCallsJson(const HostCallLog& log);
