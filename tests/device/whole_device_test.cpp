// The whole device under the states a host meets: every item through every
// operation it has (its calculation, its validity, a method's run) for each
// access state with write locking on and off, for each fluid, and for each
// channel and low-flow assignment.  Every request hands back its object with
// its attributes available, nothing faults, no method keeps its context, and
// the references between items hold: menu entries, command data items and
// action lists name items of the catalogue of the right kind.  Opening access
// or switching write locking off never takes a variable's write access away.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "items/rules/conditions.h"
#include "support/device.h"

namespace {

constexpr int kWriteLockingOn = 0;

// The values a host holds for one device state.
struct DeviceState {
    std::string name;
    std::map<DDLong, int> values;
};

constexpr DDLong kChannels[] = {id::func1_AI_channel, id::func2_AI_channel, id::func3_AI_channel,
                                id::func4_AI_channel, id::func5_TOT_channel, id::func6_TOT_channel};

DeviceState State(int access, int writeLocking, int fluid = fluid::kWater) {
    return {"access " + std::to_string(access) + ", write locking " + std::to_string(writeLocking) + ", fluid " +
                std::to_string(fluid),
            {{id::HMISTATELOCKING, access},
             {id::phys_write_locking, writeLocking},
             {id::phys_hw_write_protection, 0},
             {id::PROCPARASELECTFLUID, fluid}}};
}

class WholeDeviceTest : public testing::Test {
protected:
    // Every item through its operations under one state; answers the
    // variables writable in it.
    std::set<DDLong> Sweep(const DeviceState& state) {
        SCOPED_TRACE(state.name);
        for (const auto& [variable, value] : state.values) device.Set(variable, value);
        device.ClearLog();
        std::set<DDLong> writable;
        for (const CDDObject* stored : device.host().objects().inArrivalOrder()) {
            const DDLong id = stored->getcDefinition()->getID();
            const enumDDObjectKind kind = stored->getcDefinition()->getKind();
            const std::unique_ptr<CDDObject> object = device.Calculate<CDDObject>(id);
            if (!object) {
                ADD_FAILURE() << "item " << id << " not handed back";
                continue;
            }
            EXPECT_TRUE(object->getAttributesAvailable()) << id;
            if (kind == DD_OBJECT_VARIABLE || kind == DD_OBJECT_MENU || kind == DD_OBJECT_METHOD) device.Valid(id);
            if (kind == DD_OBJECT_METHOD) {
                EXPECT_GE(device.Execute(id), -2) << id;
            }
            ExpectReferencesHold(*object);
            const auto* variable = dynamic_cast<const CDDVariable*>(object.get());
            if (variable && variable->getHandling(DD_HANDLING_WRITE)) writable.insert(id);
        }
        for (const HostCall& call : device.host().log().calls()) EXPECT_NE(call.operation, "fault") << call.compact();
        EXPECT_EQ(device.host().openMethodContexts(), 0);
        return writable;
    }

    // The item is in the catalogue, of the kind named.
    void ExpectCatalogued(const CDDDefinition* definition, std::set<enumDDObjectKind> kinds, DDLong from) {
        ASSERT_NE(definition, nullptr) << from;
        const CDDObject* stored = device.host().objects().find(definition->getID());
        ASSERT_NE(stored, nullptr) << from << " names " << definition->getID();
        EXPECT_EQ(stored->getcDefinition()->getName().str(), definition->getName().str()) << from;
        EXPECT_TRUE(kinds.count(stored->getcDefinition()->getKind())) << from << " names " << definition->getID();
    }

    void ExpectActionsCatalogued(const CDDDefinitionList* actions, DDLong from) {
        for (int i = 0; actions && i < actions->getCount(); ++i)
            ExpectCatalogued(actions->getItem(i), {DD_OBJECT_METHOD}, from);
    }

