// Host states the device-parameter tests set: the access state with write
// locking, and how many tests an or-chain of equality tests makes.
#pragma once

#include <algorithm>
#include <vector>

#include "support/device.h"

namespace device_states {

constexpr int kLocked = 61954;
constexpr int kCustomer = 61955;
constexpr int kService = 61956;
constexpr int kLockingOff = 2457;
constexpr int kLockingOn = 0;

inline void SetAccess(Device& device, int state, int writeLocking) {
    device.Set(id::HMISTATELOCKING, state);
    device.Set(id::phys_write_locking, writeLocking);
}

// Equality tests against the codes in order stop at the first equal one:
// the number of tests made, each reading the value anew.
inline std::size_t TestsUntilMatch(const std::vector<int>& codes, int value) {
    const auto match = std::find(codes.begin(), codes.end(), value);
    return match == codes.end() ? codes.size() : std::size_t(match - codes.begin()) + 1;
}

inline bool Listed(const std::vector<int>& codes, int value) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

}  // namespace device_states
