/*
 * Each concatenation copies the left operand into a new string and appends the right one, leaving
 * both arguments unchanged.
 */
#include "string_helpers.h"

CStrPP ConcatStrings(const CStrPP& left, const CStrPP& right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}

CStrPP ConcatStringText(const CStrPP& left, const char* right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}

CStrPP ConcatTextString(const char* left, const CStrPP& right) {
    CStrPP result(left);
    result.AddStr(right);
    return result;
}
