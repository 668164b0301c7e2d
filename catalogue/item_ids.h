// Every item's ID under its own name, so that rows and rules name the items
// they refer to: id::phys_write_locking is 115.
#pragma once

#include "dd_library.h"

namespace id {
enum : DDLong {
#define DD_ITEM(itemId, name, kind) name = itemId,
#include "catalogue/items.def"
};
}  // namespace id
