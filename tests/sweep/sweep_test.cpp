// Every item through every calculate, validity and execute operation, under
// changing host values and aborts at changing points: no crash, no leak, no
// exception out, and every request hands back the object it was given.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "memory_host.h"
#include "support/component.h"

namespace {

// What the host answers for every variable during one round.
struct Round {
    const char* name;
    std::function<void(MemoryHost&, const std::vector<DDLong>&)> setValues;
    int abortAtCancellable;
    bool abortFlag;
};

void SetAll(MemoryHost& host, const std::vector<DDLong>& variables, const CDDCommonVariant& value) {
    for (DDLong id : variables) host.values().set(id, value);
}

const Round kRounds[] = {
    {"defaults", [](MemoryHost&, const std::vector<DDLong>&) {}, 0, false},
    {"missing", [](MemoryHost& host, const std::vector<DDLong>&) { host.values().setAllMissing(true); }, 1, false},
    {"service_access_unlocked",
     [](MemoryHost& host, const std::vector<DDLong>& variables) {
         SetAll(host, variables, CDDCommonVariant(0));
         host.values().set(1493, CDDCommonVariant(61956));
         host.values().set(115, CDDCommonVariant(2457));
     },
     2, false},
    {"customer_access_water",
     [](MemoryHost& host, const std::vector<DDLong>& variables) {
         SetAll(host, variables, CDDCommonVariant(61955));
         host.values().set(266, CDDCommonVariant(62282));
     },
     3, true},
    {"floats", [](MemoryHost& host, const std::vector<DDLong>& v) { SetAll(host, v, CDDCommonVariant(1.5)); }, 1,
     true},
    {"texts", [](MemoryHost& host, const std::vector<DDLong>& v) { SetAll(host, v, CDDCommonVariant("x")); }, 4,
     false},
};

using Calculate = CDDObject* (IDDAttributeCalculation::*)(int, CDDObject*);
constexpr Calculate kCalculates[] = {
    &IDDAttributeCalculation::CalculateArray,        &IDDAttributeCalculation::CalculateBlock,
    &IDDAttributeCalculation::CalculateCollection,   &IDDAttributeCalculation::CalculateCommand,
    &IDDAttributeCalculation::CalculateConnection,   &IDDAttributeCalculation::CalculateDomain,
    &IDDAttributeCalculation::CalculateEditDisplay,  &IDDAttributeCalculation::CalculateItemArray,
    &IDDAttributeCalculation::CalculateMenu,         &IDDAttributeCalculation::CalculateMethod,
    &IDDAttributeCalculation::CalculateProgram,      &IDDAttributeCalculation::CalculateRecord,
    &IDDAttributeCalculation::CalculateRefresh,      &IDDAttributeCalculation::CalculateUnit,
    &IDDAttributeCalculation::CalculateVariable,     &IDDAttributeCalculation::CalculateVariableList,
    &IDDAttributeCalculation::CalculateWriteAsOne,   &IDDAttributeCalculation::CalculateResponseCodes,
};

class SweepTest : public testing::TestWithParam<Round> {};

TEST_P(SweepTest, EveryItemThroughEveryOperation) {
    LoadedComponent component;
    MemoryHost host;
    std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
    calculation->Init(&host);
    host.setComponent(calculation.get());
    calculation->CreateObjects();

    std::vector<DDLong> variables;
    for (const CDDObject* object : host.objects().inArrivalOrder())
        if (object->getcDefinition()->getKind() == DD_OBJECT_VARIABLE) variables.push_back(object->getcDefinition()->getID());
    GetParam().setValues(host, variables);
    host.script().abortAtCancellable = GetParam().abortAtCancellable;

    int methodsRun = 0;
    for (const CDDObject* stored : host.objects().inArrivalOrder()) {
        const DDLong id = stored->getcDefinition()->getID();
        for (Calculate calculate : kCalculates) {
            std::unique_ptr<CDDObject> object(stored->Clone());
            ASSERT_EQ((calculation.get()->*calculate)(id % 7, object.get()), object.get()) << id;
        }
        std::unique_ptr<CDDObject> object(stored->Clone());
        calculation->CalculateVariableValidity(1, object.get());
        calculation->CalculateMenuValidity(1, object.get());
        calculation->CalculateMethodValidity(1, object.get());
        if (auto* method = dynamic_cast<CDDMethod*>(object.get())) {
            const int result = calculation->ExecuteMethod(2, method, int(id), GetParam().abortFlag);
            EXPECT_GE(result, -2) << id;
            ++methodsRun;
        }
    }
    EXPECT_EQ(methodsRun, 51);
    EXPECT_EQ(host.openMethodContexts(), 0) << "a method body kept its context";
    for (const HostCall& call : host.log().calls()) ASSERT_NE(call.operation, "fault") << call.compact();
    host.setComponent(nullptr);
    calculation->Exit();
}

INSTANTIATE_TEST_SUITE_P(Rounds, SweepTest, testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
