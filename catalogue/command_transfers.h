// What a command transfers: its operation and its data items in order.  The
// same rows feed the command's attribute callback and the registration of its
// request and reply variable sets, so the two cannot disagree.
#pragma once

#include <span>

#include "dd_library.h"

struct CommandDataItem {
    DDLong variableId;
    DDLong mask;
};

struct CommandTransfer {
    enumDDCommandOperationType operation;
    std::span<const CommandDataItem> items;
};

// The transfer of a command whose item code is built; null for any other ID.
const CommandTransfer* FindCommandTransfer(DDLong commandId);
