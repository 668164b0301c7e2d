// The in-memory host's method context: answers, aborts, locals, device values and item IDs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "memory_host.h"

namespace {

// newContext wraps the host's context so that it is deleted at the end of the scope that holds it.
class MethodContextTest : public ::testing::Test {
protected:
    std::unique_ptr<IDDMethodContext> newContext() {
        return std::unique_ptr<IDDMethodContext>(host.CreateMethodContext(0));
    }

    MemoryHost host;
};

// Each builtin takes its answers from its own queue, one per call in order, and answers 0 once the
// queue is empty. For example Acknowledge gives 1, then 2, then 0.
TEST_F(MethodContextTest, AnswersComeFromTheScriptQueuesThenZero) {
    host.script().acknowledgeAnswers = {1, 2};
    host.script().editResults = {5};
    host.script().editedValues = {1234, 99};
    auto context = newContext();

    struct Case {
        const char* builtin;
        std::function<long()> ask;
        std::vector<long> expected;
    };
    const Case cases[] = {
        {"Acknowledge", [&] { return context->Acknowledge("Ok?", nullptr); }, {1, 2, 0}},
        {"EditDeviceValue", [&] { return context->EditDeviceValue("Code", nullptr, "HMIACCESSCODE"); }, {5, 0, 0}},
        {"getEditedValue", [&] { return context->getEditedValue(); }, {1234, 99, 0}},
    };
    for (const Case& c : cases) {
        std::vector<long> answers;
        // Each builtin is asked as many times as it has expected answers, which is one more than
        // its queue holds, so the fallback to 0 is always reached.
        for (std::size_t i = 0; i < c.expected.size(); ++i) answers.push_back(c.ask());
        EXPECT_EQ(answers, c.expected) << c.builtin;
    }
}

// The builtins of one run; isAborted is asked after each.
const std::vector<std::function<void(IDDMethodContext&)>> kRun = {
    [](IDDMethodContext& c) { c.Acknowledge("Start", nullptr); },           // cancellable 1
    [](IDDMethodContext& c) { c.putIntValue("step", 1); },                  // not cancellable
    [](IDDMethodContext& c) { c.Delay(1, "Wait", nullptr); },               // cancellable 2
    [](IDDMethodContext& c) { c.getItemId("phys_tag_desc"); },              // cancellable 3
    [](IDDMethodContext& c) { c.getIntValue("step"); },                     // not cancellable
    [](IDDMethodContext& c) { c.ReadCommand("read_x"); },                   // cancellable 4
    [](IDDMethodContext& c) { c.WriteCommand("write_x"); },                 // cancellable 5
    [](IDDMethodContext& c) { c.EditDeviceValue("Value", nullptr, "x"); },  // cancellable 6
};

// With abortAtCancellable = N, isAborted turns true at the Nth cancellable builtin of a context
// and stays true. For N = 3 the third cancellable builtin is getItemId at place 3, so the run
// reads "00011111". N = 0 never aborts, and N = 7 is past the 6 cancellable builtins, so it never
// aborts either.
TEST_F(MethodContextTest, AbortsFromTheNthCancellableBuiltinOn) {
    struct Case {
        int abortAt;
        const char* abortedAfterEach;
    };
    const Case cases[] = {{0, "00000000"}, {1, "11111111"}, {3, "00011111"}, {6, "00000001"}, {7, "00000000"}};
    for (const Case& c : cases) {
        // The script is set before the context is created, and each case gets a new context, so
        // the count starts again from zero.
        host.script().abortAtCancellable = c.abortAt;
        auto context = newContext();
        std::string aborted;
        for (const auto& builtin : kRun) {
            builtin(*context);
            aborted += context->isAborted() ? '1' : '0';
        }
        EXPECT_EQ(aborted, c.abortedAfterEach) << "abort at " << c.abortAt;
    }
}

// The count belongs to each context: the first context reaches its first cancellable builtin, but
// the second has run none and is not aborted. Abort sets the flag even when the script asks for no
// abort.
TEST_F(MethodContextTest, EachContextCountsItsOwnBuiltinsAndAbortSetsTheFlag) {
    host.script().abortAtCancellable = 1;
    auto first = newContext();
    first->Acknowledge("x", nullptr);
    auto second = newContext();
    EXPECT_FALSE(second->isAborted());

    host.script().abortAtCancellable = 0;
    auto third = newContext();
    third->Abort();
    EXPECT_TRUE(third->isAborted());
}

// putLocalVariables keeps the last pointer it was given, and null clears it. For every call,
// including null, the log keeps a copy of the name and value pairs, so the second call is still
// readable after it has been replaced.
TEST_F(MethodContextTest, AdoptsTheLocalsAndRecordsACopyOfThem) {
    auto context = newContext();
    auto* firstLocals = new CVBCollection;
    firstLocals->Add("code", CDDCommonVariant(0));
    auto* secondLocals = new CVBCollection;
    secondLocals->Add("code", CDDCommonVariant(4711));
    secondLocals->Add("name", CDDCommonVariant(""));

    context->putLocalVariables(firstLocals);
    context->putLocalVariables(secondLocals);
    // A dynamic_cast to a reference throws std::bad_cast if the context is not a
    // ScriptedMethodContext.
    EXPECT_EQ(dynamic_cast<ScriptedMethodContext&>(*context).locals(), secondLocals);
    context->putLocalVariables(nullptr);
    EXPECT_EQ(dynamic_cast<ScriptedMethodContext&>(*context).locals(), nullptr);

    const auto calls = host.log().only("putLocalVariables");
    ASSERT_EQ(calls.size(), 3u);
    ASSERT_EQ(calls[1].locals.size(), 2u);
    EXPECT_EQ(calls[1].locals[0].first, "code");
    EXPECT_EQ(calls[1].locals[0].second.getInt(), 4711);
    // An empty text local is rendered as "" and a null collection as (null).
    EXPECT_EQ(host.log().compactOf({"putLocalVariables"}),
              (std::vector<std::string>{"putLocalVariables(code=0)", "putLocalVariables(code=4711, name=\"\")",
                                        "putLocalVariables(null)"}));
}

// Device values: the run reads the host's store, sees its own puts, and
// commits them only through SaveValues.
class MethodValuesTest : public MethodContextTest {
protected:
    // IDs of the variables that this fixture stores under the names listed below.
    enum : DDLong { ACCESS_CODE = 1, RATIO = 2, TOTAL = 3, COPY = 4, UNREADABLE = 5 };

