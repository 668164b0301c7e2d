// Concatenation of the library's strings, for error texts, paths and keys.
// Each returns a new string and leaves its operands unchanged.
#pragma once

#include "dd_library.h"

CStrPP ConcatStrings(const CStrPP& left, const CStrPP& right);
CStrPP ConcatStringText(const CStrPP& left, const char* right);
CStrPP ConcatTextString(const char* left, const CStrPP& right);
