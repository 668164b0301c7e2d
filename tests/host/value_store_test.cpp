// Variable values of the in-memory host: stored values, missing values, and
// defaults computed through a component.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "memory_host.h"

namespace {

// A component that answers every request with the object unchanged.
class CalculationStub : public IDDAttributeCalculation {
public:
    // IsReady is true from Init until Exit, because it only checks whether a host is held.
    void Init(IDDCalculationHost* host) override { m_host = host; }
    bool IsReady() override { return m_host != nullptr; }
    void Exit() override { m_host = nullptr; }
    void CreateObjects() override {}
    // Every Calculate* call returns the object it was given, unchanged, and every validity check
    // answers true.
    CDDObject* CalculateArray(int, CDDObject* object) override { return object; }
    CDDObject* CalculateBlock(int, CDDObject* object) override { return object; }
    CDDObject* CalculateCollection(int, CDDObject* object) override { return object; }
    CDDObject* CalculateCommand(int, CDDObject* object) override { return object; }
    CDDObject* CalculateConnection(int, CDDObject* object) override { return object; }
    CDDObject* CalculateDomain(int, CDDObject* object) override { return object; }
    CDDObject* CalculateEditDisplay(int, CDDObject* object) override { return object; }
    CDDObject* CalculateItemArray(int, CDDObject* object) override { return object; }
    CDDObject* CalculateMenu(int, CDDObject* object) override { return object; }
    bool CalculateMenuValidity(int, CDDObject*) override { return true; }
    CDDObject* CalculateMethod(int, CDDObject* object) override { return object; }
    bool CalculateMethodValidity(int, CDDObject*) override { return true; }
    // Running a method always answers -1.
    int ExecuteMethod(int, CDDMethod*, int, bool) override { return -1; }
    CDDObject* CalculateProgram(int, CDDObject* object) override { return object; }
    CDDObject* CalculateRecord(int, CDDObject* object) override { return object; }
    CDDObject* CalculateRefresh(int, CDDObject* object) override { return object; }
    CDDObject* CalculateUnit(int, CDDObject* object) override { return object; }
    CDDObject* CalculateVariable(int, CDDObject* object) override { return object; }
    bool CalculateVariableValidity(int, CDDObject*) override { return true; }
    CDDObject* CalculateVariableList(int, CDDObject* object) override { return object; }
    CDDObject* CalculateWriteAsOne(int, CDDObject* object) override { return object; }
    CDDObject* CalculateResponseCodes(int, CDDObject* object) override { return object; }

protected:
    // Gives the object an integer type whose default is `value`. The static_cast assumes a
    // variable; the only callers are CalculateVariable overrides.
    static void putDefault(CDDObject* object, const CDDCommonVariant& value) {
        auto* type = new CDDType(DD_TYPE_INTEGER);
        type->putDefaultValue(value);
        static_cast<CDDVariable*>(object)->setTypeInfo(type);
    }

