// The scripted method context: answers, aborts, locals, values and item IDs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "memory_host.h"

namespace {

class MethodContextTest : public ::testing::Test {
protected:
    std::unique_ptr<IDDMethodContext> newContext() {
        return std::unique_ptr<IDDMethodContext>(host.CreateMethodContext(0));
    }

    MemoryHost host;
};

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

TEST_F(MethodContextTest, AbortsFromTheNthCancellableBuiltinOn) {
    struct Case {
        int abortAt;
        const char* abortedAfterEach;
    };
    const Case cases[] = {{0, "00000000"}, {1, "11111111"}, {3, "00011111"}, {6, "00000001"}, {7, "00000000"}};
    for (const Case& c : cases) {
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

TEST_F(MethodContextTest, AdoptsTheLocalsAndRecordsACopyOfThem) {
    auto context = newContext();
    auto* firstLocals = new CVBCollection;
    firstLocals->Add("code", CDDCommonVariant(0));
    auto* secondLocals = new CVBCollection;
    secondLocals->Add("code", CDDCommonVariant(4711));
    secondLocals->Add("name", CDDCommonVariant(""));

    context->putLocalVariables(firstLocals);
    context->putLocalVariables(secondLocals);
    EXPECT_EQ(dynamic_cast<ScriptedMethodContext&>(*context).locals(), secondLocals);
    context->putLocalVariables(nullptr);
    EXPECT_EQ(dynamic_cast<ScriptedMethodContext&>(*context).locals(), nullptr);

    const auto calls = host.log().only("putLocalVariables");
    ASSERT_EQ(calls.size(), 3u);
    ASSERT_EQ(calls[1].locals.size(), 2u);
    EXPECT_EQ(calls[1].locals[0].first, "code");
    EXPECT_EQ(calls[1].locals[0].second.getInt(), 4711);
    EXPECT_EQ(host.log().compactOf({"putLocalVariables"}),
              (std::vector<std::string>{"putLocalVariables(code=0)", "putLocalVariables(code=4711, name=\"\")",
                                        "putLocalVariables(null)"}));
}

TEST_F(MethodContextTest, ValuesGoByNameThroughTheScript) {
    host.script().values["HMIACCESSCODE"] = CDDCommonVariant(2457);
    auto context = newContext();

    EXPECT_EQ(context->getIntValue("HMIACCESSCODE"), 2457);
    EXPECT_EQ(context->getIntValue("never_set"), 0);
    EXPECT_TRUE(context->putFloatValue("ratio", 0.25f));
    EXPECT_EQ(context->getFloatValue("ratio"), 0.25f);
    EXPECT_TRUE(context->putLongValue("total", 70000));
    EXPECT_EQ(context->getLongValue("total"), 70000);

    EXPECT_TRUE(context->CopyValue("copy", "HMIACCESSCODE"));
    EXPECT_EQ(context->getIntValue("copy"), 2457);
    EXPECT_FALSE(context->CopyValue("copy", "never_set"));
    EXPECT_EQ(host.script().values.at("copy").getInt(), 2457) << "a failed copy leaves the destination";
    EXPECT_EQ(host.script().values.at("ratio").getFloat(), 0.25f) << "puts update the script";
}

TEST_F(MethodContextTest, ItemIdsComeFromTheObjectStore) {
    host.objects().add(CDDVariable(CDDDefinition(13, "phys_tag_desc", DD_OBJECT_VARIABLE)));
    auto context = newContext();
    EXPECT_EQ(context->getItemId("phys_tag_desc"), 13);
    EXPECT_EQ(context->getItemId("unknown_item"), 0);
}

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
