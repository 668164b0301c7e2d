// Routing of calculate, validity and execute requests by item ID, and the
// reports for IDs that have no function of the request's kind.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "memory_host.h"
#include "support/component.h"

namespace {

// Every expected report starts with this prefix. The execute report carries no object name.
const std::string kPrefix = ":   0,  0 : ";
const std::string kExecuteReport = ":   0,  0 : illegal method ID (execute)";

enum class Request { VARIABLE_VALIDITY, METHOD_VALIDITY, MENU_VALIDITY, EXECUTE };

// Builds the expected report for a validity request on an ID outside the request's kind. For
// example, MENU_VALIDITY with the name x gives the prefix followed by "illegal object ID
// (calculate Menu validity) for object x". EXECUTE would fall to "Menu", but callers never pass it
// here.
std::string ValidityReport(Request request, const std::string& name) {
    const char* kind = request == Request::VARIABLE_VALIDITY ? "Variable"
                       : request == Request::METHOD_VALIDITY ? "Method"
                                                             : "Menu";
    return kPrefix + "illegal object ID (calculate " + kind + " validity) for object " + name;
}

class SwitchesTest : public testing::Test {
protected:
    // Each test gets a new calculation, with Init called on the memory host before any request.
    // This fixture does not call CreateObjects.
    void SetUp() override {
        calculation.reset(component.NewCalculation());
        calculation->Init(&host);
    }
    // Sends one request for an object of that definition; validity requests
    // answer 1 for true and 0 for false.
    int Send(Request request, const CDDDefinition& definition) {
        // The same CDDMethod type is used for all four requests, so only the request and the
        // definition vary between cases.
        CDDMethod object(definition);
        switch (request) {
            case Request::VARIABLE_VALIDITY: return calculation->CalculateVariableValidity(0, &object);
            case Request::METHOD_VALIDITY: return calculation->CalculateMethodValidity(0, &object);
            case Request::MENU_VALIDITY: return calculation->CalculateMenuValidity(0, &object);
            // Execute passes 7 as its third argument and false as its last.
            case Request::EXECUTE: return calculation->ExecuteMethod(0, &object, 7, false);
        }
        // Reached only for a value outside the enum; -99 matches no expected answer.
        return -99;
    }

