// What command tests compare: the data items a command carries in its
// transaction 0, the variable sets the catalogue registered for it, and its
// addressing by block or slot.  A failure in one of the Expect checks is
// traced to the test line that called it, with the command's item ID.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <source_location>
#include <string>
#include <vector>

#include "memory_host.h"
#include "support/device.h"

// One data item as a command carries it; rows name the variable, with a mask
// only where one is set.
struct DataItemView {
    DDLong variable = 0;
    DDLong mask = 0;
    enumDDDataItemType kind = DD_DATA_ITEM_REFERENCE;
    bool operator==(const DataItemView&) const = default;
};

inline void PrintTo(const DataItemView& item, std::ostream* out) {
    *out << "{" << item.variable << ", mask 0x" << std::hex << item.mask << std::dec << ", kind " << item.kind << "}";
}

inline std::vector<DataItemView> DataItems(const CDDDataItemList& list) {
    std::vector<DataItemView> items;
    for (int i = 0; i < list.getCount(); ++i) {
        const CDDDataItem& item = *list.getItem(i);
        const CDDDefinition* variable = item.getReference()->getDefinition();
        items.push_back({variable ? variable->getID() : 0, item.getMask(), item.getKind()});
    }
    return items;
}

// The variables of the items, in order.
inline std::vector<DDLong> Variables(const std::vector<DataItemView>& items) {
    std::vector<DDLong> variables;
    for (const DataItemView& item : items) variables.push_back(item.variable);
    return variables;
}

// Plain references to the variables: no mask.
inline std::vector<DataItemView> PlainReferences(const std::vector<DDLong>& variables) {
    std::vector<DataItemView> items;
    for (DDLong variable : variables) items.push_back({variable});
    return items;
}

namespace command_detail {

inline bool Writes(const CDDCommand& command) { return command.getOperation() == DD_OPERATION_WRITE; }

// The request or reply list of transaction 0; a test failure when the
// command has no such list.
inline std::vector<DataItemView> ItemsOfTransaction0(const CDDCommand& command, bool request) {
    const CDDTransactionSet* transactions = command.getTransactionSet();
    const DDLong id = command.getcDefinition()->getID();
    if (!transactions || transactions->getCount() == 0) {
        ADD_FAILURE() << "command " << id << " has no transaction";
        return {};
    }
    const CDDTransaction& transaction = *transactions->getItem(0);
    const CDDDataItemList* list = request ? transaction.getRequest() : transaction.getReply();
    if (!list) {
        ADD_FAILURE() << "command " << id << " has no " << (request ? "request" : "reply") << " list";
        return {};
    }
    return DataItems(*list);
}

}  // namespace command_detail

// The items that travel with the command: the request of a write, the reply of a read.
inline std::vector<DataItemView> TransferredItems(const CDDCommand& command) {
    return command_detail::ItemsOfTransaction0(command, command_detail::Writes(command));
}

// The items of the other list: the reply of a write, the request of a read.
inline std::vector<DataItemView> UntransferredItems(const CDDCommand& command) {
    return command_detail::ItemsOfTransaction0(command, !command_detail::Writes(command));
}

inline bool UntransferredListEmpty(const CDDCommand& command) { return UntransferredItems(command).empty(); }

// What RegisteredVariables answers for a command without a registered set:
// never equal to a real set, not even an empty one.
constexpr DDLong kNoSetRegistered = -1;

inline std::vector<DDLong> RegisteredVariables(const std::vector<TransactionSetRecord>& sets, DDLong command) {
    for (const TransactionSetRecord& record : sets)
        if (record.command == command) return record.variables;
    return {kNoSetRegistered};
}

// The registered sets on the side that travels with the command, and on the other.
inline const std::vector<TransactionSetRecord>& TransferredSets(const MemoryObjectStore& objects,
                                                                enumDDCommandOperationType operation) {
    return operation == DD_OPERATION_WRITE ? objects.requestSets : objects.replySets;
}
inline const std::vector<TransactionSetRecord>& UntransferredSets(const MemoryObjectStore& objects,
                                                                  enumDDCommandOperationType operation) {
    return operation == DD_OPERATION_WRITE ? objects.replySets : objects.requestSets;
}

