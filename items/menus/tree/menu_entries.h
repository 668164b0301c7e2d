// How the menu tree's rows write their entries, close to the tables they come
// from: an item, read only or not; a member of an alias collection; and the
// groups a condition chooses between.
#pragma once

#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace rows {

constexpr MenuEntryRow RO(DDLong item) { return {item, true}; }

// A member of `patch` or `pc`, named as the collection lists it.
constexpr MenuEntryRow Patch(const char* member, bool readOnly = false) {
    return {.item = id::patch, .readOnly = readOnly, .member = member};
}
constexpr MenuEntryRow PatchRO(const char* member) { return Patch(member, true); }
constexpr MenuEntryRow Pc(const char* member) { return {.item = id::pc, .member = member}; }

// Listed while the condition holds; the alternative, listed when it does not.
// Consecutive entries of one condition share its single evaluation.
constexpr MenuEntryRow When(Condition condition, MenuEntryRow entry) {
    entry.onlyIf = condition;
    return entry;
}
constexpr MenuEntryRow Otherwise(Condition condition, MenuEntryRow entry) {
    entry.onlyIf = condition;
    entry.otherwise = true;
    return entry;
}

}  // namespace rows