    MethodValuesTest() {
        const std::pair<DDLong, const char*> variables[] = {
            {ACCESS_CODE, "HMIACCESSCODE"}, {RATIO, "ratio"}, {TOTAL, "total"}, {COPY, "copy"}, {UNREADABLE, "unreadable"}};
        for (const auto& [id, name] : variables)
            host.objects().add(CDDVariable(CDDDefinition(id, name, DD_OBJECT_VARIABLE)));
        // A stored item that is not a variable, used to check that only variables take values.
        host.objects().add(CDDMethod(CDDDefinition(9, "a_method", DD_OBJECT_METHOD)));
        host.values().set(ACCESS_CODE, CDDCommonVariant(2457));
        host.values().set(UNREADABLE, CDDCommonVariant(5));
        // The value stays in the store but is marked missing, so reads answer null while the
        // variable still exists.
        host.values().setMissing(UNREADABLE);
    }
    // Reads the host's store directly; it gives null when nothing is stored, as for RATIO before
    // any save.
    const CDDCommonVariant* Stored(DDLong id) { return host.values().stored(id); }
};

// Reads fall back to the host's store: 2457 reads as int 2457 and as float 2457.0f. No component
// is attached, so a variable with no stored value reads 0.
TEST_F(MethodValuesTest, ReadsTheHostStoreAndSeesItsOwnPuts) {
    auto context = newContext();
    EXPECT_EQ(context->getIntValue("HMIACCESSCODE"), 2457);
    EXPECT_EQ(context->getFloatValue("HMIACCESSCODE"), 2457.0f);
    EXPECT_EQ(context->getIntValue("ratio"), 0) << "no value and no component to give a default";
    EXPECT_EQ(context->getIntValue("unreadable"), 0) << "a value the host cannot read";
    EXPECT_EQ(context->getIntValue("no_such_variable"), 0);
    EXPECT_EQ(context->getIntValue("a_method"), 0) << "an item that is no variable has no value";

    EXPECT_TRUE(context->putFloatValue("ratio", 0.25f));
    EXPECT_TRUE(context->putLongValue("total", 70000));
    EXPECT_TRUE(context->putIntValue("HMIACCESSCODE", 6273));
    EXPECT_EQ(context->getFloatValue("ratio"), 0.25f);
    EXPECT_EQ(context->getLongValue("total"), 70000);
    EXPECT_EQ(context->getIntValue("HMIACCESSCODE"), 6273);

    // Puts stay inside the context: the host still holds 2457, and nothing is stored for RATIO.
    EXPECT_EQ(Stored(ACCESS_CODE)->getInt(), 2457) << "a put is not the host's until saved";
    EXPECT_EQ(Stored(RATIO), nullptr);
    // compactOf keeps the calls in the order they were made, so entry 0 is the first read, which
    // came before any put.
    EXPECT_EQ(host.log().compactOf({"putIntValue", "getIntValue"}, HostCallLog::Results::SHOW)[0],
              "getIntValue(HMIACCESSCODE) -> 2457");
}

// A put is refused when the name is unknown or does not name a variable. CopyValue also needs a
// readable source: "unreadable" has a value, but it is marked missing.
TEST_F(MethodValuesTest, PutsAndCopiesOfNoVariableAreRefused) {
    auto context = newContext();
    EXPECT_FALSE(context->putIntValue("no_such_variable", 1));
    EXPECT_FALSE(context->putLongValue("a_method", 1));
    EXPECT_EQ(context->getIntValue("no_such_variable"), 0) << "a refused put is not seen later";

    EXPECT_TRUE(context->CopyValue("copy", "HMIACCESSCODE"));
    EXPECT_EQ(context->getIntValue("copy"), 2457);
    EXPECT_FALSE(context->CopyValue("copy", "no_such_variable"));
    EXPECT_FALSE(context->CopyValue("copy", "unreadable"));
    EXPECT_FALSE(context->CopyValue("no_such_variable", "HMIACCESSCODE"));
    EXPECT_EQ(context->getIntValue("copy"), 2457) << "a failed copy leaves the destination";
    EXPECT_EQ(host.log().compactOf({"putIntValue", "putLongValue", "CopyValue"}, HostCallLog::Results::SHOW),
              (std::vector<std::string>{"putIntValue(no_such_variable, 1) -> false",
                                        "putLongValue(a_method, 1) -> false", "CopyValue(copy, HMIACCESSCODE) -> true",
                                        "CopyValue(copy, no_such_variable) -> false",
                                        "CopyValue(copy, unreadable) -> false",
                                        "CopyValue(no_such_variable, HMIACCESSCODE) -> false"}));
}

// The context is destroyed at the end of the inner block. Only what was put before SaveValues
// reaches the host, and for each variable the last put wins: 6273, then 6274, saves 6274.
TEST_F(MethodValuesTest, SaveValuesCommitsThePutsAndTheRestAreDropped) {
    {
        auto context = newContext();
        context->putFloatValue("ratio", 0.25f);
        context->putIntValue("HMIACCESSCODE", 6273);
        context->putIntValue("HMIACCESSCODE", 6274);
        // The copy reads the context's own latest put, 6274, and not the host's 2457.
        context->CopyValue("copy", "HMIACCESSCODE");
        context->SaveValues();
        context->putLongValue("total", 70000);  // never saved
        EXPECT_EQ(context->getLongValue("total"), 70000);
    }
    EXPECT_EQ(Stored(RATIO)->getFloat(), 0.25f);
    EXPECT_EQ(Stored(ACCESS_CODE)->getInt(), 6274) << "the last put of a variable is saved";
    EXPECT_EQ(Stored(COPY)->getInt(), 6274);
    EXPECT_EQ(Stored(TOTAL), nullptr) << "a put not saved is dropped with the run";

    std::vector<std::pair<DDLong, int>> saved;
    // saved() lists the commits in the order of each variable's first put. getInt of the float
    // 0.25 gives 0, which is why RATIO pairs with 0.
    for (const auto& [id, value] : host.values().saved()) saved.emplace_back(id, value.getInt());
    EXPECT_EQ(saved, (std::vector<std::pair<DDLong, int>>{{RATIO, 0}, {ACCESS_CODE, 6274}, {COPY, 6274}}));

    auto next = newContext();
    EXPECT_EQ(next->getIntValue("HMIACCESSCODE"), 6274) << "a later run reads what was saved";
    EXPECT_EQ(next->getLongValue("total"), 0);
}

// Two open contexts are kept apart. The second reads the host's 2457 while the first holds an
// unsaved 1. After the first saves, the second reads 1, because it has no put of its own. The
// second's unsaved 2 is dropped with it, and the first keeps reading its own 1.
TEST_F(MethodValuesTest, AnOpenRunDoesNotSeeAnotherRunsPuts) {
    auto first = newContext();
    auto second = newContext();
    first->putIntValue("HMIACCESSCODE", 1);
    EXPECT_EQ(second->getIntValue("HMIACCESSCODE"), 2457);
    first->SaveValues();
    EXPECT_EQ(second->getIntValue("HMIACCESSCODE"), 1);
    second->putIntValue("HMIACCESSCODE", 2);
    second.reset();
    EXPECT_EQ(first->getIntValue("HMIACCESSCODE"), 1);
}

// getItemId looks the name up in the object store and gives 0 for a name it does not know.
TEST_F(MethodContextTest, ItemIdsComeFromTheObjectStore) {
    host.objects().add(CDDVariable(CDDDefinition(13, "phys_tag_desc", DD_OBJECT_VARIABLE)));
    auto context = newContext();
    EXPECT_EQ(context->getItemId("phys_tag_desc"), 13);
    EXPECT_EQ(context->getItemId("unknown_item"), 0);
}

// The log is cleared after the context is created, so index 0 is the first getResult. getResult
// answers 0 until putResult is called. The first argument of Begin is recorded as the context of
// that call, 8.
TEST_F(MethodContextTest, KeepsTheResultAndLogsTheRest) {
    CDDDefinition method(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD);
    auto context = newContext();
    host.log().clear();

    EXPECT_EQ(context->getResult(), 0);
    context->Begin(8, &host, &method, 3);
    context->AddAbortMethod("abort_method");
    context->SaveValues();
    context->ProcessAbort(0);
    context->putResult(-2);
    EXPECT_EQ(context->getResult(), -2);

    EXPECT_EQ(host.log()[1].context, 8);
    EXPECT_EQ(host.log().compact(HostCallLog::Results::SHOW),
              (std::vector<std::string>{"getResult -> 0", "Begin(4 method_phys_factory_reset_params, 3)",
                                        "AddAbortMethod(abort_method)", "SaveValues", "ProcessAbort(0)",
                                        "putResult(-2)", "getResult -> -2"}));
}

// Only contexts that are still alive are counted: one created and deleted at once leaves the count
// at 1. The context keeps working after the host is destroyed, and its empty Acknowledge queue
// answers 0.
TEST(MethodContextLifetime, TheHostCountsOpenContextsAndAContextMayOutliveIt) {
    auto host = std::make_unique<MemoryHost>();
    std::unique_ptr<IDDMethodContext> context(host->CreateMethodContext(0));
    EXPECT_EQ(host->openMethodContexts(), 1);
    delete host->CreateMethodContext(0);
    EXPECT_EQ(host->openMethodContexts(), 1);

    host.reset();
    EXPECT_EQ(context->Acknowledge("still there", nullptr), 0);
}

}  // namespace
