// Every item of the item list with its ID, name and kind, in list order: what
// catalogue tests compare the build and the command tables against.
#pragma once

#include "dd_library.h"

struct ListedItem {
    DDLong id;
    const char* name;
    enumDDObjectKind kind;
};

inline constexpr ListedItem kListedItems[] = {
#define DD_ITEM(id, name, kind) {id, #name, kind},
#include "catalogue/items.def"
};
