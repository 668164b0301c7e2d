// A totalizer function block: the device has two, written once as this
// template and instanced with the few things in which they differ.  Every row
// of the template names the items of its own block as the item of totalizer 1
// shifted by the block's offset: item N of totalizer 2 is item N - 144 of
// totalizer 1, except the target mode and total quality, which lie outside
// the blocks' item ranges.
#pragma once

#include <span>

#include "items/function_blocks/common/channels.h"
#include "items/rules/rows.h"

struct FluidChannel {
    int fluid;
    int channel;
};

struct TotalizerBlock {
    int number;     // the block item's number
    DDLong offset;  // from an item of totalizer 1 to the same item of this block
    DDLong targetMode;
    DDLong totalQuality;
    const char* name;        // "Totalizer N": menu labels and member descriptions
    const char* totalLabel;  // the total value's label
    const char* tabLabel;    // the parameter tabs' label, which counts the blocks from the physical block
    enumDDAccessType alarmWindowAccess;  // the short alarm window and the alarm overview page
    FluidChannel channelByFluid[9];      // the channel's default, in the order the fluids are compared

    constexpr DDLong Item(DDLong totalizer1Item) const { return totalizer1Item + offset; }
};

// ---------------------------------------------------------------- unit table

// One group of the totalizer units: the units a channel offers, in order,
// and the one it takes by default.
struct TotalizerUnitGroup {
    int channel;
    int defaultUnit;
    std::span<const EnumeratorRow> units;
};

// The four groups, in the order a channel is compared with them.
extern const TotalizerUnitGroup kTotalizerUnitTable[4];

// The unit that the unit synchronisation puts for a channel: its group's
// default, and for a channel of no group a code that no group offers.
constexpr int kUnitOfUnknownChannel = 1010;
int UnitOfChannel(DDLong channel);

// ---------------------------------------------------------------- host rules

// The channel's default, chosen by the fluid selection read once.
void SetChannelDefault(RuleContext& rules, CDDVariable& variable, std::span<const FluidChannel> channelByFluid);
template <const TotalizerBlock& block>
void ChannelDefaultByFluid(RuleContext& rules, CDDVariable& variable) {
    SetChannelDefault(rules, variable, block.channelByFluid);
}

// The unit's default and list, each chosen by one read of the channel.
void SetUnitsOfChannel(RuleContext& rules, CDDVariable& variable, DDLong channelVariable);
template <const TotalizerBlock& block>
void UnitsOfChannel(RuleContext& rules, CDDVariable& variable) {
    SetUnitsOfChannel(rules, variable, block.Item(id::func5_TOT_channel));
}
