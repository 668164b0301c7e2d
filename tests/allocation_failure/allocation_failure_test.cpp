// Every allocation of a request fails in turn, from the first to the last:
// no exception leaves an exported interface, and nothing leaks (the leak
// checker of the sanitizer configuration looks after every test).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "failing_allocator.h"
#include "items/rules/appliers.h"
#include "items/rules/conditions.h"
#include "lean_host.h"
#include "support/device.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Runs prepare (not counted), then `request` with allocation N failing, for
// each N of `failing` in turn.  Answers the N at which an exception came out
// of the request, and whether the last N was never reached.
template <class Prepare, class Request>
std::vector<long> FailingAllocations(Prepare prepare, Request request, const std::vector<long>& failing,
                                     bool* lastUnreached = nullptr) {
    std::vector<long> escaped;
    for (long n : failing) {
        // A fresh state for every N, made before arming, so one failed attempt does not leak into
        // the next and prepare's own allocations never fail.
        auto state = prepare();
        bool threw = false;
        failing_allocator::FailAt(n);
        try {
            request(state);
        } catch (...) {
            threw = true;
        }
        // failed tells whether the Nth allocation was reached; if not, the request made fewer than
        // N allocations, no larger N can be reached either, and the loop stops.
        const bool failed = failing_allocator::Disarm();
        if (threw) escaped.push_back(n);
        // Overwritten each round, so it ends up describing the last N tried.
        if (lastUnreached) *lastUnreached = !failed;
        if (!failed) break;
    }
    return escaped;
}

// The same for N = 1, 2, ... until a run no longer reaches its Nth allocation.
template <class Prepare, class Request>
std::vector<long> FailingEachAllocation(Prepare prepare, Request request) {
    std::vector<long> escaped;
    bool unreached = false;
    // Batches of 1000 Ns: a request making 2500 allocations runs the batches from 1 and 1001, then
    // stops at 2501 in the third, which sets unreached and ends the loop.
    for (long from = 1; !unreached; from += 1000) {
        std::vector<long> failing(1000);
        for (long i = 0; i < 1000; ++i) failing[std::size_t(i)] = from + i;
        for (long n : FailingAllocations(prepare, request, failing, &unreached)) escaped.push_back(n);
    }
    return escaped;
}

class AllocationFailureTest : public testing::Test {
protected:
    void TearDown() override {
#if defined(__SANITIZE_ADDRESS__)
        // The recoverable check reports without ending the process, so leaks appear under the test
        // that made them.
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "leaks are listed above";
#endif
    }
};

// The component catalogued against the in-memory host, with every variable
// set so that the access conditions hold (service access, write protection
// off) and no default has to be computed.
class CataloguedDevice : public AllocationFailureTest {
protected:
    CataloguedDevice() {
        // Every variable in arrival order gets 0 first; the three Sets below then override just
        // those values.
        for (const CDDObject* object : device.host().objects().inArrivalOrder())
            if (object->getcDefinition()->getKind() == DD_OBJECT_VARIABLE) device.Set(object->getcDefinition()->getID(), 0);
        device.Set(id::HMISTATELOCKING, 61956);
        device.Set(id::phys_write_locking, 2457);
        device.Set(id::PB_MAINTVORTEX_RESETTEMPFLUID_local, 1);
    }
    // The caller owns the clone, so each attempt works on an untouched object.
    std::unique_ptr<CDDObject> CopyOf(DDLong item) { return std::unique_ptr<CDDObject>(device.host().objects().cloneAs(item)); }

    Device device;
};

struct ItemCase {
    const char* what;
    DDLong item;
};

