// The physical block's commands besides its standard ones: the read command
// that splits the software revision parameter (relative index 8) into its
// characters, and the read and write commands of the maker's copy of the tag
// description (relative index 2).
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace rows {

constexpr DDLong kBlock = id::physical_block;

constexpr CommandRow read_phys_software_rev_numeric = {.block = kBlock, .index = 8, .operation = kRead, .items = {
        {id::phys_software_rev_000}, {id::phys_software_rev_001}, {id::phys_software_rev_002},
        {id::phys_software_rev_003}, {id::phys_software_rev_004}, {id::phys_software_rev_005},
        {id::phys_software_rev_rest}}};
constexpr CommandRow read_phys_tag_desc_vn = {.block = kBlock, .index = 2, .operation = kRead, .items = {
        {id::phys_tag_desc_vn}}};
constexpr CommandRow write_phys_tag_desc_vn = {.block = kBlock, .index = 2, .operation = kWrite, .items = {
        {id::phys_tag_desc_vn}}};

}  // namespace rows

#define PHYSICAL_BLOCK_OWN_COMMANDS(X) \
    X(read_phys_software_rev_numeric) \
    X(read_phys_tag_desc_vn) \
    X(write_phys_tag_desc_vn)

PHYSICAL_BLOCK_OWN_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
constexpr CommandEntry kEntries[] = {PHYSICAL_BLOCK_OWN_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

const std::span<const CommandEntry> kPhysicalBlockOwnCommands = kEntries;
