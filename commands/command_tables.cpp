/*
 * Gathers every subsystem's command table into one array indexed by command ID, built on first
 * use, so that FindCommandRow answers with a single bounds check and read.
 */
#include "command_tables.h"

#include <array>

namespace {

// This list decides where commands are looked up: a table left out of it is never found by
// FindCommandRow.
const std::span<const CommandEntry>* const kTables[] = {
    &kPhysicalBlockCommands,   &kPhysicalBlockOwnCommands, &kPhysicalBlockIdentityCommands,
    &kPhysicalBlockProcessCommands, &kTransducerBlockCommands, &kAnalogInput1Commands,
    &kAnalogInput2Commands,    &kAnalogInput3Commands,     &kAnalogInput4Commands,
    &kTotalizer1Commands,      &kTotalizer2Commands,       &kDeviceParameterCommands,
    &kDeviceServiceCommands,   &kLocalDisplayCommands,     &kIdentificationCommands,
};

// Every command's row under its ID, gathered once; where two tables named one
// ID, the first in the order above would hold.
const std::array<const CommandRow*, CDDAttributeCalculation::kTableSize>& RowsById() {
    // The function-local static builds the array once, on the first call, and later calls reuse
    // it.
    static const auto rows = [] {
        std::array<const CommandRow*, CDDAttributeCalculation::kTableSize> byId{};
        for (const std::span<const CommandEntry>* table : kTables)
            for (const CommandEntry& entry : *table)
                if (entry.id >= 0 && entry.id < CDDAttributeCalculation::kTableSize && !byId[entry.id])
                    byId[entry.id] = entry.row;
        return byId;
    }();
    return rows;
}

}  // namespace

const CommandRow* FindCommandRow(DDLong commandId) {
    // Null for an out-of-range ID and for an in-range ID that no table fills, since the array
    // starts all null.
    return commandId >= 0 && commandId < CDDAttributeCalculation::kTableSize ? RowsById()[commandId] : nullptr;
}
