// The device parameters' commands all address slot 1 and carry one variable.
#pragma once

#include <span>

#include "support/commands.h"

constexpr auto kRead = DD_OPERATION_READ;
constexpr auto kWrite = DD_OPERATION_WRITE;

// Each command's whole shape at slot 1, and the catalogue's registered sets
// equal to the variables it carries.
inline void ExpectSlotOneCommands(std::span<const PlainCommandCase> commands) {
    Device device;
    for (const PlainCommandCase& c : commands) {
        ExpectCommandShape(device, c.At(Addressing::Slot(1)));
        ExpectRegisteredSets(device.host().objects(), c.id, c.operation, c.variables);
    }
}
