// The access states and write-locking values the device parameters' tests
// set, and the two variables every access condition reads.
#pragma once

#include "catalogue/item_ids.h"

namespace access_state {

constexpr int kLocked = 61954;
constexpr int kCustomer = 61955;
constexpr int kService = 61956;
constexpr int kWriteLockingOff = 2457;
constexpr int kWriteLockingOn = 0;

constexpr DDLong kState = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;

}  // namespace access_state
