// The nominal-size unit and the method that runs after each edit of it: the
// flow-speed and cable-length units follow the nominal-size unit, and the
// values are saved whatever the unit.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

struct SizeCase {
    int nominalSizeUnit;
    std::vector<std::string> puts;
};

// Units 1013 and 1019 each lead to one flow-speed and one cable-length put; 0 and 1010 lead to
// none, yet SaveValues and getResult still follow.
const SizeCase kSizes[] = {
    {1013, {"putIntValue(SYSUNITFLOWSPEED, 1061)", "putIntValue(UNIT_LENGHT_CABLE_Local, 1010)"}},
    {1019, {"putIntValue(SYSUNITFLOWSPEED, 1067)", "putIntValue(UNIT_LENGHT_CABLE_Local, 1018)"}},
    {0, {}},
    {1010, {}},
};

// Both abort flags are run, and with abortAtCancellable set to 1 the expected call sequence is the
// same for each, so the flag changes neither the puts nor the zero result.
TEST(NominalSizeMethodTest, PutsTheUnitsOfEachSizeAndSaves) {
    for (bool abortFlag : {false, true}) {
        for (const SizeCase& c : kSizes) {
            // A fresh Device per case keeps calls from one case out of the next case's Calls()
            // list.
            Device device;
            device.Set("trans1_nominal_size_units", c.nominalSizeUnit);
            device.host().script().abortAtCancellable = 1;
            EXPECT_EQ(device.Execute(id::Method_Synchronize_unit_lenghts, abortFlag), 0);
            std::vector<std::string> expected = {"CreateMethodContext", "Begin(1422 Method_Synchronize_unit_lenghts, 0)",
                                                 "getIntValue(trans1_nominal_size_units)"};
            expected.insert(expected.end(), c.puts.begin(), c.puts.end());
            expected.insert(expected.end(), {"SaveValues", "getResult"});
            // Streaming the unit and the host log names the failing case.
            EXPECT_EQ(device.Calls(), expected) << c.nominalSizeUnit << device.host().log().text();
            // Every method context opened by Execute must be closed again, for both abort flags.
            EXPECT_EQ(device.host().openMethodContexts(), 0);
        }
    }
}

// The units variable must carry exactly one post-edit action, this method, and the method must be
// valid, offline-accessible and labelled with its own name.
TEST(NominalSizeMethodTest, UnitSelectorRunsTheMethodAfterEachEdit) {
    Device device;
    auto units = device.Variable(id::trans1_nominal_size_units);
    ASSERT_TRUE(units);
    ASSERT_NE(units->getPostEditActions(), nullptr);
    ASSERT_EQ(units->getPostEditActions()->getCount(), 1);
    EXPECT_EQ(units->getPostEditActions()->getItem(0)->getID(), id::Method_Synchronize_unit_lenghts);
    auto method = device.Method(id::Method_Synchronize_unit_lenghts);
    ASSERT_TRUE(method);
    EXPECT_TRUE(method->getValidity());
    EXPECT_EQ(method->getAccess(), DD_ACCESS_OFFLINE);
    EXPECT_STREQ(method->getLabel().ptr(), "Method_Synchronize_unit_lenghts");
}

}  // namespace
