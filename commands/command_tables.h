// The command tables of the item subsystems: each command's row under its ID.
// The command's attribute callback applies the row, and the catalogue hands
// the host the same variables as the command's request and reply sets.
#pragma once

#include <span>

#include "items/rules/rows.h"

// The row of a command whose item code is built; null for any other ID.
const CommandRow* FindCommandRow(DDLong commandId);

// Each subsystem's table, in ascending command ID.
extern const std::span<const CommandEntry> kPhysicalBlockCommands;
