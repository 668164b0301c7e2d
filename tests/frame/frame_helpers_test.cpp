// The small helpers every callback uses: the temporaries chain, the shared
// resets and the string concatenations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "frame/module_state.h"
#include "frame/string_helpers.h"
#include "frame/temp_object_chain.h"

namespace {

// Logs its id when destroyed, so the shared log records the order in which the chain deletes.
struct Tracked {
    Tracked(std::vector<int>& log, int id) : log(log), id(id) {}
    ~Tracked() { log.push_back(id); }
    std::vector<int>& log;
    int id;
};

struct ChainCase {
    const char* name;
    std::vector<int> pushes;  // 0 pushes a null pointer
    std::vector<int> deleted;
};

class TempObjectChainTest : public testing::TestWithParam<ChainCase> {};

// Push hands back its argument, and nothing is deleted until the chain leaves scope at the closing
// brace; the log then lists the ids newest first with null pushes skipped.
TEST_P(TempObjectChainTest, DeletesEverythingNewestFirst) {
    std::vector<int> log;
    {
        CTempObjectChain chain;
        for (int id : GetParam().pushes) {
            Tracked* object = id ? new Tracked(log, id) : nullptr;
            EXPECT_EQ(chain.Push(object), object);
        }
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, GetParam().deleted);
}

// null_replaced pushes 1, null, 3 and expects 3 then 1: a null in the middle neither stops the
// chain nor hides earlier objects; the longest case pushes eleven objects around a null and all
// are deleted.
INSTANTIATE_TEST_SUITE_P(Chains, TempObjectChainTest,
                         testing::Values(ChainCase{"nothing", {}, {}}, ChainCase{"one", {1}, {1}},
                                         ChainCase{"three", {1, 2, 3}, {3, 2, 1}},
                                         ChainCase{"null_last", {1, 2, 0}, {2, 1}},
                                         ChainCase{"null_replaced", {1, 0, 3}, {3, 1}},
                                         ChainCase{"only_null", {0}, {}},
                                         ChainCase{"more_than_a_callback_usually_holds",
                                                   {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11},
                                                   {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Objects of different library classes go on one chain and are deleted with it when the test ends;
// the first stays usable until then.
TEST(TempObjectChainTest, DeletesLibraryObjectsOfDifferentClasses) {
    CTempObjectChain chain;
    CDDCommonVariant* value = chain.Push(new CDDCommonVariant(61955));
    chain.Push(new CDDBlock(CDDDefinition(25, "physical_block", DD_OBJECT_BLOCK)));
    chain.Push(new CDDDefinition());
    EXPECT_EQ(value->getInt(), 61955);  // the leak checker sees the rest
}

// Each concatenation joins its two operands with no separator, an empty operand adds nothing,
// backslashes pass through unchanged, and both operands are left as they were.
TEST(ConcatTest, JoinsWithoutSeparatorAndKeepsOperands) {
    const CStrPP left("abc"), right("def"), empty;
    EXPECT_STREQ(ConcatStrings(left, right).ptr(), "abcdef");
    EXPECT_STREQ(ConcatStrings(empty, right).ptr(), "def");
    EXPECT_STREQ(ConcatStrings(left, empty).ptr(), "abc");
    EXPECT_STREQ(ConcatStringText(left, "\\x").ptr(), "abc\\x");
    EXPECT_STREQ(ConcatTextString("x\\", right).ptr(), "x\\def");
    EXPECT_STREQ(left.ptr(), "abc");
    EXPECT_STREQ(right.ptr(), "def");
}

TEST(ResetTest, ClearsTheTenSharedClassCodesAndNothingElse) {
    CDDAttributeCalculation calculation;
    CDDVariable variable(CDDDefinition(12, "phys_software_rev_numeric", DD_OBJECT_VARIABLE));
    CDDMethod method(CDDDefinition(4, "method_phys_factory_reset_params", DD_OBJECT_METHOD));
    // Every class code is first set on both classes so that the resets show which codes they
    // clear.
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) {
        variable.getClass()->putClassInfo(code, true);
        method.getClass()->putClassInfo(code, true);
    }
    calculation.ResetVariableClass(variable.getClass());
    calculation.ResetMethodClass(method.getClass());
    // Exactly these ten codes are cleared, the same set for the variable class and the method
    // class; every other code stays set.
    const std::vector<int> cleared = {2, 9, 10, 11, 12, 13, 14, 15, 16, 18};
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) {
        const bool expected = std::find(cleared.begin(), cleared.end(), code) == cleared.end();
        EXPECT_EQ(variable.getClass()->getClassInfo(code), expected) << "variable code " << code;
        EXPECT_EQ(method.getClass()->getClassInfo(code), expected) << "method code " << code;
    }
    // The handling reset clears both read and write handling.
    calculation.ResetVariableHandling(&variable);
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(variable.getHandling(DD_HANDLING_WRITE));
}

}  // namespace

namespace {

struct ModulePathCase {
    const char* reported;
    const char* path;
    const char* stem;
};

// The stem is cut at the last dot anywhere in the path, even inside a directory name, so
// /no/such.dir/component gives /no/such, and a path with no dot gives an empty stem.
TEST(ModulePathTest, PathAsReportedWhereALookUpFailsAndStemCutAtTheLastDot) {
    const ModulePathCase cases[] = {
        {"/no/such/dir/QLXVNPB153C0101.so", "/no/such/dir/QLXVNPB153C0101.so", "/no/such/dir/QLXVNPB153C0101"},
        {"/no/such.dir/component", "/no/such.dir/component", "/no/such"},
        {"/no/such/dir/component", "/no/such/dir/component", ""},
    };
    for (const ModulePathCase& c : cases) {
        CStrPP path, stem;
        ComputeModulePaths(c.reported, path, stem);
        EXPECT_STREQ(path.ptr(), c.path) << c.reported;
        EXPECT_STREQ(stem.ptr(), c.stem) << c.reported;
    }
}

}  // namespace