TEST_F(CataloguedDevice, CalculateAndValidityRequestsOfEveryKind) {
    const ItemCase cases[] = {
        {"variable with an enumeration chosen by a read", id::IDENTNUMBER},
        {"variable writable under conditions", id::phys_write_locking},
        {"variable with bit enumerators", id::phys_diagnosis},
        {"variable with a unit chain and ranges", id::trans1_low_flow_cutoff_vn},
        {"command with a block", id::read_phys_ident_number},
        {"menu with read-only entries", id::Tab_m_ident_device},
        {"method", id::method_phys_factory_reset_params},
        {"collection", id::trans1},
        {"refresh relation", id::LINEARIZATIONFLOWCHECKVAL_Refresh},
        {"unit relation", id::unitrelation_trans1_nominal_size},
        {"block", id::physical_block},
    };
    IDDAttributeCalculation& component = device.component();
    for (const ItemCase& c : cases) {
        // Runs outside the armed window, so making the clone is never a failure point.
        const auto prepare = [&] { return CopyOf(c.item); };
        EXPECT_EQ(FailingEachAllocation(prepare,
                                        [&](auto& object) {
                                            // Handing back another pointer is turned into an
                                            // exception so it shows up in the escaped list.
                                            if (component.CalculateVariable(0, object.get()) != object.get())
                                                throw std::logic_error("another object came back");
                                        }),
                  std::vector<long>{})
            << c.what;
        // All three validity calls run for every kind, so at least two of them receive an item
        // that is not theirs.
        EXPECT_EQ(FailingEachAllocation(prepare,
                                        [&](auto& object) {
                                            component.CalculateVariableValidity(0, object.get());
                                            component.CalculateMenuValidity(0, object.get());
                                            component.CalculateMethodValidity(0, object.get());
                                        }),
                  std::vector<long>{})
            << c.what << ": validity, with the report of an ID of another kind";
        // Clears what the failures logged before the next case.
        device.ClearLog();
    }
}

struct MethodCase {
    DDLong method;
    int abortAt;
    bool abortFlag;
};

TEST_F(CataloguedDevice, MethodRunsWithAndWithoutAborts) {
    const MethodCase cases[] = {
        {id::method_phys_factory_reset_params, 0, false},
        {id::method_phys_factory_reset_address, 2, false},
        {id::method_phys_factory_reset_address, 1, true},
        {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local, 0, false},
        {id::phys_write_locking, 0, false},  // not a method: the execute report
    };
    for (const MethodCase& c : cases) {
        // Set on the host before the attempts, so every attempt of this case sees the same
        // abortAt.
        device.host().script().abortAtCancellable = c.abortAt;
        const CDDDefinition& definition = *device.host().objects().find(c.method)->getcDefinition();
        // Each attempt gets a new CDDMethod built from the same definition.
        EXPECT_EQ(FailingEachAllocation([&] { return std::make_unique<CDDMethod>(definition); },
                                        [&](auto& method) {
                                            device.component().ExecuteMethod(0, method.get(), 0, c.abortFlag);
                                        }),
                  std::vector<long>{})
            << c.method;
        // Every attempt, including ones cut short by a failed allocation, must have closed the
        // method contexts it opened.
        EXPECT_EQ(device.host().openMethodContexts(), 0);
        device.ClearLog();
    }
}

// A host for the catalogue build that keeps nothing and notes, at each hand
// over, how many allocations the build had made and what it handed over.
class HandOverPoints : public IDDCalculationHost, public IDDObjectService {
public:
    struct Point {
        long allocations;
        int what;  // the object's kind, or a registration below
    };
    enum { REQUEST_SET = 100, REPLY_SET, VARIABLE_SET };

    // Reserved up front so push_back in Note never allocates while the build is measured, keeping
    // the recorded counts the build's own; points past 8000 are dropped.
    HandOverPoints() { m_points.reserve(8000); }
    const std::vector<Point>& Points() const { return m_points; }

    // Lookups answer null, so the build gets no objects or values from this host.
    IDDMethodContext* CreateMethodContext(int) override { return nullptr; }
    IDDObjectService* getObjectService() override { return this; }
    IDDErrorReporter* getErrorReporter() override { return nullptr; }
    int AddObject(CDDObject* object) override { return Note(object->getcDefinition()->getKind()); }
    int putRequestDefinitions(CDDTransactionRef*, CDDDefinitionSet*) override { return Note(REQUEST_SET); }
    int putReplyDefinitions(CDDTransactionRef*, CDDDefinitionSet*) override { return Note(REPLY_SET); }
    int putVariableDefinitions(CDDDefinition*, CDDDefinitionSet*) override { return Note(VARIABLE_SET); }
    CDDBlock* getBlock(int, CDDDefinition*) override { return nullptr; }
    CDDCollection* getCollection(int, CDDDefinition*) override { return nullptr; }
    CDDObject* getCollectionMember(int, CDDCollection*, CStrPP) override { return nullptr; }
    CDDCommonVariant* getVariableValue(int, CDDDefinition*) override { return nullptr; }

private:
    // Records the allocation count at the moment of the hand-over and answers 0.
    int Note(int what) {
        if (m_points.size() < m_points.capacity()) m_points.push_back({failing_allocator::Counted(), what});
        return 0;
    }
    std::vector<Point> m_points;
};

