// The command tables of the item subsystems: each command's row under its ID.
// The command's attribute callback applies the row, and the catalogue hands
// the host the same variables as the command's request and reply sets.
#pragma once

#include <span>

#include "items/rules/rows.h"

// The row of a command; null for an ID that names no command.
const CommandRow* FindCommandRow(DDLong commandId);

// Each subsystem's table, in ascending command ID.
extern const std::span<const CommandEntry> kPhysicalBlockCommands;          // items 61-97
extern const std::span<const CommandEntry> kPhysicalBlockOwnCommands;       // the rest of items 1-120
extern const std::span<const CommandEntry> kPhysicalBlockIdentityCommands;  // items 145-296
extern const std::span<const CommandEntry> kPhysicalBlockProcessCommands;   // items 297-393
extern const std::span<const CommandEntry> kTransducerBlockCommands;        // items 1342-1469
extern const std::span<const CommandEntry> kAnalogInput1Commands;           // items 394-558
extern const std::span<const CommandEntry> kAnalogInput2Commands;           // items 559-723
extern const std::span<const CommandEntry> kAnalogInput3Commands;           // items 724-888
extern const std::span<const CommandEntry> kAnalogInput4Commands;           // items 889-1053
extern const std::span<const CommandEntry> kTotalizer1Commands;             // items 1054-1197
extern const std::span<const CommandEntry> kTotalizer2Commands;             // items 1198-1341
extern const std::span<const CommandEntry> kDeviceParameterCommands;        // items 1470-1601, 1704-1705
extern const std::span<const CommandEntry> kDeviceServiceCommands;          // items 1602-1691, 1716-1726
extern const std::span<const CommandEntry> kLocalDisplayCommands;           // items 1497-1508, 1630-1632, 1692-1703
extern const std::span<const CommandEntry> kIdentificationCommands;         // items 1835-1881
