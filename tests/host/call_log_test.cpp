// The in-memory host's call log: what each call records, how it reads, and
// the filters tests assert with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "memory_host.h"

namespace {

// These definitions reappear in the expected strings: a definition is rendered as its ID and name,
// for example "AddObject(25 physical_block)", and a variable read shows only the ID, as in
// "getVariableValue(1493)".
CDDDefinition kBlock(25, "physical_block", DD_OBJECT_BLOCK);
CDDDefinition kVariable(1493, "HMISTATELOCKING", DD_OBJECT_VARIABLE);
CDDDefinition kMethod(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD);

using Results = HostCallLog::Results;

// Each case runs `calls` on a host of its own and compares that host's compact log, with results
// shown, against `expected`; `what` names the case when it fails.
struct RenderCase {
    const char* what;
    std::function<void(MemoryHost&)> calls;
    std::vector<std::string> expected;  // results shown
};

// Runs `body` with a fresh method context and deletes it, as a method body does.
void withContext(MemoryHost& host, const std::function<void(IDDMethodContext&)>& body) {
    // The unique_ptr deletes the context when `body` returns, so no context outlives the call to
    // withContext.
    std::unique_ptr<IDDMethodContext> context(host.CreateMethodContext(3));
    body(*context);
}

// Returns a new collection that this file never deletes; putLocalVariables keeps the pointer
// (AdoptsTheLocalsAndRecordsACopyOfThem checks this). The expected rendering keeps the order of
// the Add calls and quotes only the text: step=2, value=0.5, text="Off".
CVBCollection* locals() {
    auto* collection = new CVBCollection;
    collection->Add("step", CDDCommonVariant(2));
    collection->Add("value", CDDCommonVariant(0.5f));
    collection->Add("text", CDDCommonVariant("Off"));
    return collection;
}

// Each expected list opens with the fetch of the host service, because the fetch is logged as a
// call of its own before the calls made through the service.
const RenderCase kRenderCases[] = {
    {"object hand-over",
     [](MemoryHost& host) {
         CDDBlock block(kBlock);
         // An add that succeeds is logged with result 0.
         host.getObjectService()->AddObject(&block);
     },
     {"getObjectService -> service", "AddObject(25 physical_block) -> 0"}},
    {"variable read and block look-up",
     [](MemoryHost& host) {
         // Setting a value through values() is not logged; only the service calls appear in the
         // expected list.
         host.values().set(1493, CDDCommonVariant(61955));
         IDDObjectService* service = host.getObjectService();
         // Each look-up hands the caller a new object, so it is deleted here. getBlock answers
         // null because nothing was added to this host's store, and deleting null does nothing.
         delete service->getVariableValue(0, &kVariable);
         delete service->getBlock(0, &kBlock);
     },
     {"getObjectService -> service", "getVariableValue(1493) -> 61955", "getBlock(25) -> null"}},
    {"error report",
     [](MemoryHost& host) { host.getErrorReporter()->ReportError(":   0,  0 : illegal method ID (execute)"); },
     {"getErrorReporter -> reporter", "ReportError(\":   0,  0 : illegal method ID (execute)\") -> 0"}},
    {"method builtins",
     [](MemoryHost& host) {
         // Both variables are stored first so that putFloatValue and putLongValue find them and
         // answer true.
         host.objects().add(CDDVariable(CDDDefinition(10, "value", DD_OBJECT_VARIABLE)));
         host.objects().add(CDDVariable(CDDDefinition(11, "count", DD_OBJECT_VARIABLE)));
         withContext(host, [&](IDDMethodContext& context) {
             // In the compact form Begin shows the method definition and its last argument; the
             // first two arguments do not appear.
             context.Begin(3, &host, &kMethod, 1);
             context.putLocalVariables(locals());
             context.Acknowledge("Reset done", nullptr);
             // Null arguments are left out of the rendering, so this prints as Delay(2, "Wait").
             context.Delay(2, "Wait", nullptr);
             context.EditDeviceValue("Enter code", nullptr, "HMIACCESSCODE");
             context.putFloatValue("value", 1.1f);
             context.putLongValue("count", -5);
             context.ReadCommand("read_phys_blk");
             context.isAborted();
             context.putResult(-2);
         });
     },
     {"CreateMethodContext -> context", "Begin(4 method_phys_factory_reset_params, 1)",
      "putLocalVariables(step=2, value=0.5, text=\"Off\")", "Acknowledge(\"Reset done\") -> 0",
      "Delay(2, \"Wait\") -> 0",
      "EditDeviceValue(\"Enter code\", HMIACCESSCODE) -> 0", "putFloatValue(value, 1.1) -> true",
      "putLongValue(count, -5) -> true", "ReadCommand(read_phys_blk) -> 0", "isAborted -> false", "putResult(-2)"}},
};

// Calls that have no result, such as Begin or putResult, show no " -> ..." even with
// Results::SHOW.
TEST(CallLog, RendersEachCallCompactly) {
    for (const RenderCase& c : kRenderCases) {
        MemoryHost host;
        c.calls(host);
        EXPECT_EQ(host.log().compact(Results::SHOW), c.expected) << c.what;
    }
}

// The log here holds getObjectService, getVariableValue, CreateMethodContext and Delay, in that
// order, so index 1 is the read and index 3 is the Delay.
TEST(CallLog, RecordsTheStructureOfEachCall) {
    MemoryHost host;
    host.values().set(1493, CDDCommonVariant(61955));
    delete host.getObjectService()->getVariableValue(7, &kVariable);
    withContext(host, [](IDDMethodContext& context) { context.Delay(5, "Wait", nullptr); });

    const HostCall& read = host.log()[1];
    EXPECT_EQ(read.source, HostInterface::OBJECT_SERVICE);
    // The context argument given to getVariableValue, 7, is kept with the call; a method context
    // builtin carries none.
    EXPECT_EQ(read.context, 7);
    ASSERT_TRUE(read.item.has_value());
    EXPECT_EQ(read.item->id, 1493);
    EXPECT_EQ(read.item->name, "HMISTATELOCKING");
    EXPECT_EQ(read.result, "61955");

    const HostCall& delay = host.log()[3];
    EXPECT_EQ(delay.source, HostInterface::METHOD_CONTEXT);
    EXPECT_FALSE(delay.context.has_value());
    // texts() and numbers() split the arguments by kind, so Delay(5, "Wait") gives {"Wait"} and
    // {5}.
    EXPECT_EQ(delay.texts(), std::vector<std::string>{"Wait"});
    EXPECT_EQ(delay.numbers(), std::vector<double>{5});
}

TEST(CallLog, FiltersKeepTheOrderOfTheCalls) {
    MemoryHost host;
    IDDObjectService* service = host.getObjectService();
    CDDDefinition other(115, "phys_write_locking", DD_OBJECT_VARIABLE);
    delete service->getVariableValue(0, &kVariable);
    delete service->getBlock(0, &kBlock);
    delete service->getVariableValue(0, &other);
    withContext(host, [](IDDMethodContext& context) { context.WriteCommand("write_x"); });
    delete service->getVariableValue(0, &kVariable);

    const HostCallLog& log = host.log();
    // Repeated reads are kept, so 1493 appears twice, in the order of the calls.
    EXPECT_EQ(log.variableReads(), (std::vector<DDLong>{1493, 115, 1493}));
    EXPECT_EQ(log.count("getVariableValue"), 3u);
    EXPECT_EQ(log.only("getBlock").size(), 1u);
    EXPECT_EQ(log.compactOf({"getBlock", "WriteCommand"}),
              (std::vector<std::string>{"getBlock(25)", "WriteCommand(write_x)"}));
    // The service is fetched only once, at the start, so the calculation host's own calls are just
    // that fetch and the creation of the context.
    EXPECT_EQ(log.compact(HostInterface::CALCULATION_HOST),
              (std::vector<std::string>{"getObjectService", "CreateMethodContext"}));

    // clear empties the log without touching the host's store or services.
    host.log().clear();
    EXPECT_TRUE(host.log().empty());
}

}  // namespace
