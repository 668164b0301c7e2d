// The conditions the description uses in many places, each written once under
// its own name.  Each comparison reads its variable anew from the host, and a
// condition stops as soon as its result is known.
#pragma once

#include "rule_context.h"

// Codes of the access state HMISTATELOCKING and of phys_write_locking.
constexpr int kAccessLocked = 61954;
constexpr int kAccessCustomer = 61955;
constexpr int kAccessService = 61956;
constexpr int kWriteLockingOff = 2457;

// Codes of the fluid selection PROCPARASELECTFLUID, in the order of its enumeration.
namespace fluid {
constexpr int kSaturatedSteam = 62280;
constexpr int kSuperheatedSteam = 62281;
constexpr int kWater = 62282;
constexpr int kRealGas = 62283;
constexpr int kCompressedAir = 62288;
constexpr int kNaturalGasNx19 = 62284;
constexpr int kUserDefinedLiquid = 62285;
constexpr int kGasVolume = 62286;
constexpr int kLiquidVolume = 62287;
}  // namespace fluid

constexpr int kModeManual = 16;
constexpr int kLowFlowAssignmentOff = 61440;

// Customer or service access, and write locking off.
bool WriteAccessCondition(RuleContext& rules);
// Service access, and write locking off (read only at service access).
bool ServiceAccessCondition(RuleContext& rules);
// The access state is not LOCKED, and the hardware write protection is 0.
bool UnlockedAccessCondition(RuleContext& rules);
// The hardware write protection is 0.
bool WriteProtectionOffCondition(RuleContext& rules);
// The low-flow cut-off is assigned to a flow (not OFF).
bool LowFlowCutOffAssignedCondition(RuleContext& rules);

// The block's own target mode is MAN.
template <DDLong targetMode>
bool ManualModeCondition(RuleContext& rules) {
    return rules.ValueIs(targetMode, kModeManual);
}

// Write access, and then the block's own target mode MAN.
template <DDLong targetMode>
bool ManualWriteAccessCondition(RuleContext& rules) {
    return WriteAccessCondition(rules) && ManualModeCondition<targetMode>(rules);
}

// A status quality is good: 32 or 48.
template <DDLong quality>
bool GoodQualityCondition(RuleContext& rules) {
    return rules.ValueIs(quality, 32) || rules.ValueIs(quality, 48);
}

// The fluid selection is one of the codes (equality tests joined by or, in
// the order given) ...
template <int... fluids>
bool FluidSelectionCondition(RuleContext& rules) {
    return (rules.ValueIs(id::PROCPARASELECTFLUID, fluids) || ...);
}

// ... or none of them (inequality tests joined by and).
template <int... fluids>
bool FluidNotSelectedCondition(RuleContext& rules) {
    return (rules.ValueIsNot(id::PROCPARASELECTFLUID, fluids) && ...);
}
