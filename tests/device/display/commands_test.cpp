// The commands of the display lines: slot 1, one transaction 0 with the one
// variable, a read and a write command of a variable at the same index, and
// the same variable in the sets the catalogue registered.
#include <gtest/gtest.h>

#include "device/slot_commands.h"

namespace {

const PlainCommandCase kCommands[] = {
    {id::read_HMI_LINE_1_ASSIGN, kRead, 133, {id::HMI_LINE_1_ASSIGN}},
    {id::write_HMI_LINE_1_ASSIGN, kWrite, 133, {id::HMI_LINE_1_ASSIGN}},
    {id::read_HMI_LINE_2_ASSIGN, kRead, 134, {id::HMI_LINE_2_ASSIGN}},
    {id::write_HMI_LINE_2_ASSIGN, kWrite, 134, {id::HMI_LINE_2_ASSIGN}},
    {id::read_HMI_100p_VALUE_LINE1, kRead, 135, {id::HMI_100p_VALUE_LINE1}},
    {id::write_HMI_100p_VALUE_LINE1, kWrite, 135, {id::HMI_100p_VALUE_LINE1}},
    {id::read_HMI_FORMAT, kRead, 136, {id::HMI_FORMAT}},
    {id::write_HMI_FORMAT, kWrite, 136, {id::HMI_FORMAT}},
    {id::read_HMIHUNDREDPERCENTVALMULTMAIN, kRead, 184, {id::HMIHUNDREDPERCENTVALMULTMAIN}},
    {id::write_HMIHUNDREDPERCENTVALMULTMAIN, kWrite, 184, {id::HMIHUNDREDPERCENTVALMULTMAIN}},
    {id::read_HMI_LINE_1_VALUE_000_proc, kRead, 224, {id::HMI_LINE_1_VALUE_000_proc}},
    {id::write_HMI_LINE_1_VALUE_000_proc, kWrite, 224, {id::HMI_LINE_1_VALUE_000_proc}},
    {id::read_HMI_LINE_1_VALUE_100_proc, kRead, 225, {id::HMI_LINE_1_VALUE_100_proc}},
    {id::write_HMI_LINE_1_VALUE_100_proc, kWrite, 225, {id::HMI_LINE_1_VALUE_100_proc}},
    {id::read_HMI_LINE_2_VALUE_000_proc, kRead, 226, {id::HMI_LINE_2_VALUE_000_proc}},
    {id::write_HMI_LINE_2_VALUE_000_proc, kWrite, 226, {id::HMI_LINE_2_VALUE_000_proc}},
    {id::read_HMI_LINE_2_VALUE_100_proc, kRead, 227, {id::HMI_LINE_2_VALUE_100_proc}},
    {id::write_HMI_LINE_2_VALUE_100_proc, kWrite, 227, {id::HMI_LINE_2_VALUE_100_proc}},
};

TEST(DisplayCommandsTest, SlotOneIndexAndTheOneVariableAlsoInTheRegisteredSets) {
    ExpectSlotOneCommands(kCommands);
}

}  // namespace
