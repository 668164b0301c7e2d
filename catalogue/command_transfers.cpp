#include "command_transfers.h"

// No command's item code is built yet: every command hands over empty sets.
const CommandTransfer* FindCommandTransfer(DDLong) { return nullptr; }