    LoadedComponent component;
    MemoryHost host;
    std::unique_ptr<IDDAttributeCalculation> calculation;
};

struct MisroutedCase {
    Request request;
    DDLong id;
    const char* name;
};

// Each ID belongs to an item of a kind other than the one requested, to no item, or lies outside
// the ID range. The answer must be 0, and the log must hold exactly one error-reporter lookup and
// one report naming the object.
TEST_F(SwitchesTest, AnIdOfAnotherKindIsReportedWithTheObjectsName) {
    const MisroutedCase cases[] = {
        {Request::MENU_VALIDITY, 12, "phys_software_rev_numeric"},   // a variable
        {Request::VARIABLE_VALIDITY, 1, "Page_diagnosis_phys_block"},  // a menu
        {Request::METHOD_VALIDITY, 20, "read_phys_software_rev_numeric"},
        {Request::VARIABLE_VALIDITY, 25, "physical_block"},
        {Request::MENU_VALIDITY, 1706, "no_item"},
        {Request::METHOD_VALIDITY, 0, "zero"},
        {Request::VARIABLE_VALIDITY, 1882, "beyond"},
        {Request::MENU_VALIDITY, 2000000, "far_beyond"},
    };
    for (const MisroutedCase& c : cases) {
        // The log is cleared for each case, so the comparison sees only this request's host calls.
        host.log().clear();
        EXPECT_EQ(Send(c.request, CDDDefinition(c.id, c.name, DD_OBJECT_VARIABLE)), 0) << c.name;
        EXPECT_EQ(host.log().compact(), (std::vector<std::string>{"getErrorReporter", "ReportError(\"" +
                                                                      ValidityReport(c.request, c.name) + "\")"}))
            << c.name;
    }
}

// Over the whole ID range and beyond: an ID is routed, without a report,
// exactly when it names an item of the operation's kind; every other ID gets
// the operation's report with the object's name and false or -1.
TEST(SwitchRangeTest, EachOperationRoutesExactlyTheIdsOfItsKind) {
    // Unlike the fixture, this test registers the calculation with the host and calls
    // CreateObjects. host.objects() then holds the stored items that decide which IDs are of which
    // kind.
    LoadedComponent component;
    MemoryHost host;
    std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
    calculation->Init(&host);
    host.setComponent(calculation.get());
    calculation->CreateObjects();

    struct Operation {
        Request request;
        enumDDObjectKind routedKind;
    };
    const Operation operations[] = {{Request::VARIABLE_VALIDITY, DD_OBJECT_VARIABLE},
                                    {Request::METHOD_VALIDITY, DD_OBJECT_METHOD},
                                    {Request::MENU_VALIDITY, DD_OBJECT_MENU},
                                    {Request::EXECUTE, DD_OBJECT_METHOD}};
    std::vector<DDLong> ids;
    // Covers IDs 0 through 1890, plus one far beyond them at 1 << 20.
    for (DDLong id = 0; id <= 1890; ++id) ids.push_back(id);
    ids.push_back(1 << 20);

    std::vector<std::string> mismatches;
    int routed[4] = {};
    for (DDLong id : ids) {
        // An ID with a stored object is tested with that object's definition. A gap gets a
        // variable definition named no_item_<id>, and that name must then appear in the report.
        const CDDObject* stored = host.objects().find(id);
        const std::string gapName = "no_item_" + std::to_string(id);
        const CDDDefinition definition =
            stored ? *stored->getcDefinition() : CDDDefinition(id, gapName.c_str(), DD_OBJECT_VARIABLE);
        for (int i = 0; i < 4; ++i) {
            const Operation& operation = operations[i];
            // Execute counts as of kind exactly for method items, the same rule as method
            // validity.
            const bool ofKind = stored && definition.getKind() == operation.routedKind;
            // Only the reports added by this request are compared, so the count is taken before
            // the request.
            const std::size_t reportsBefore = host.reportedErrors().size();
            // The item's own object where there is one; execute takes a method object.
            std::unique_ptr<CDDObject> object(stored ? stored->Clone() : new CDDVariable(definition));
            CDDMethod method(definition);
            int answer = 0;
            switch (operation.request) {
                case Request::VARIABLE_VALIDITY: answer = calculation->CalculateVariableValidity(0, object.get()); break;
                case Request::METHOD_VALIDITY: answer = calculation->CalculateMethodValidity(0, object.get()); break;
                case Request::MENU_VALIDITY: answer = calculation->CalculateMenuValidity(0, object.get()); break;
                // Execute always receives the CDDMethod built from the definition, never the
                // clone.
                case Request::EXECUTE: answer = calculation->ExecuteMethod(0, &method, 0, false); break;
            }
            const std::vector<std::string> expected =
                ofKind ? std::vector<std::string>{}
                       : std::vector<std::string>{operation.request == Request::EXECUTE
                                                      ? kExecuteReport
                                                      : ValidityReport(operation.request, definition.getName().str())};
            // A refused validity request answers 0 and a refused execute answers -1. Answers for
            // IDs of the right kind are not checked.
            const int refused = operation.request == Request::EXECUTE ? -1 : 0;
            const std::vector<std::string> reports(host.reportedErrors().begin() + long(reportsBefore),
                                                   host.reportedErrors().end());
            // Mismatches are collected rather than asserted one by one, so a failure gives a
            // single list of every wrong operation and ID pair.
            if (reports != expected || (!ofKind && answer != refused))
                mismatches.push_back("operation " + std::to_string(i) + " ID " + std::to_string(id));
            routed[i] += ofKind;
        }
    }
    EXPECT_EQ(mismatches, std::vector<std::string>{});
    // Routed IDs per operation: 743 variables, 51 methods and 360 menus. Execute also has 51,
    // because it routes the same method IDs.
    EXPECT_EQ(std::vector<int>(std::begin(routed), std::end(routed)), (std::vector<int>{743, 51, 360, 51}));
    // Clears the host's reference to the calculation before the unique_ptr destroys the
    // calculation at the end of the scope.
    host.setComponent(nullptr);
}

// Execute must be refused with -1 and the single nameless report for a menu ID, a variable ID,
// zero and IDs beyond the range alike. The definition carries the menu kind in every case.
TEST_F(SwitchesTest, ExecuteOfANonMethodIsReportedWithoutAName) {
    for (DDLong id : {DDLong(1), DDLong(12), DDLong(0), DDLong(1710), DDLong(5000)}) {
        host.log().clear();
        EXPECT_EQ(Send(Request::EXECUTE, CDDDefinition(id, "menu_or_other", DD_OBJECT_MENU)), -1) << id;
        EXPECT_EQ(host.log().compact(),
                  (std::vector<std::string>{"getErrorReporter", "ReportError(\"" + kExecuteReport + "\")"}));
    }
}

TEST_F(SwitchesTest, NegativeIdsAreRefusedSilently) {
    // ID -1 with the method kind. Every request must answer as refused and the log must stay
    // empty, so the error reporter is neither fetched nor called.
    const CDDDefinition negative(-1, "negative", DD_OBJECT_METHOD);
    for (Request request : {Request::VARIABLE_VALIDITY, Request::METHOD_VALIDITY, Request::MENU_VALIDITY})
        EXPECT_EQ(Send(request, negative), 0);
    EXPECT_EQ(Send(Request::EXECUTE, negative), -1);
    CDDVariable variable(negative);
    // CalculateVariable must hand back the same pointer for the negative ID.
    EXPECT_EQ(calculation->CalculateVariable(0, &variable), &variable);
    EXPECT_TRUE(host.log().empty()) << host.log().text();
}

// Requests of the right kind at the ends of each kind's ID range must answer 1 with no report.
// Execute is not sent here.
TEST_F(SwitchesTest, ItemsOfTheRightKindReachTheirOwnFunctions) {
    // Lowest and highest IDs of each routed kind.
    EXPECT_EQ(Send(Request::VARIABLE_VALIDITY, CDDDefinition(12, "phys_software_rev_numeric", DD_OBJECT_VARIABLE)), 1);
    EXPECT_EQ(Send(Request::VARIABLE_VALIDITY, CDDDefinition(1881, "_QLXGSD_C1_Timeout", DD_OBJECT_VARIABLE)), 1);
    EXPECT_EQ(Send(Request::MENU_VALIDITY, CDDDefinition(1, "Page_diagnosis_phys_block", DD_OBJECT_MENU)), 1);
    EXPECT_EQ(Send(Request::MENU_VALIDITY, CDDDefinition(1861, "DTM_TOT_simulation", DD_OBJECT_MENU)), 1);
    // Only one method ID is checked for validity.
    EXPECT_EQ(Send(Request::METHOD_VALIDITY, CDDDefinition(1854, "pre_edit_OnlineDialog_access_code", DD_OBJECT_METHOD)),
              1);
    EXPECT_TRUE(host.reportedErrors().empty());
}

TEST_F(SwitchesTest, CalculateRequestsWithoutACallbackReturnTheObjectUnchanged) {
    // For these IDs the three calculate requests must return the object itself, keep its label,
    // and leave its attributes marked as unavailable, all without any host call.
    for (DDLong id : {DDLong(0), DDLong(1706), DDLong(1715), DDLong(1882), DDLong(70000)}) {
        CDDVariable variable(CDDDefinition(id, "x", DD_OBJECT_VARIABLE));
        variable.putLabel("kept");
        EXPECT_EQ(calculation->CalculateVariable(0, &variable), &variable);
        EXPECT_EQ(calculation->CalculateMenu(0, &variable), &variable);
        EXPECT_EQ(calculation->CalculateResponseCodes(0, &variable), &variable);
        EXPECT_STREQ(variable.getLabel().ptr(), "kept");
        EXPECT_FALSE(variable.getAttributesAvailable());
    }
    // A null object must give null back.
    EXPECT_EQ(calculation->CalculateVariable(0, nullptr), nullptr);
    EXPECT_TRUE(host.log().empty()) << host.log().text();
}

// After Exit, every request must answer as refused and CreateObjects must log no host call.
// IsReady must still report true.
TEST_F(SwitchesTest, WithoutAHostEveryRequestIsRefusedQuietly) {
    calculation->Exit();
    CDDMethod method(CDDDefinition(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD));
    EXPECT_EQ(calculation->CalculateMethod(0, &method), &method);
    EXPECT_FALSE(calculation->CalculateMethodValidity(0, &method));
    EXPECT_EQ(calculation->ExecuteMethod(0, &method, 0, false), -1);
    CDDMenu menu(CDDDefinition(0, "zero", DD_OBJECT_MENU));
    EXPECT_FALSE(calculation->CalculateMenuValidity(0, &menu));
    calculation->CreateObjects();
    EXPECT_TRUE(host.log().empty()) << host.log().text();
    EXPECT_TRUE(calculation->IsReady());
}

TEST_F(SwitchesTest, AMissingErrorReporterIsNoCrash) {
    // With the error reporter unavailable, a request that would report must still answer as
    // refused. ExecuteMethod is given a null method here.
    host.setUnavailable(HostService::ERROR_REPORTER);
    CDDMenu menu(CDDDefinition(0, "zero", DD_OBJECT_MENU));
    EXPECT_FALSE(calculation->CalculateMenuValidity(0, &menu));
    EXPECT_EQ(calculation->ExecuteMethod(0, nullptr, 0, false), -1);
}

// A host whose error reporter throws, though it should not: the report of an
// ID of another kind stays inside the component, which answers as it would
// have after a report.
class ThrowingReporterHost : public IDDCalculationHost {
public:
    // Forwards method contexts and the object service to the wrapped host and replaces only the
    // error reporter. The wrapper holds only a reference, so the inner host must outlive it.
    explicit ThrowingReporterHost(MemoryHost& inner) : m_inner(inner) {}
    IDDMethodContext* CreateMethodContext(int context) override { return m_inner.CreateMethodContext(context); }
    IDDObjectService* getObjectService() override { return m_inner.getObjectService(); }
    IDDErrorReporter* getErrorReporter() override { return &m_reporter; }

private:
    struct Reporter : IDDErrorReporter {
        // Throws on every report.
        int ReportError(const CStrPP&) override { throw std::runtime_error("the reporter failed"); }
    };
    MemoryHost& m_inner;
    Reporter m_reporter;
};

// Init is called a second time with the wrapper, which replaces the host for the rest of the test.
// Each case sends an item of another kind, so a report is attempted and throws.
TEST_F(SwitchesTest, AReporterThatThrowsGetsTheAnswerWithoutTheException) {
    ThrowingReporterHost throwing(host);
    calculation->Init(&throwing);
    const CDDDefinition menu(1, "Page_diagnosis_phys_block", DD_OBJECT_MENU);
    const CDDDefinition variable(12, "phys_software_rev_numeric", DD_OBJECT_VARIABLE);
    // The cases hold references to the two definitions above, which live for the whole loop.
    const struct {
        Request request;
        const CDDDefinition& definition;
        int answer;
    } cases[] = {
        {Request::VARIABLE_VALIDITY, menu, 0},
        {Request::METHOD_VALIDITY, variable, 0},
        {Request::MENU_VALIDITY, variable, 0},
        {Request::EXECUTE, menu, -1},
    };
    for (const auto& c : cases) {
        int answer = -99;
        // If Send throws, answer stays -99, so the next check fails as well.
        EXPECT_NO_THROW(answer = Send(c.request, c.definition));
        EXPECT_EQ(answer, c.answer);
    }
}

// Before Init, a calculate request must return the object and a validity request must answer
// false. Init, CreateObjects, Exit and destruction then run in that order, and the host's store
// must still hold 1871 objects once the calculation is gone.
TEST(LifecycleTest, ExitThenDestroyDeletesTheCatalogueAndRequestsBeforeInitAreHarmless) {
    LoadedComponent component;
    MemoryHost host;
    std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
    CDDVariable variable(CDDDefinition(12, "phys_software_rev_numeric", DD_OBJECT_VARIABLE));
    EXPECT_EQ(calculation->CalculateVariable(0, &variable), &variable);
    EXPECT_FALSE(calculation->CalculateVariableValidity(0, &variable));
    calculation->Init(&host);
    calculation->CreateObjects();
    calculation->Exit();
    calculation.reset();  // the leak checker sees any definition left behind
    EXPECT_EQ(host.objects().size(), 1871u);
}

}  // namespace

