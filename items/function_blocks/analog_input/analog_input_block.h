// The analog input block template.  The four analog input blocks share one
// structure of 165 items: block 1 holds items 394-558, and block N's item is
// block 1's item shifted by 165 per block.  The template's rows name block 1's
// items and map every reference through AnalogInputBlock::Item; an instance
// states its number, its numbered texts and the few attributes in which the
// blocks differ.
#pragma once

#include "items/rules/conditions.h"

struct AnalogInputBlock {
    int number;            // 1-4, also the block item's number
    const char* title;     // numbered title: member descriptions and menu labels
    const char* tabTitle;  // numbered label of the four parameter tabs
    int channelDefault;    // the default of the channel
    Condition outValueWritable;      // write access of the output value, on the block's own target mode
    bool displayGroupShowsAlarmSum;  // the display group ends with the alarm summary member
    bool offlineTabListsSetUnitToBus;  // the offline read-only tab lists the unit-to-bus switch

    // Block 1's item `item` as this block has it: the block's own items shift
    // by 165 per block, its auxiliary parameters (121-125) by 5; any other
    // item is the same for every block.
    constexpr DDLong Item(DDLong item) const {
        constexpr DDLong kFirst = 394, kLast = 558, kItemsPerBlock = 165;
        constexpr DDLong kFirstAuxiliary = 121, kLastAuxiliary = 125, kAuxiliaryPerBlock = 5;
        if (item >= kFirst && item <= kLast) return item + kItemsPerBlock * (number - 1);
        if (item >= kFirstAuxiliary && item <= kLastAuxiliary) return item + kAuxiliaryPerBlock * (number - 1);
        return item;
    }
};
