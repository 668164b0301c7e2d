// Where the component's file lies, asked of the dynamic loader, and the names
// its path components have in the file system.
#pragma once

#include <optional>
#include <string>

#include "win/win_types.h"

// A module is named by any address inside it (a function or object of it, or
// its base address); null names the program itself.
using HMODULE = const void*;

// The full path of the module's file as the loader knows it (made absolute
// when the loader kept a relative one), with the Win32 result rules: the length
// copied, without the terminating zero; when the buffer is too small, size - 1
// characters and a zero, and the result is size; 0 when the address lies in no
// module or there is no buffer.
DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size);

// The name under which the last component of `partialPath` is stored in its
// directory (the directory part taken as written): the exact name when an
// entry has it, else the one entry that matches without regard to ASCII case.
// Nothing when the directory cannot be read, no entry matches, several do, or
// the last component is empty.
std::optional<std::string> FindStoredName(const std::string& partialPath);

// Rebuilds a reported path component by component, joined by '/': each
// component is looked up in the directory rebuilt so far and takes its stored
// name; a relative path is looked up from the working directory.  When any
// look-up fails the reported path comes back unchanged.
std::string BuildLongModulePath(const char* reported);

// The path cut before its last '.', wherever that is (a '.' in a directory
// name counts); the empty text when the path has no '.'.
std::string ModulePathStem(const std::string& path);
