// The tag description and its copy: editing either runs a method that copies
// it into the other and saves; the copy's commands and the split software
// revision command address the block's parameters by relative index.
#include <gtest/gtest.h>

#include "support/commands.h"
#include "support/device.h"

namespace {

// One row per post-edit method. It holds the method id, the exact Begin and CopyValue lines the
// host log must show for it, and the variable the method overwrites.
struct CopyCase {
    DDLong method;
    const char* begin;
    const char* copy;
    const char* destination;
};

// The two rows mirror each other. phys_tag_desc_post_edit copies phys_tag_desc into
// phys_tag_desc_vn, and the _vn method copies the other way. The Begin texts, number included, are
// compared verbatim with the host log.
const CopyCase kCopies[] = {
    {id::phys_tag_desc_post_edit, "Begin(106 phys_tag_desc_post_edit, 0)", "CopyValue(phys_tag_desc_vn, phys_tag_desc)",
     "phys_tag_desc_vn"},
    {id::phys_tag_desc_vn_post_edit, "Begin(108 phys_tag_desc_vn_post_edit, 0)",
     "CopyValue(phys_tag_desc, phys_tag_desc_vn)", "phys_tag_desc"},
};

// Each method runs twice, once with abortFlag false and once true, on a fresh device. Both runs
// must return 0 and log the same five calls, so the copy and the save happen whatever the abort
// request. No method context may stay open afterwards on either path.
TEST(TagDescriptionTest, EachMethodCopiesOneTagIntoTheOtherAndSaves) {
    for (const CopyCase& c : kCopies) {
        for (bool abortFlag : {false, true}) {
            Device device;
            device.Set("phys_tag_desc", CDDCommonVariant("FT-101"));
            device.Set("phys_tag_desc_vn", CDDCommonVariant("FT-101"));
            // Both tags start equal, and then the destination is overwritten with "old". The final
            // check on the destination reads "FT-101" only if the method really copied the source
            // into it.
            device.Set(c.destination, CDDCommonVariant("old"));
            // Set before each run. The expected call list is identical for both abort flags, so
            // neither this setting nor the flag may change what the method does.
            device.host().script().abortAtCancellable = 1;
            EXPECT_EQ(device.Execute(c.method, abortFlag), 0);
            EXPECT_EQ(device.Calls(),
                      (std::vector<std::string>{"CreateMethodContext", c.begin, c.copy, "SaveValues", "getResult"}));
            EXPECT_STREQ(device.Stored(c.destination)->getText().ptr(), "FT-101");
            EXPECT_EQ(device.host().openMethodContexts(), 0);
        }
    }
}

// Checks the static description of both tags. Each tag has exactly one post-edit action, naming
// its own method, and no post-read list. Each is a 32-byte string with an empty default, and its
// label and help texts are compared exactly. Each method has an empty label, offline access and
// validity.
TEST(TagDescriptionTest, EachTagRunsItsOwnMethodAfterAnEdit) {
    Device device;
    const std::pair<DDLong, DDLong> tags[] = {{id::phys_tag_desc, id::phys_tag_desc_post_edit},
                                              {id::phys_tag_desc_vn, id::phys_tag_desc_vn_post_edit}};
    for (const auto& [tag, method] : tags) {
        auto variable = device.Variable(tag);
        ASSERT_NE(variable->getPostEditActions(), nullptr);
        ASSERT_EQ(variable->getPostEditActions()->getCount(), 1);
        EXPECT_EQ(variable->getPostEditActions()->getItem(0)->getID(), method);
        EXPECT_EQ(variable->getPostReadActions(), nullptr);
        EXPECT_EQ(variable->getTypeInfo()->getType(), DD_TYPE_STRING);
        EXPECT_EQ(variable->getTypeInfo()->getSize(), 32);
        EXPECT_TRUE(variable->getTypeInfo()->getDefaultValue().isEmpty());
        EXPECT_STREQ(variable->getLabel().ptr(), "TAG  |fr|Rep\xE8re de l'appareil  |it|TAG  |es|TAG");
        // Only the last character of the help is checked, and it must be a trailing space.
        EXPECT_EQ(variable->getHelp().str().back(), ' ');
        auto methodObject = device.Method(method);
        EXPECT_STREQ(methodObject->getLabel().ptr(), "");
        EXPECT_EQ(methodObject->getAccess(), DD_ACCESS_OFFLINE);
        EXPECT_TRUE(methodObject->getValidity());
    }
}

// The software revision read must register its seven parts in exactly this order: 000 through 005,
// then the rest. Each tag_desc_vn command registers only phys_tag_desc_vn.
const PlainCommandCase kCommands[] = {
    {id::read_phys_software_rev_numeric, DD_OPERATION_READ, 8,
     {id::phys_software_rev_000, id::phys_software_rev_001, id::phys_software_rev_002, id::phys_software_rev_003,
      id::phys_software_rev_004, id::phys_software_rev_005, id::phys_software_rev_rest}},
    {id::read_phys_tag_desc_vn, DD_OPERATION_READ, 2, {id::phys_tag_desc_vn}},
    {id::write_phys_tag_desc_vn, DD_OPERATION_WRITE, 2, {id::phys_tag_desc_vn}},
};

// Each command is checked twice. ExpectCommandShape checks it under block addressing of
// physical_block, and ExpectRegisteredSets checks the variables the host objects record for that
// command id and operation.
TEST(TagDescriptionTest, CommandShapesAndTheirRegisteredSets) {
    Device device;
    for (const PlainCommandCase& c : kCommands) {
        ExpectCommandShape(device, c.At(Addressing::Block(id::physical_block)));
        ExpectRegisteredSets(device.host().objects(), c.id, c.operation, c.variables);
    }
}

}  // namespace