    // The host from Init; DefaultsFromOtherVariables reads values back through it.
    IDDCalculationHost* m_host = nullptr;
};

// Gives each variable a constant default, or none.
class ConstantDefaults : public CalculationStub {
public:
    // Maps a variable ID to its constant default. An ID that is not in the map leaves the object
    // with no default.
    explicit ConstantDefaults(std::initializer_list<std::pair<const DDLong, int>> defaults) : m_defaults(defaults) {}
    CDDObject* CalculateVariable(int, CDDObject* object) override {
        // Counts how many times the host asks for a variable's attributes, so the tests can check
        // caching.
        ++calls;
        auto found = m_defaults.find(object->getcDefinition()->getID());
        if (found != m_defaults.end()) putDefault(object, CDDCommonVariant(found->second));
        return object;
    }
    int calls = 0;

private:
    std::map<DDLong, int> m_defaults;
};

// A variable's default is the current value of another variable, read from the host.
class DefaultsFromOtherVariables : public CalculationStub {
public:
    explicit DefaultsFromOtherVariables(std::initializer_list<std::pair<const DDLong, DDLong>> sources)
        : m_sources(sources) {}
    // The default is the value of the variable that m_sources maps this ID to, read back through
    // the host's object service; a null answer becomes an empty default. at() throws
    // std::out_of_range for an ID that is not mapped.
    CDDObject* CalculateVariable(int context, CDDObject* object) override {
        CDDDefinition source(m_sources.at(object->getcDefinition()->getID()), "source", DD_OBJECT_VARIABLE);
        std::unique_ptr<CDDCommonVariant> value(m_host->getObjectService()->getVariableValue(context, &source));
        putDefault(object, value ? *value : CDDCommonVariant());
        return object;
    }

private:
    std::map<DDLong, DDLong> m_sources;
};

class ThrowingCalculation : public CalculationStub {
public:
    // Every variable request throws; AnExceptionFromTheComponentEndsInAnEmptyValue checks that the
    // host turns this into an empty value.
    CDDObject* CalculateVariable(int, CDDObject*) override { throw std::runtime_error("boom"); }
};

class ValueStoreTest : public ::testing::Test {
protected:
    // Stores eight variables named "var" plus their ID, and block 25, with no values set.
    void SetUp() override {
        for (DDLong id : {1, 2, 3, 4, 5, 12, 115, 1493}) {
            host.objects().add(CDDVariable(CDDDefinition(id, "var" + std::to_string(id), DD_OBJECT_VARIABLE)));
        }
        host.objects().add(CDDBlock(CDDDefinition(25, "physical_block", DD_OBJECT_BLOCK)));
    }

    // Init comes before setComponent, so the component is ready by the time the host can ask it.
    void attach(CalculationStub& component) {
        component.Init(&host);
        host.setComponent(&component);
    }

    // What the component would get for a read, or "null".
    std::string read(DDLong id, int context = 0) {
        // The definition's name is a placeholder; the test expectations depend only on the ID.
        // describeValue renders a value that is present, for example "empty", and a null answer
        // gives "null".
        CDDDefinition definition(id, "var", DD_OBJECT_VARIABLE);
        std::unique_ptr<CDDCommonVariant> value(host.getObjectService()->getVariableValue(context, &definition));
        return value ? describeValue(*value) : "null";
    }

