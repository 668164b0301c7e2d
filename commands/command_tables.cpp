#include "command_tables.h"

#include <algorithm>

namespace {

// The tables of the subsystems built so far.
const std::span<const CommandEntry>* const kTables[] = {
    &kPhysicalBlockCommands,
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