// Every allocation of the whole build fails in turn only where the variable
// QLX_EVERY_ALLOCATION is set (minutes under the sanitizers); by default
// every allocation of the first two hand-overs of each kind, of the first
// registrations of each kind and of the last hand-over fails: each piece of
// the build's code, and the end of the build.
std::vector<long> CatalogueAllocationsToFail(const LoadedComponent& component) {
    HandOverPoints points;
    {
        std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
        // Arming at the largest long counts allocations without ever failing one.
        failing_allocator::FailAt(std::numeric_limits<long>::max());
        calculation->Init(&points);
        calculation->CreateObjects();
    }
    // Read after the calculation is destroyed, so total covers its teardown as well.
    const long total = failing_allocator::Counted();
    failing_allocator::Disarm();
    std::set<long> failing;
    const std::vector<HandOverPoints::Point>& at = points.Points();
    // Adds from + 1 through to, e.g. (10, 13) adds 11, 12 and 13.
    const auto failAllBetween = [&](long from, long to) {
        for (long n = from + 1; n <= to; ++n) failing.insert(n);
    };
    std::set<int> seen;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // For a point that is first of its kind, or the last point, every allocation from the
        // previous point through the next is failed: points at 40, 55, 70 with the middle one new
        // fail 41 to 70.
        const bool firstOfItsKind = seen.insert(at[i].what).second;
        if (firstOfItsKind || i + 1 == at.size())
            failAllBetween(i == 0 ? 0 : at[i - 1].allocations, at[std::min(i + 1, at.size() - 1)].allocations);
    }
    // One N past total is added, which should never be reached; lastUnreached in CatalogueBuild
    // checks that.
    failAllBetween(at.empty() ? 0 : at.back().allocations, total + 1);
    if (std::getenv("QLX_EVERY_ALLOCATION")) failAllBetween(0, total + 1);
    // The set gives each N once, in rising order.
    return {failing.begin(), failing.end()};
}

TEST_F(AllocationFailureTest, CatalogueBuild) {
    LoadedComponent component;
    LeanHost host;
    const auto prepare = [&] { return std::unique_ptr<IDDAttributeCalculation>(component.NewCalculation()); };
    bool lastUnreached = false;
    EXPECT_EQ(FailingAllocations(prepare,
                                 [&](auto& calculation) {
                                     if (!calculation) return;  // the object itself could not be made
                                     calculation->Init(&host);
                                     calculation->CreateObjects();
                                 },
                                 CatalogueAllocationsToFail(component), &lastUnreached),
              std::vector<long>{});
    EXPECT_TRUE(lastUnreached) << "the build's allocations run past what was measured";
}

TEST_F(AllocationFailureTest, DeviceInformationTexts) {
    LoadedComponent component;
    using Text = CStrPP (IDDDeviceInformation::*)();
    // Member-function pointers let one loop call each text getter on the same object.
    const Text texts[] = {
        &IDDDeviceInformation::GetVendorName,      &IDDDeviceInformation::GetDeviceName,
        &IDDDeviceInformation::GetDeviceTypeText,  &IDDDeviceInformation::GetHelpFileName,
        &IDDDeviceInformation::GetPropertyNames,   &IDDDeviceInformation::GetModulePathStem,
        &IDDDeviceInformation::GetModulePath,      &IDDDeviceInformation::GetVersionLabel,
        &IDDDeviceInformation::GetFileVersion,     &IDDDeviceInformation::GetDeviceTypeVersion,
        &IDDDeviceInformation::GetTechnicalDescription, &IDDDeviceInformation::GetGenerationDate,
    };
    const auto prepare = [&] { return std::unique_ptr<IDDDeviceInformation>(component.NewInformation()); };
    EXPECT_EQ(FailingEachAllocation(prepare,
                                    [&](auto& information) {
                                        if (!information) return;  // the object itself could not be made
                                        for (Text text : texts) (information.get()->*text)();
                                        information->GetStandardMenuName(0);
                                        information->GetSpecialItemName(2);
                                        // Made inside the request, so its own allocation is among
                                        // those that fail.
                                        CStrPP name("x");
                                        information->GetPropertyValue(name);
                                    }),
              std::vector<long>{});
}

