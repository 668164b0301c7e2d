// Every item through every calculate, validity and execute operation, under
// changing host values and aborts at changing points: no crash, no leak, no
// exception out, and every request hands back the object it was given.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "memory_host.h"
#include "support/component.h"

namespace {

// What a read of the varying host answers, one after the other: each kind of
// value, nothing at all, or the value the in-memory host keeps.
enum class Answer { STORED, NOTHING, VALUE };

// value is read only when answer is VALUE.
struct ReadAnswer {
    Answer answer;
    CDDCommonVariant value;
};

const std::vector<ReadAnswer>& ReadAnswers() {
    // Thirteen answers cycle in this order: large and negative numbers, no value, NaN and both
    // infinities, the host's own stored value, empty and 70000-character texts, an empty variant,
    // and a bool.
    static const std::vector<ReadAnswer> answers = {
        {Answer::VALUE, CDDCommonVariant(61956)},
        {Answer::VALUE, CDDCommonVariant::FromLong(-1)},
        {Answer::NOTHING, {}},
        {Answer::VALUE, CDDCommonVariant(std::numeric_limits<double>::quiet_NaN())},
        {Answer::VALUE, CDDCommonVariant(std::numeric_limits<double>::infinity())},
        {Answer::STORED, {}},
        {Answer::VALUE, CDDCommonVariant(-std::numeric_limits<float>::infinity())},
        {Answer::VALUE, CDDCommonVariant("")},
        {Answer::VALUE, CDDCommonVariant(std::string(70000, 'x'))},
        {Answer::VALUE, CDDCommonVariant()},
        {Answer::VALUE, CDDCommonVariant(2457)},
        {Answer::VALUE, CDDCommonVariant(1e300)},
        {Answer::VALUE, CDDCommonVariant(true)},
    };
    return answers;
}

// An object service whose value reads go round the answers above, so that
// two reads of one variable differ; everything else is the in-memory host's.
class VaryingService : public IDDObjectService {
public:
    // getObjectService calls this on every request, but m_reads is never reset, so the cycle
    // carries on across requests and objects.
    void Wrap(IDDObjectService* inner) { m_inner = inner; }
    int AddObject(CDDObject* object) override { return m_inner->AddObject(object); }
    int putRequestDefinitions(CDDTransactionRef* t, CDDDefinitionSet* s) override {
        return m_inner->putRequestDefinitions(t, s);
    }
    int putReplyDefinitions(CDDTransactionRef* t, CDDDefinitionSet* s) override {
        return m_inner->putReplyDefinitions(t, s);
    }
    int putVariableDefinitions(CDDDefinition* v, CDDDefinitionSet* s) override {
        return m_inner->putVariableDefinitions(v, s);
    }
    CDDBlock* getBlock(int context, CDDDefinition* block) override { return m_inner->getBlock(context, block); }
    CDDCollection* getCollection(int context, CDDDefinition* collection) override {
        return m_inner->getCollection(context, collection);
    }
    CDDObject* getCollectionMember(int context, CDDCollection* collection, CStrPP name) override {
        return m_inner->getCollectionMember(context, collection, name);
    }
    CDDCommonVariant* getVariableValue(int context, CDDDefinition* variable) override {
        // The read counter picks the answer modulo 13, so read index 13 wraps back to the first
        // answer. A VALUE answer hands out a new heap copy on each read.
        const ReadAnswer& next = ReadAnswers()[m_reads++ % ReadAnswers().size()];
        switch (next.answer) {
            case Answer::STORED: return m_inner->getVariableValue(context, variable);
            case Answer::NOTHING: return nullptr;
            case Answer::VALUE: break;
        }
        return new CDDCommonVariant(next.value);
    }

private:
    IDDObjectService* m_inner = nullptr;
    std::size_t m_reads = 0;
};

// Substitutes only the object service. Method contexts and the error reporter stay the
// MemoryHost's, so the log, the abort script and the open-context count still work through host.
class VaryingHost : public IDDCalculationHost {
public:
    explicit VaryingHost(MemoryHost& inner) : m_inner(inner) {}
    IDDMethodContext* CreateMethodContext(int context) override { return m_inner.CreateMethodContext(context); }
    IDDErrorReporter* getErrorReporter() override { return m_inner.getErrorReporter(); }
    IDDObjectService* getObjectService() override {
        // A missing inner service is passed on as null rather than wrapped.
        IDDObjectService* inner = m_inner.getObjectService();
        if (!inner) return nullptr;
        m_service.Wrap(inner);
        return &m_service;
    }

private:
    MemoryHost& m_inner;
    VaryingService m_service;
};

// What the host answers for every variable during one round.
struct Round {
    const char* name;
    // setValues runs once, after CreateObjects, with the IDs of every catalogued variable.
    std::function<void(MemoryHost&, const std::vector<DDLong>&)> setValues;
    // abortAtCancellable and abortFlag apply to the plain and final run of each method;
    // varyingReads decides whether the component is given a VaryingHost.
    int abortAtCancellable;
    bool abortFlag;
    bool varyingReads = false;
};

void SetAll(MemoryHost& host, const std::vector<DDLong>& variables, const CDDCommonVariant& value) {
    for (DDLong id : variables) host.values().set(id, value);
}

// Leaves the host's defaults untouched.
void Keep(MemoryHost&, const std::vector<DDLong>&) {}

// In the varying-reads rounds, the values set here reach the component only through the STORED
// answer, one read in thirteen.
const Round kRounds[] = {
    {"defaults", Keep, 0, false},
    {"missing", [](MemoryHost& host, const std::vector<DDLong>&) { host.values().setAllMissing(true); }, 1, false},
    {"service_access_unlocked",
     [](MemoryHost& host, const std::vector<DDLong>& variables) {
         // SetAll comes first, so the two single sets that follow overwrite the blanket value.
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
    {"not_a_number",
     [](MemoryHost& host, const std::vector<DDLong>& v) {
         SetAll(host, v, CDDCommonVariant(std::numeric_limits<float>::quiet_NaN()));
     },
     0, false},
    {"empty_values", [](MemoryHost& host, const std::vector<DDLong>& v) { SetAll(host, v, CDDCommonVariant()); }, 0,
     true},
    {"every_kind_read_by_read", Keep, 0, false, true},
    {"every_kind_read_by_read_over_long_texts",
     [](MemoryHost& host, const std::vector<DDLong>& v) { SetAll(host, v, CDDCommonVariant(std::string(5000, 'y'))); },
     0, true, true},
};

using Calculate = CDDObject* (IDDAttributeCalculation::*)(int, CDDObject*);
// Every calculate entry point is tried on every object, whatever its kind, and each must hand back
// the very object it was given.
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

// The builtins counted in the log to find how many abort points a method run has.
constexpr const char* kCancellable[] = {"Acknowledge", "Delay", "EditDeviceValue", "getItemId", "ReadCommand",
                                        "WriteCommand"};

// An exception that the host caught shows in its log as a fault.
void ExpectNoFault(const HostCallLog& log) {
    // An ASSERT in a void helper returns from the helper only, so the test goes on after reporting
    // the fault.
    for (const HostCall& call : log.calls()) ASSERT_NE(call.operation, "fault") << call.compact();
}

std::size_t CancellableCalls(const HostCallLog& log) {
    // The sum of the log counts of every cancellable name. For example, a run logging Acknowledge
    // twice and WriteCommand once gives 3, so abort points 1 to 3 are tried.
    std::size_t count = 0;
    for (const char* operation : kCancellable) count += log.count(operation);
    return count;
}

class SweepTest : public testing::TestWithParam<Round> {
protected:
    // Runs the method once as the round says, then once aborted at each of
    // its cancellable builtins with the abort flag false and true.
    void ExecuteAtEveryAbortPoint(IDDAttributeCalculation& calculation, MemoryHost& host, const CDDMethod& stored) {
        const DDLong id = stored.getcDefinition()->getID();
        // The log is cleared and aborts are switched off so that this first run alone sets the
        // count of abort points.
        host.log().clear();
        host.script().abortAtCancellable = 0;
        Execute(calculation, stored, GetParam().abortFlag);
        const std::size_t cancellable = CancellableCalls(host.log());
        // Each abort point is run with both flags: 2n runs for n cancellable calls, then one last
        // run with the round's own settings. Every run must answer -2 or more.
        for (std::size_t abortAt = 1; abortAt <= cancellable; ++abortAt) {
            for (bool abortFlag : {false, true}) {
                host.script().abortAtCancellable = static_cast<int>(abortAt);
                EXPECT_GE(Execute(calculation, stored, abortFlag), -2) << id << " aborted at " << abortAt;
            }
        }
        host.script().abortAtCancellable = GetParam().abortAtCancellable;
        EXPECT_GE(Execute(calculation, stored, GetParam().abortFlag), -2) << id;
    }

    static int Execute(IDDAttributeCalculation& calculation, const CDDMethod& stored, bool abortFlag) {
        // Each run gets a fresh clone, so no run changes the stored method. The context is 2 and
        // the method's own ID is the parameter.
        std::unique_ptr<CDDMethod> method(static_cast<CDDMethod*>(stored.Clone()));
        return calculation.ExecuteMethod(2, method.get(), int(stored.getcDefinition()->getID()), abortFlag);
    }
};

TEST_P(SweepTest, EveryItemThroughEveryOperation) {
    // Declared in this order so that the calculation is destroyed before both hosts and the
    // library is unloaded last.
    LoadedComponent component;
    MemoryHost host;
    VaryingHost varying(host);
    std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
    // The MemoryHost is still the one given the component and queried for objects, whichever host
    // Init receives.
    calculation->Init(GetParam().varyingReads ? static_cast<IDDCalculationHost*>(&varying) : &host);
    host.setComponent(calculation.get());
    calculation->CreateObjects();

    std::vector<DDLong> variables;
    // The variable IDs are gathered before setValues, which needs them.
    for (const CDDObject* object : host.objects().inArrivalOrder())
        if (object->getcDefinition()->getKind() == DD_OBJECT_VARIABLE) variables.push_back(object->getcDefinition()->getID());
    GetParam().setValues(host, variables);
    host.script().abortAtCancellable = GetParam().abortAtCancellable;

    int methodsRun = 0;
    for (const CDDObject* stored : host.objects().inArrivalOrder()) {
        const DDLong id = stored->getcDefinition()->getID();
        for (Calculate calculate : kCalculates) {
            std::unique_ptr<CDDObject> object(stored->Clone());
            // id % 7 spreads the requests over contexts 0 to 6.
            ASSERT_EQ((calculation.get()->*calculate)(id % 7, object.get()), object.get()) << id;
        }
        std::unique_ptr<CDDObject> object(stored->Clone());
        // The validity answers are ignored; these requests only have to return without a fault,
        // whatever the object's kind.
        calculation->CalculateVariableValidity(1, object.get());
        calculation->CalculateMenuValidity(1, object.get());
        calculation->CalculateMethodValidity(1, object.get());
        if (const auto* method = dynamic_cast<const CDDMethod*>(stored)) {
            // Checked before the method runs, so that a fault logged by the calculations is not
            // blamed on the execution.
            ExpectNoFault(host.log());
            ExecuteAtEveryAbortPoint(*calculation, host, *method);
            ++methodsRun;
        }
        ExpectNoFault(host.log());
        // Clearing per object keeps each fault check on one object's calls.
        host.log().clear();
    }
    // The catalogue is expected to hold exactly 51 methods.
    EXPECT_EQ(methodsRun, 51);
    EXPECT_EQ(host.openMethodContexts(), 0) << "a method body kept its context";
    host.setComponent(nullptr);
    calculation->Exit();
}

// Each instantiated test is named after its Round's name.
INSTANTIATE_TEST_SUITE_P(Rounds, SweepTest, testing::ValuesIn(kRounds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
