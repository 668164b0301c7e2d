#include "command_tables.h"

#include <algorithm>

namespace {

const std::span<const CommandEntry>* const kTables[] = {
    &kPhysicalBlockCommands,   &kPhysicalBlockOwnCommands, &kPhysicalBlockIdentityCommands,
    &kPhysicalBlockProcessCommands, &kTransducerBlockCommands, &kAnalogInput1Commands,
    &kAnalogInput2Commands,    &kAnalogInput3Commands,     &kAnalogInput4Commands,
    &kTotalizer1Commands,      &kTotalizer2Commands,       &kDeviceParameterCommands,
    &kDeviceServiceCommands,   &kLocalDisplayCommands,     &kIdentificationCommands,
};

}  // namespace

const CommandRow* FindCommandRow(DDLong commandId) {
    for (const std::span<const CommandEntry>* table : kTables) {
        auto found = std::lower_bound(table->begin(), table->end(), commandId,
                                      [](const CommandEntry& entry, DDLong id) { return entry.id < id; });
        if (found != table->end() && found->id == commandId) return found->row;
    }
    return nullptr;
}
