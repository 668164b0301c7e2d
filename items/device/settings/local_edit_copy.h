// The post-edit body of a tool-only copy that the user edits in place of a
// device variable: it sets the device variable from the copy (or to a fixed
// value), sends the device variable's write command, sets the copy back to its
// resting value and saves the values.
#pragma once

#include <optional>

#include "items/rules/method_run.h"
#include "items/rules/rows.h"

struct LocalEditCopy {
    enum class Order {
        // Write, then reset and save: a cancelled write leaves the copy as
        // edited and saves nothing.
        WRITE_FIRST,
        // Reset and save, then write only while the tool is connected
        // (isOnlineLocal 1): the tool keeps the new value whatever the write does.
        SAVE_FIRST_WRITE_ONLINE,
    };

    DDLong copy;
    DDLong device;
    DDLong writeCommand;
    Literal restingValue;                    // a long goes through putLongValue, a float through putFloatValue
    std::optional<DDLong> fixedValue = {};  // put into the device variable instead of copying the edit
    Order order = Order::WRITE_FIRST;
};

void ApplyLocalEditCopy(MethodRun& run, const LocalEditCopy& edit);
