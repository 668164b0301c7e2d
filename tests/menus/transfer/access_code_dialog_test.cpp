// The access-code dialog: its page and group in every access and write
// protection state, the tool-side access code, the dialog's pre-edit re-read
// of the access state, and the relation from the access code to the state.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// The label all three dialog menus must carry in every state. The literal is split after each \xE9
// escape so the following 'e' is not read as a further hex digit.
const char kDialogLabel[] = "Access code|de|Code Eingabe|fr|Entr\xE9" "e code|it|Codice accesso";

// One expected dialog menu: its id, the ids of its entries in order, and the ids of its pre-edit
// actions, left empty where it has none.
struct DialogMenuCase {
    DDLong id;
    std::vector<DDLong> entries;
    std::vector<DDLong> preEdit;
};

// The dialog nests three levels. The dialog holds the page, the page holds the access state and
// the group, and the group holds the two tool-side codes. Only the outer dialog has a pre-edit
// action.
const DialogMenuCase kDialogMenus[] = {
    {id::OnlineDialog_access_code, {id::Page_access_code}, {id::pre_edit_OnlineDialog_access_code}},
    {id::Page_access_code, {id::HMISTATELOCKING, id::Group_access_code}, {}},
    {id::Group_access_code, {id::HMIACCESSCODE_LOCAL, id::HMIPRIVATECODE_LOCAL}, {}},
};

// Collects ids in list order. A null list yields an empty vector, so a menu without pre-edit
// actions compares equal to an empty expectation.
std::vector<DDLong> Ids(const CDDDefinitionList* list) {
    std::vector<DDLong> ids;
    for (int i = 0; list && i < list->getCount(); ++i) ids.push_back(list->getItem(i)->getID());
    return ids;
}

// Same walk for a variable definition set, so Ids can take either kind of list the objects return.
std::vector<DDLong> Ids(const CDDVariableDefinitionSet* set) {
    std::vector<DDLong> ids;
    for (int i = 0; set && i < set->getCount(); ++i) ids.push_back(set->getItem(i)->getID());
    return ids;
}

// Crosses the three access states with write protection off and on, six combinations. Each uses a
// fresh Device, so nothing calculated for one combination carries into the next.
TEST(AccessCodeDialogTest, MenusAreTheSameInEveryStateAndAskTheHostNothing) {
    for (int state : {61954, 61955, 61956}) {
        for (int protection : {0, 1}) {
            Device device;
            // Both values are set before the first calculation, so every menu below is built under
            // this combination.
            device.Set(id::HMISTATELOCKING, state);
            device.Set(id::phys_hw_write_protection, protection);
            for (const DialogMenuCase& c : kDialogMenus) {
                auto menu = device.Menu(c.id);
                ASSERT_TRUE(menu) << c.id;
                EXPECT_EQ(menu->getAccess(), DD_ACCESS_OFFLINE) << c.id;
                EXPECT_STREQ(menu->getLabel().ptr(), kDialogLabel) << c.id;
                EXPECT_STREQ(menu->getHelp().ptr(), "") << c.id;
                EXPECT_EQ(EntryIds(*menu), c.entries) << c.id;
                // No entry of the dialog turns read-only in any state, unlike the access state
                // entry of the write-locking menu.
                for (int i = 0; i < menu->getMenuItems()->getCount(); ++i)
                    EXPECT_FALSE(menu->getMenuItems()->getItem(i)->isReadOnly()) << c.id << " " << i;
                EXPECT_EQ(Ids(menu->getPreEditActions()), c.preEdit) << c.id;
                EXPECT_EQ(menu->getPreWriteActions(), nullptr) << c.id;
                EXPECT_EQ(menu->getPostWriteActions(), nullptr) << c.id;
                EXPECT_TRUE(menu->getAttributesAvailable());
                EXPECT_TRUE(device.Valid(c.id));
            }
            // The access code and the pre-edit method are calculated too, so the empty-call check
            // below also covers them.
            for (DDLong item : {id::HMIACCESSCODE_LOCAL, id::pre_edit_OnlineDialog_access_code}) {
                ASSERT_TRUE(device.Calculate<CDDObject>(item));
                EXPECT_TRUE(device.Valid(item));
            }
            // All calculations and validity checks in this combination must leave the host's call
            // log empty. On failure the log text is printed.
            EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
        }
    }
}

