// The numeric software revision: the method reads the split revision with its
// command and folds the decimal digits among characters 2 to 6 into
// phys_software_rev_numeric; the split variables are read only.
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <memory>
#include <string_view>

#include "support/component.h"
#include "support/device.h"

namespace {

const char* const kCharacterNames[] = {"phys_software_rev_000", "phys_software_rev_001", "phys_software_rev_002",
                                       "phys_software_rev_003", "phys_software_rev_004", "phys_software_rev_005"};

// The host's characters 1 to 6 of the revision text; character 7 on is in
// phys_software_rev_rest, which the method never looks at.
void SetRevision(Device& device, std::string_view revision) {
    for (std::size_t i = 0; i < 6; ++i) device.Set(kCharacterNames[i], int(revision[i]));
    device.Set("phys_software_rev_rest", CDDCommonVariant(std::string(revision.substr(6)).c_str()));
}

// The numbers the method put, in order.  It never saves them: the number is
// the run's, and the host keeps what it had.
std::vector<double> PutNumbers(HostCallLog& log) {
    std::vector<double> numbers;
    for (const HostCall& put : log.only("putIntValue")) numbers.push_back(put.numbers().at(0));
    return numbers;
}

struct FoldCase {
    const char* revision;
    int number;
};

const FoldCase kFolds[] = {
    {"V1.01.00        ", 101},
    {"Vx.ab.12345", 0},         // no digit among characters 2 to 6
    {"12345678", 23456},        // character 1 and characters 7 on take no part
    {"x1a2b3", 123},            // other characters between digits are passed over
    {"V99999", 99999},          // put unchanged, although the variable has two bytes
    {"V/0:9.", 9},              // '/' and ':' border the digits
};

TEST(SoftwareRevisionTest, FoldsTheDigitsOfCharactersTwoToSix) {
    for (const FoldCase& c : kFolds) {
        Device device;
        SetRevision(device, c.revision);
        EXPECT_EQ(device.Execute(id::GetNumericSoftwareRevision), 0) << c.revision;
        EXPECT_EQ(PutNumbers(device.host().log()), std::vector<double>{double(c.number)}) << c.revision;
        EXPECT_EQ(device.host().log().count("ReadCommand"), 1u);
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

TEST(SoftwareRevisionTest, EachTestAsksTheContextAnew) {
    Device device;
    SetRevision(device, "V1.:0.");
    device.Execute(id::GetNumericSoftwareRevision);
    const std::vector<std::string> expected = {
        "CreateMethodContext", "Begin(21 GetNumericSoftwareRevision, 0)", "ReadCommand(read_phys_software_rev_numeric)",
        "isAborted",
        // '1': below 48? below 58? then its value
        "getIntValue(phys_software_rev_001)", "getIntValue(phys_software_rev_001)", "getIntValue(phys_software_rev_001)",
        // '.' is below 48
        "getIntValue(phys_software_rev_002)",
        // ':' is not below 58
        "getIntValue(phys_software_rev_003)", "getIntValue(phys_software_rev_003)",
        "getIntValue(phys_software_rev_004)", "getIntValue(phys_software_rev_004)", "getIntValue(phys_software_rev_004)",
        "getIntValue(phys_software_rev_005)", "putIntValue(phys_software_rev_numeric, 10)", "getResult"};
    EXPECT_EQ(device.Calls(), expected) << device.host().log().text();
}

TEST(SoftwareRevisionTest, AnAbortAfterTheReadCommandPutsNothing) {
    for (bool abortFlag : {false, true}) {
        Device device;
        SetRevision(device, "V1.01.00");
        device.Set("phys_software_rev_numeric", 7);
        device.host().script().abortAtCancellable = 1;
        EXPECT_EQ(device.Execute(id::GetNumericSoftwareRevision, abortFlag), abortFlag ? 0 : -2);
        EXPECT_EQ(device.host().log().count("ProcessAbort"), abortFlag ? 0u : 1u);
        EXPECT_EQ(device.host().log().count("getIntValue"), abortFlag ? 11u : 0u);
        EXPECT_EQ(PutNumbers(device.host().log()), abortFlag ? std::vector<double>{101} : std::vector<double>{});
        EXPECT_EQ(device.Stored("phys_software_rev_numeric")->getInt(), 7);
    }
}

// A host whose method contexts answer getIntValue from a queue, so that a
// character may change between the reads of one test, as a live value can.
class ChangingCharactersHost : public MemoryHost {
public:
    explicit ChangingCharactersHost(std::deque<int> answers) : m_answers(std::move(answers)) {}
    IDDMethodContext* CreateMethodContext(int) override { return new Context(shared(), m_answers); }

private:
    class Context : public ScriptedMethodContext {
    public:
        Context(std::shared_ptr<HostShared> shared, std::deque<int>& answers)
            : ScriptedMethodContext(std::move(shared)), m_answers(answers) {}
        int getIntValue(const CStrPP&) override {
            if (m_answers.empty()) return 0;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }

    private:
        std::deque<int>& m_answers;
    };

    std::deque<int> m_answers;
};

struct ChangingCase {
    std::deque<int> answers;  // the reads in order: below 48? below 58? the value
    int number;
};

// Only the third read of a character counts; the number wraps as a 32-bit int.
const ChangingCase kChanging[] = {
    {{49, 49, 55, 50, 50, 50}, 72},
    {{49, 49, INT_MAX, 50, 50, 50}, int(2147483599u * 10u + 2u)},
    {{49, 49, INT_MIN, 49, 49, INT_MIN}, int(2147483600u * 10u + 2147483600u)},
};

TEST(SoftwareRevisionTest, OnlyTheThirdReadOfACharacterCounts) {
    for (const ChangingCase& c : kChanging) {
        LoadedComponent component;
        ChangingCharactersHost host(c.answers);
        std::unique_ptr<IDDAttributeCalculation> calculation(component.NewCalculation());
        calculation->Init(&host);
        calculation->CreateObjects();
        std::unique_ptr<CDDMethod> method(host.objects().cloneAs<CDDMethod>(id::GetNumericSoftwareRevision));
        ASSERT_TRUE(method);
        EXPECT_EQ(calculation->ExecuteMethod(0, method.get(), 0, false), 0);
        EXPECT_EQ(PutNumbers(host.log()), std::vector<double>{double(c.number)}) << c.answers.size();
        calculation->Exit();
    }
}

struct SplitCase {
    DDLong id;
    enumDDVariableType type;
    int size;
    int classCode;
};

const SplitCase kSplit[] = {
    {id::phys_software_rev_numeric, DD_TYPE_UNSIGNED, 2, DD_CLASS_LOCAL},
    {id::phys_software_rev_000, DD_TYPE_UNSIGNED, 1, DD_CLASS_CONTAINED},
    {id::phys_software_rev_003, DD_TYPE_UNSIGNED, 1, DD_CLASS_CONTAINED},
    {id::phys_software_rev_005, DD_TYPE_UNSIGNED, 1, DD_CLASS_CONTAINED},
    {id::phys_software_rev_rest, DD_TYPE_STRING, 10, DD_CLASS_CONTAINED},
};

TEST(SoftwareRevisionTest, SplitVariablesAreReadOnlyAndOnlyTheNumberHasADefault) {
    Device device;
    device.Set(id::HMISTATELOCKING, 61956);
    for (const SplitCase& c : kSplit) {
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), c.type) << c.id;
        EXPECT_EQ(type.getSize(), c.size) << c.id;
        EXPECT_EQ(type.getDisplayFormat().str(), c.type == DD_TYPE_UNSIGNED ? "%u" : "") << c.id;
        EXPECT_EQ(type.getDefaultValue().isEmpty(), c.id != id::phys_software_rev_numeric) << c.id;
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(variable->getClass()->getClassInfo(code), code == c.classCode) << c.id << " " << code;
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
        EXPECT_FALSE(variable->getHandling(DD_HANDLING_WRITE));
        EXPECT_STREQ(variable->getLabel().ptr(),
                     "Software Revision  |de|Software-Revision  |fr|R\xE9vision logiciel  |it|Versione software"
                     "  |es|Revisi\xF3n de software");
        EXPECT_STREQ(variable->getHelp().ptr(), "");
        EXPECT_TRUE(device.Valid(c.id));
    }
    EXPECT_EQ(device.Variable(id::phys_software_rev_numeric)->getTypeInfo()->getDefaultValue().getInt(), 0);
    auto method = device.Method(id::GetNumericSoftwareRevision);
    EXPECT_STREQ(method->getLabel().ptr(), "GetNumericSoftwareRevision");
    EXPECT_EQ(method->getAccess(), DD_ACCESS_OFFLINE);
    EXPECT_TRUE(method->getValidity());
    EXPECT_TRUE(device.Reads().empty());
}

}  // namespace