    void ExpectReferencesHold(const CDDObject& object) {
        const DDLong id = object.getcDefinition()->getID();
        if (const auto* menu = dynamic_cast<const CDDMenu*>(&object)) {
            const CDDMenuItemList* items = menu->getMenuItems();
            for (int i = 0; items && i < items->getCount(); ++i)
                if (const CDDDefinition* entry = items->getItem(i)->getDefinition())
                    ExpectCatalogued(entry,
                                     {DD_OBJECT_VARIABLE, DD_OBJECT_MENU, DD_OBJECT_METHOD, DD_OBJECT_COLLECTION,
                                      DD_OBJECT_COMMAND, DD_OBJECT_BLOCK},
                                     id);
        } else if (const auto* command = dynamic_cast<const CDDCommand*>(&object)) {
            const CDDTransactionSet* transactions = command->getTransactionSet();
            for (int t = 0; transactions && t < transactions->getCount(); ++t) {
                const CDDTransaction& transaction = *transactions->getItem(t);
                for (const CDDDataItemList* list : {transaction.getRequest(), transaction.getReply()})
                    for (int i = 0; list && i < list->getCount(); ++i)
                        ExpectCatalogued(list->getItem(i)->getReference()->getDefinition(), {DD_OBJECT_VARIABLE}, id);
            }
        } else if (const auto* variable = dynamic_cast<const CDDVariable*>(&object)) {
            ExpectActionsCatalogued(variable->getPostEditActions(), id);
            ExpectActionsCatalogued(variable->getPostReadActions(), id);
            ExpectActionsCatalogued(variable->getPostWriteActions(), id);
        }
    }

    // The codes of an enumerated variable, as the device offers them.
    std::vector<int> Codes(DDLong variable) {
        std::vector<int> codes;
        const std::unique_ptr<CDDVariable> calculated = device.Variable(variable);
        if (calculated && calculated->getTypeInfo() && calculated->getTypeInfo()->getEnumeratorSet())
            for (const auto& [value, text] : Enumerators(*calculated)) codes.push_back(int(value));
        return codes;
    }

    Device device;
};

bool Includes(const std::set<DDLong>& larger, const std::set<DDLong>& smaller) {
    return std::includes(larger.begin(), larger.end(), smaller.begin(), smaller.end());
}

TEST_F(WholeDeviceTest, EveryAccessStateWithWriteLockingOnAndOff) {
    std::map<std::pair<int, int>, std::set<DDLong>> writable;
    for (int access : {kAccessLocked, kAccessCustomer, kAccessService})
        for (int locking : {kWriteLockingOff, kWriteLockingOn})
            writable[{access, locking}] = Sweep(State(access, locking));

    for (int locking : {kWriteLockingOff, kWriteLockingOn}) {
        EXPECT_TRUE(Includes(writable[{kAccessCustomer, locking}], writable[{kAccessLocked, locking}])) << locking;
        EXPECT_TRUE(Includes(writable[{kAccessService, locking}], writable[{kAccessCustomer, locking}])) << locking;
    }
    for (int access : {kAccessLocked, kAccessCustomer, kAccessService})
        EXPECT_TRUE(Includes(writable[{access, kWriteLockingOff}], writable[{access, kWriteLockingOn}])) << access;
    // Customer access opens variables that the locked device keeps closed
    // whatever its write locking.
    const std::set<DDLong>& locked = writable[{kAccessLocked, kWriteLockingOff}];
    const std::set<DDLong>& customer = writable[{kAccessCustomer, kWriteLockingOff}];
    EXPECT_GT(customer.size(), locked.size());
    EXPECT_EQ(locked, (writable[{kAccessLocked, kWriteLockingOn}]));
}

TEST_F(WholeDeviceTest, EveryFluid) {
    const std::vector<int> fluids = Codes(id::PROCPARASELECTFLUID);
    EXPECT_EQ(fluids.size(), 9u);
    for (int code : fluids) Sweep(State(kAccessService, kWriteLockingOff, code));
}

TEST_F(WholeDeviceTest, EveryChannelAndLowFlowAssignment) {
    const std::vector<int> channels = Codes(id::func1_AI_channel);
    EXPECT_EQ(channels.size(), 13u);
    for (int channel : channels) {
        DeviceState state = State(kAccessCustomer, kWriteLockingOff);
        state.name += ", channel " + std::to_string(channel);
        for (DDLong variable : kChannels) state.values[variable] = channel;
        Sweep(state);
    }
    std::vector<int> assignments = Codes(id::PROCPARAASSIGNLOWFLOW);
    assignments.push_back(kLowFlowAssignmentOff);
    for (int assignment : assignments) {
        DeviceState state = State(kAccessService, kWriteLockingOff);
        state.name += ", low flow " + std::to_string(assignment);
        state.values[id::PROCPARAASSIGNLOWFLOW] = assignment;
        Sweep(state);
    }
}

}  // namespace
