// The items of subsystems still listed in items/pending/: their stand-ins
// answer without attributes and commands register two empty sets, so tests
// over the whole device leave them out until they are built.
#pragma once

#include <set>

#include "dd_library.h"

inline const std::set<DDLong>& PendingItems() {
    static const std::set<DDLong> pending = {
#define DD_ITEM(itemId, name) itemId,
#define DD_COMMAND(itemId, name) DD_ITEM(itemId, name)
#define DD_BLOCK(itemId, name) DD_ITEM(itemId, name)
#define DD_COLLECTION(itemId, name) DD_ITEM(itemId, name)
#define DD_REFRESH(itemId, name) DD_ITEM(itemId, name)
#define DD_UNIT(itemId, name) DD_ITEM(itemId, name)
#define DD_VARIABLE(itemId, name, type, mask) DD_ITEM(itemId, name)
#define DD_MENU(itemId, name) DD_ITEM(itemId, name)
#define DD_METHOD(itemId, name) DD_ITEM(itemId, name)
#if __has_include("items/pending/subsystem_11.def")
#include "items/pending/subsystem_11.def"
#endif
#if __has_include("items/pending/subsystem_12.def")
#include "items/pending/subsystem_12.def"
#endif
#if __has_include("items/pending/subsystem_13.def")
#include "items/pending/subsystem_13.def"
#endif
#if __has_include("items/pending/subsystem_18.def")
#include "items/pending/subsystem_18.def"
#endif
#if __has_include("items/pending/subsystem_19.def")
#include "items/pending/subsystem_19.def"
#endif
#if __has_include("items/pending/subsystem_20.def")
#include "items/pending/subsystem_20.def"
#endif
#undef DD_ITEM
#undef DD_COMMAND
#undef DD_BLOCK
#undef DD_COLLECTION
#undef DD_REFRESH
#undef DD_UNIT
#undef DD_VARIABLE
#undef DD_MENU
#undef DD_METHOD
    };
    return pending;
}

inline bool IsPending(DDLong item) { return PendingItems().count(item) > 0; }