namespace {

// The route goes by the definition's ID alone: whichever calculate operation
// the host uses, an item's own callback fills the object.
TEST(RoutingTest, EveryCalculateOperationReachesTheItemsOwnCallback) {
    // Loads the stored items, then sends variable 12 and menu 1 through each of the 18 calculate
    // operations.
    LoadedComponent component;
    MemoryHost host;
    std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
    calculation->Init(&host);
    calculation->CreateObjects();
    using Calculate = CDDObject* (IDDAttributeCalculation::*)(int, CDDObject*);
    const Calculate operations[] = {
        &IDDAttributeCalculation::CalculateArray,       &IDDAttributeCalculation::CalculateBlock,
        &IDDAttributeCalculation::CalculateCollection,  &IDDAttributeCalculation::CalculateCommand,
        &IDDAttributeCalculation::CalculateConnection,  &IDDAttributeCalculation::CalculateDomain,
        &IDDAttributeCalculation::CalculateEditDisplay, &IDDAttributeCalculation::CalculateItemArray,
        &IDDAttributeCalculation::CalculateMenu,        &IDDAttributeCalculation::CalculateMethod,
        &IDDAttributeCalculation::CalculateProgram,     &IDDAttributeCalculation::CalculateRecord,
        &IDDAttributeCalculation::CalculateRefresh,     &IDDAttributeCalculation::CalculateUnit,
        &IDDAttributeCalculation::CalculateVariable,    &IDDAttributeCalculation::CalculateVariableList,
        &IDDAttributeCalculation::CalculateWriteAsOne,  &IDDAttributeCalculation::CalculateResponseCodes,
    };
    for (Calculate operation : operations) {
        // Fresh clones for each operation, so attributes filled in by an earlier operation cannot
        // make a later one pass.
        std::unique_ptr<CDDVariable> variable(host.objects().cloneAs<CDDVariable>(12));
        // The variable must come back as the same pointer, with attributes available and a
        // non-empty label. The previous test shows that requests not routed to a callback leave
        // the object without these.
        ASSERT_EQ((calculation.get()->*operation)(0, variable.get()), variable.get());
        EXPECT_TRUE(variable->getAttributesAvailable());
        EXPECT_STRNE(variable->getLabel().ptr(), "");
        std::unique_ptr<CDDMenu> menu(host.objects().cloneAs<CDDMenu>(1));
        (calculation.get()->*operation)(0, menu.get());
        // The menu's callback must fill in its 9 items. The pointer this call returns is not
        // checked for menus.
        EXPECT_EQ(menu->getMenuItems()->getCount(), 9);
    }
}

}  // namespace
