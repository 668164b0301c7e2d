#include "command_tables.h"

#include <algorithm>

// The tables of subsystems not built yet are missing: weak references to them
// stay null until their subsystem defines them.  Hidden, so that the link
// settles them inside the module: a symbol of the same name elsewhere in the
// host process must never stand in for a missing table.
#define QLX_COMMAND_TABLE(name) \
    extern const std::span<const CommandEntry> name __attribute__((weak, visibility("hidden")));
QLX_COMMAND_TABLE(kPhysicalBlockCommands)
QLX_COMMAND_TABLE(kPhysicalBlockOwnCommands)
QLX_COMMAND_TABLE(kPhysicalBlockIdentityCommands)
QLX_COMMAND_TABLE(kPhysicalBlockProcessCommands)
QLX_COMMAND_TABLE(kTransducerBlockCommands)
QLX_COMMAND_TABLE(kAnalogInput1Commands)
QLX_COMMAND_TABLE(kAnalogInput2Commands)
QLX_COMMAND_TABLE(kAnalogInput3Commands)
QLX_COMMAND_TABLE(kAnalogInput4Commands)
QLX_COMMAND_TABLE(kTotalizer1Commands)
QLX_COMMAND_TABLE(kTotalizer2Commands)
QLX_COMMAND_TABLE(kDeviceParameterCommands)
QLX_COMMAND_TABLE(kDeviceServiceCommands)
QLX_COMMAND_TABLE(kLocalDisplayCommands)
QLX_COMMAND_TABLE(kIdentificationCommands)
#undef QLX_COMMAND_TABLE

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
        if (!table) continue;
        auto found = std::lower_bound(table->begin(), table->end(), commandId,
                                      [](const CommandEntry& entry, DDLong id) { return entry.id < id; });
        if (found != table->end() && found->id == commandId) return found->row;
    }
    return nullptr;
}
