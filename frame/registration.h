#pragma once

#include <cstdint>

// 0 on success; SELFREG_E_CLASS when the registry cannot be opened or the key
// cannot be written or removed.  Removing a key that is not there succeeds.
std::int32_t RegisterComponent();
std::int32_t UnregisterComponent();