// The catalogue registered these variables on the side that travels with the
// command and an empty set on the other.
inline void ExpectRegisteredSets(const MemoryObjectStore& objects, DDLong command,
                                 enumDDCommandOperationType operation, const std::vector<DDLong>& transferred,
                                 std::source_location caller = std::source_location::current()) {
    const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()),
                                     testing::Message() << "registered sets of command " << command);
    EXPECT_EQ(RegisteredVariables(TransferredSets(objects, operation), command), transferred);
    EXPECT_TRUE(RegisteredVariables(UntransferredSets(objects, operation), command).empty());
}

// Each list of the command's transaction 0 holds plain references to exactly
// the variables the catalogue registered for that side.
inline void ExpectRegisteredAsCarried(const MemoryObjectStore& objects, const CDDCommand& command,
                                      std::source_location caller = std::source_location::current()) {
    const DDLong id = command.getcDefinition()->getID();
    const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()),
                                     testing::Message() << "registered sets of command " << id);
    const enumDDCommandOperationType operation = command.getOperation();
    EXPECT_EQ(TransferredItems(command), PlainReferences(RegisteredVariables(TransferredSets(objects, operation), id)));
    EXPECT_EQ(UntransferredItems(command),
              PlainReferences(RegisteredVariables(UntransferredSets(objects, operation), id)));
}

// Where a command's index counts from: the parameters of a block (the item ID
// of the block the host hands out) or a slot (its number, without a block).
struct Addressing {
    enum class By { BLOCK, SLOT };
    By by;
    DDLong number;

    static Addressing Block(DDLong item) { return {By::BLOCK, item}; }
    static Addressing Slot(DDLong slot) { return {By::SLOT, slot}; }
};

// Checks the addressing of a command just calculated, with what the host was
// asked since the device's log was last cleared: the block by its item ID,
// while slot addressing asks the host for nothing.
inline void ExpectAddressing(Device& device, const CDDCommand& command, Addressing expected) {
    if (expected.by == Addressing::By::BLOCK) {
        const std::string getBlock = "getBlock(" + std::to_string(expected.number) + ")";
        EXPECT_EQ(device.Calls(), (std::vector<std::string>{"getObjectService", getBlock}));
        EXPECT_EQ(command.getSlot(), nullptr);
        ASSERT_NE(command.getBlock(), nullptr);
        EXPECT_EQ(command.getBlock()->getcDefinition()->getID(), expected.number);
    } else {
        EXPECT_TRUE(device.Calls().empty());
        EXPECT_EQ(command.getBlock(), nullptr);
        ASSERT_NE(command.getSlot(), nullptr);
        EXPECT_EQ(command.getSlot()->getNumber(), expected.number);
    }
}

struct CommandShape {
    DDLong command;
    Addressing addressing;
    DDLong index;
    enumDDCommandOperationType operation;
    std::vector<DataItemView> items;  // the transferred ones
};

// Calculates the command on a clean log and checks its whole shape: the
// addressing, index and operation, one transaction 0 carrying exactly the
// expected items one way and none the other, and its attributes available.
inline void ExpectCommandShape(Device& device, const CommandShape& expected,
                               std::source_location caller = std::source_location::current()) {
    const testing::ScopedTrace trace(caller.file_name(), static_cast<int>(caller.line()),
                                     testing::Message() << "shape of command " << expected.command);
    device.ClearLog();
    const std::unique_ptr<CDDCommand> command = device.Command(expected.command);
    ASSERT_TRUE(command);
    ExpectAddressing(device, *command, expected.addressing);
    ASSERT_NE(command->getIndex(), nullptr);
    EXPECT_EQ(command->getIndex()->getNumber(), expected.index);
    EXPECT_EQ(command->getOperation(), expected.operation);
    ASSERT_NE(command->getTransactionSet(), nullptr);
    ASSERT_EQ(command->getTransactionSet()->getCount(), 1);
    EXPECT_EQ(command->getTransactionSet()->getItem(0)->getNumber(), 0);
    EXPECT_EQ(TransferredItems(*command), expected.items);
    EXPECT_TRUE(UntransferredListEmpty(*command));
    EXPECT_TRUE(command->getAttributesAvailable());
}

// A table row of a command whose items are plain references; the table's
// addressing is the same for every row.
struct PlainCommandCase {
    DDLong id;
    enumDDCommandOperationType operation;
    DDLong index;
    std::vector<DDLong> variables;

    CommandShape At(Addressing addressing) const {
        return {id, addressing, index, operation, PlainReferences(variables)};
    }
};
