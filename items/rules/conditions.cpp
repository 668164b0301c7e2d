/*
 * Defines the shared access, write-protection and low-flow conditions; each compares host values
 * through the rule context and stops at the first comparison that settles the result.
 */
#include "conditions.h"

bool WriteAccessCondition(RuleContext& rules) {
    const bool accessGranted = rules.ValueIs(id::HMISTATELOCKING, kAccessCustomer) ||
                               rules.ValueIs(id::HMISTATELOCKING, kAccessService);
    return accessGranted && rules.ValueIs(id::phys_write_locking, kWriteLockingOff);
}

bool ServiceAccessCondition(RuleContext& rules) {
    return rules.ValueIs(id::HMISTATELOCKING, kAccessService) &&
           rules.ValueIs(id::phys_write_locking, kWriteLockingOff);
}

bool UnlockedAccessCondition(RuleContext& rules) {
    // Any access state but LOCKED passes, unlike WriteAccessCondition, which needs customer or
    // service access.
    return rules.ValueIsNot(id::HMISTATELOCKING, kAccessLocked) && WriteProtectionOffCondition(rules);
}

bool WriteProtectionOffCondition(RuleContext& rules) { return rules.ValueIs(id::phys_hw_write_protection, 0); }

bool LowFlowCutOffAssignedCondition(RuleContext& rules) {
    return rules.ValueIsNot(id::PROCPARAASSIGNLOWFLOW, kLowFlowAssignmentOff);
}