    MemoryHost host;
};

// Each read hands out a new value, and overwriting the first one leaves the store at 61955.
// variableReads also counts the read made by read(), which gives three entries for 1493.
TEST_F(ValueStoreTest, AStoredValueIsHandedOutAsANewValueEachRead) {
    host.values().set(1493, CDDCommonVariant(61955));
    CDDDefinition definition(1493, "HMISTATELOCKING", DD_OBJECT_VARIABLE);
    std::unique_ptr<CDDCommonVariant> first(host.getObjectService()->getVariableValue(0, &definition));
    std::unique_ptr<CDDCommonVariant> second(host.getObjectService()->getVariableValue(0, &definition));

    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
    *first = CDDCommonVariant(1);
    EXPECT_EQ(read(1493), "61955");
    EXPECT_EQ(host.log().variableReads(), (std::vector<DDLong>{1493, 1493, 1493}));
}

TEST_F(ValueStoreTest, ValuesCanBeSetByItemName) {
    // The name is resolved through the object store: "var115" was stored in SetUp, and an unknown
    // name makes setByName answer false.
    EXPECT_TRUE(host.values().setByName("var115", CDDCommonVariant(2457)));
    EXPECT_FALSE(host.values().setByName("no_such_item", CDDCommonVariant(1)));
    EXPECT_EQ(read(115), "2457");
}

// setMissing hides one ID and setAllMissing hides every ID. The value is kept while hidden, so
// turning both off reads 61955 again.
TEST_F(ValueStoreTest, MissingValuesAreAnsweredWithNull) {
    host.values().set(1493, CDDCommonVariant(61955));
    host.values().set(115, CDDCommonVariant(2457));

    host.values().setMissing(1493);
    EXPECT_EQ(read(1493), "null");
    EXPECT_EQ(read(115), "2457");

    host.values().setAllMissing(true);
    EXPECT_EQ(read(115), "null");

    host.values().setAllMissing(false);
    host.values().setMissing(1493, false);
    EXPECT_EQ(read(1493), "61955");
    EXPECT_EQ(host.log().compactOf({"getVariableValue"}, HostCallLog::Results::SHOW)[0],
              "getVariableValue(1493) -> null");
}

// A stored value is read first and the component's default only when none is stored, so 1493 gives
// 61956 and not 61955. ID 25 is mapped, but it is a block, so it is never asked for as a variable.
TEST_F(ValueStoreTest, WithoutAStoredValueTheVariablesOwnDefaultIsRead) {
    ConstantDefaults component({{12, 42}, {1493, 61955}, {25, 7}});
    attach(component);
    host.values().set(1493, CDDCommonVariant(61956));

    struct Case {
        DDLong id;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {12, "42", "default from the variable's attributes"},
        {1493, "61956", "a stored value wins over the default"},
        {115, "empty", "the variable gives no default"},
        {25, "empty", "the stored object is no variable"},
        {999, "empty", "no stored object"},
    };
    for (const Case& c : cases) EXPECT_EQ(read(c.id), c.expected) << c.why;

    const auto* stored = dynamic_cast<const CDDVariable*>(host.objects().find(12));
    // The stored variable 12 carries no default afterwards, which shows the component worked on a
    // copy.
    EXPECT_TRUE(!stored->getTypeInfo() || stored->getTypeInfo()->getDefaultValue().isEmpty())
        << "defaults are computed on a copy";
}

// Two reads of 12 ask the component once, so the default is cached. Setting the component again,
// even the same one, drops the cache (calls becomes 2). With no component, the default is empty.
TEST_F(ValueStoreTest, DefaultsAreComputedOnceAndAnewForANewComponent) {
    ConstantDefaults component({{12, 42}});
    attach(component);
    read(12);
    read(12);
    EXPECT_EQ(component.calls, 1);

    host.setComponent(&component);
    read(12);
    EXPECT_EQ(component.calls, 2);

    host.setComponent(nullptr);
    EXPECT_EQ(read(12), "empty");
}

// The component's reads through the host are left out of the log, so each case shows only the
// outer fetch and read. A variable that reads itself (3), or a pair that read each other (4 and
// 5), ends in an empty value instead of recursing.
TEST_F(ValueStoreTest, TheHostsOwnCallsIntoTheComponentStayOutOfTheLog) {
    DefaultsFromOtherVariables component({{1, 2}, {3, 3}, {4, 5}, {5, 4}});
    attach(component);
    host.values().set(2, CDDCommonVariant(7));

    struct Case {
        DDLong id;
        const char* expected;
        const char* why;
    };
    const Case cases[] = {
        {1, "7", "the default is another variable's value"},
        {3, "empty", "a variable that reads itself"},
        {4, "empty", "two variables that read each other"},
    };
    for (const Case& c : cases) {
        host.log().clear();
        // Context 9 is passed to the read; the log is cleared before each case so that only that
        // case's calls remain.
        EXPECT_EQ(read(c.id, 9), c.expected) << c.why;
        const std::vector<std::string> onlyTheOuterRead = {"getObjectService",
                                                           "getVariableValue(" + std::to_string(c.id) + ")"};
        EXPECT_EQ(host.log().compact(), onlyTheOuterRead) << c.why;
    }
}

// Only ID 1 has no stored value, so only its read asks the component. Its inner fetch takes no
// serial, because the outer fetches are numbered #1 and #2 with no gap.
TEST_F(ValueStoreTest, DefaultsUseNoServiceSerials) {
    DefaultsFromOtherVariables component({{1, 2}});
    attach(component);
    host.values().set(2, CDDCommonVariant(7));
    host.setServicePerFetch(true);
    read(1);
    read(2);
    EXPECT_EQ(host.log().compact(), (std::vector<std::string>{"getObjectService#1", "getVariableValue#1(1)",
                                                              "getObjectService#2", "getVariableValue#2(2)"}));
}

// The exception is caught and logged as a fault that names "default value" and carries the
// message, and then the read answers an empty value.
TEST_F(ValueStoreTest, AnExceptionFromTheComponentEndsInAnEmptyValue) {
    ThrowingCalculation component;
    attach(component);

    EXPECT_EQ(read(12), "empty");
    EXPECT_EQ(host.log().compact(HostCallLog::Results::SHOW),
              (std::vector<std::string>{"getObjectService -> service", "fault(default value, \"boom\")",
                                        "getVariableValue(12) -> empty"}));
}

}  // namespace