TEST_F(AllocationFailureTest, RegisterAndUnregister) {
    char pattern[] = "/tmp/qlx-allocation-registry-XXXXXX";
    // mkdtemp fills the Xs in place, so pattern then holds the new directory, given to the
    // component through QLX_REGISTRY_ROOT and removed at the end.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    setenv("QLX_REGISTRY_ROOT", pattern, 1);
    LoadedComponent component;
    for (const char* name : {"DllRegisterServer", "DllUnregisterServer"}) {
        auto exported = component.Export<DllRegisterServerFn>(name);
        EXPECT_EQ(FailingEachAllocation([] { return 0; },
                                        [&](int&) {
                                            const std::int32_t result = exported();
                                            // 0x80040201 is the value of SELFREG_E_CLASS; any
                                            // answer other than it or 0 is turned into an escaped
                                            // exception.
                                            if (result != 0 && result != static_cast<std::int32_t>(0x80040201))
                                                throw std::logic_error("an answer outside the contract");
                                        }),
                  std::vector<long>{})
            << name;
    }
    unsetenv("QLX_REGISTRY_ROOT");
    std::filesystem::remove_all(pattern);
}

// The engine on rows made for the test, for the patterns no built item uses
// yet: a failure may leave the applier (the dispatch catches it), but nothing
// it made may stay behind.
namespace rows {

// One row combines a ranged enumeration, conditional and bit enumerators, a dedicated value, a
// unit and both edit hooks.
constexpr VariableRow every_variable_part = {
    .label = "Choice",
    .help = "Help",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED, .size = 2, .ranges = {{.min = Int(0), .max = Int(9)}},
             .defaultValue = Int(1), .maxEnumIndex = 0,
             .enumerators = {{1, "one"}, {2, "two, at service access", "", ServiceAccessCondition}},
             .bitEnumerators = {{0x8000, "bit"}, {0x4000, "other bit"}},
             .dedicatedValues = {{Int(7), "seven", "help"}}},
    .unit = {.constant = "m/s"},
    .postEdit = {.present = true, .methods = {id::phys_tag_desc_post_edit}, .onlyIf = WriteAccessCondition},
    .postWrite = {.present = true, .methods = {id::meth_abort, id::meth_abort}},
};

constexpr MenuRow menu_with_member_entries = {
    .label = "Menu",
    .entries = {{.item = id::phys_tag_desc, .readOnly = true},
                {.item = id::func1, .member = "OUT"},
                {.item = id::phys_write_locking, .onlyIf = WriteProtectionOffCondition}},
    .preEdit = {.present = true, .methods = {id::meth_abort}},
    .postWrite = {.present = true, .methods = {id::meth_abort}},
};

constexpr CollectionRow collection_of_two = {
    .label = "Block",
    .members = {{"OUT", id::func1_AI_out_value, "Out", "Out help"}, {"PV", id::func1_AI_pv_ftime}},
};

constexpr CommandRow slot_command = {.slot = 1, .index = 77, .operation = kWrite,
                                     .items = {{id::func1_AI_out_value}, {id::HMISTATELOCKING, kQualityMask}}};

}  // namespace rows

TEST_F(AllocationFailureTest, EngineRowsLeaveNothingBehind) {
    MemoryHost host;
    CDDAttributeCalculation component;
    component.Init(&host);
    component.CreateObjects();
    // The func1 collection with collection_of_two's members is added to the host, and the values
    // set, before any attempt runs.
    CDDCollection collection(*component.Definition(id::func1));
    ApplyCollection(component, 0, &collection, rows::collection_of_two);
    host.objects().add(collection);
    host.values().set(id::HMISTATELOCKING, CDDCommonVariant(61956));
    host.values().set(id::phys_write_locking, CDDCommonVariant(2457));
    host.values().set(id::phys_hw_write_protection, CDDCommonVariant(0));

    // The escaped lists are discarded here; only leaks, found by TearDown's check, fail this test.
    FailingEachAllocation([&] { return std::make_unique<CDDVariable>(*component.Definition(id::phys_write_locking)); },
                          [&](auto& variable) { ApplyVariable(component, 0, variable.get(), rows::every_variable_part); });
    FailingEachAllocation([&] { return std::make_unique<CDDMenu>(*component.Definition(id::Tab_m_ident_device)); },
                          [&](auto& menu) { ApplyMenu(component, 0, menu.get(), rows::menu_with_member_entries); });
    FailingEachAllocation([&] { return std::make_unique<CDDCollection>(*component.Definition(id::trans1)); },
                          [&](auto& object) { ApplyCollection(component, 0, object.get(), rows::collection_of_two); });
    FailingEachAllocation([&] { return std::make_unique<CDDCommand>(*component.Definition(id::read_phys_ident_number)); },
                          [&](auto& command) { ApplyCommand(component, 0, command.get(), rows::slot_command); });
    // Drops what the failed runs logged.
    host.log().clear();
}

}  // namespace