// The tool-side code is a local float from 0 to 9999 shown without decimals, so it holds
// four-digit codes. It is readable and writable and has no post actions.
TEST(AccessCodeDialogTest, ToolSideAccessCodeTakesFourDigitsWithoutActions) {
    Device device;
    auto code = device.Variable(id::HMIACCESSCODE_LOCAL);
    ASSERT_TRUE(code);
    EXPECT_STREQ(code->getLabel().ptr(), "ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO");
    EXPECT_STREQ(code->getHelp().ptr(), "");
    // Exactly one class bit, the local one, may be set. Checking every bit up to the count catches
    // any extra bit.
    for (int bit = 0; bit < DD_CLASS_CODE_COUNT; ++bit)
        EXPECT_EQ(code->getClass()->getClassInfo(bit), bit == DD_CLASS_LOCAL) << bit;
    EXPECT_TRUE(code->getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(code->getHandling(DD_HANDLING_WRITE));
    const CDDType& type = *code->getTypeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_FLOAT);
    EXPECT_EQ(type.getScalingFactor(), 1.0);
    EXPECT_STREQ(type.getDisplayFormat().ptr(), "4.0f");
    EXPECT_STREQ(type.getEditFormat().ptr(), "4.0f");
    // Range number 0 means a single range, queried as index 0 below. The identification items
    // expect -1, meaning none.
    EXPECT_EQ(type.getMaxRangeNo(), 0);
    EXPECT_EQ(type.getMinValue(0), CDDCommonVariant(0.0));
    EXPECT_EQ(type.getMaxValue(0), CDDCommonVariant(9999.0));
    EXPECT_EQ(type.getDefaultValue(), CDDCommonVariant(0.0));
    EXPECT_EQ(type.getEnumeratorSet()->getCount(), 0);
    EXPECT_EQ(code->getPostEditActions(), nullptr);
    EXPECT_EQ(code->getPostReadActions(), nullptr);
    EXPECT_EQ(code->getPostWriteActions(), nullptr);
}

// When the device-side access code changes, the access state is read again. Only that one variable
// is in each set.
TEST(AccessCodeDialogTest, RefreshReadsTheStateAgainWhenTheDevicesCodeChanged) {
    Device device;
    auto refresh = device.Calculate<CDDRefresh>(id::HMIACCESSCODE_to_HMISTATELOCKING);
    ASSERT_TRUE(refresh);
    EXPECT_EQ(Ids(refresh->getChanged()), std::vector<DDLong>{id::HMIACCESSCODE});
    EXPECT_EQ(Ids(refresh->getReread()), std::vector<DDLong>{id::HMISTATELOCKING});
    EXPECT_TRUE(refresh->getAttributesAvailable());
}

TEST(AccessCodeDialogTest, PreEditMethodRereadsTheAccessState) {
    Device attributes;
    auto method = attributes.Method(id::pre_edit_OnlineDialog_access_code);
    ASSERT_TRUE(method);
    EXPECT_EQ(method->getAccess(), DD_ACCESS_OFFLINE);
    EXPECT_STREQ(method->getLabel().ptr(), "");
    EXPECT_STREQ(method->getHelp().ptr(), "");
    for (int bit = 0; bit < DD_CLASS_CODE_COUNT; ++bit)
        EXPECT_EQ(method->getClass()->getClassInfo(bit), bit == DD_CLASS_CONTAINED) << bit;
    EXPECT_TRUE(method->getValidity());

    // The calls every case shares: context creation, Begin with the method's number and the 3
    // passed to Execute, one read of the access state, then the abort query.
    const std::vector<std::string> read = {"CreateMethodContext",
                                           "Begin(1854 pre_edit_OnlineDialog_access_code, 3)",
                                           "ReadCommand(read_HMISTATELOCKING)", "isAborted"};
    struct Case {
        int abortAt;
        bool abortFlag;
        int result;
        std::vector<std::string> tail;
    };
    // With abortAt 1 and the flag false, the method processes the abort and returns -2. With the
    // same script and the flag true, it returns 0 and logs no abort handling. With abortAt 0 it
    // returns 0 normally.
    const Case cases[] = {
        {0, false, 0, {"getResult"}},
        {1, false, -2, {"ProcessAbort(0)", "putResult(-2)", "getResult"}},
        {1, true, 0, {"getResult"}},
    };
    for (const Case& c : cases) {
        Device device;
        device.host().script().abortAtCancellable = c.abortAt;
        EXPECT_EQ(device.Execute(id::pre_edit_OnlineDialog_access_code, c.abortFlag, 3), c.result);
        std::vector<std::string> expected = read;
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(device.Calls(), expected) << c.abortAt << c.abortFlag << "\n" << device.host().log().text();
        // Every path, aborted or not, must close the context it opened.
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

}  // namespace
