// The rules and method bodies of the analog input block template, each one
// function that every instance uses with its own items.
#pragma once

#include "analog_input_block.h"
#include "items/rules/status_limit.h"

// A limit's display format: general notation for a value beyond +-999999999,
// fixed-point otherwise, with as many digits as the block's decimal point
// asks (0-7).  The limit's own value is read once when it is above the upper
// bound and twice otherwise; the decimal point once.
void ApplyLimitDisplayFormat(RuleContext& rules, CDDVariable& limit, DDLong decimalPoint);

template <DDLong decimalPoint>
void LimitDisplayFormatRule(RuleContext& rules, CDDVariable& limit) {
    ApplyLimitDisplayFormat(rules, limit, decimalPoint);
}

// The fail-safe value is used while the fail-safe type is 0 (default value).
template <DDLong failSafeType>
bool FailSafeValueUsedCondition(RuleContext& rules) {
    return rules.ValueIs(failSafeType, 0);
}

// Checks the alarm hysteresis against the band between the alarm limits and
// replaces a negative or too wide one by 5 % of the band, with a message.
int AlarmHysteresisCheck(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                         bool abortFlag, IDDCalculationHost* host, const AnalogInputBlock& block);

// Clears the simulated limit of a good simulated status, and in MAN the
// output limit of a good output status.
int StatusLimitReset(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                     bool abortFlag, IDDCalculationHost* host, const AnalogInputBlock& block);

// Fetches the output unit and decimal point again after a read of the output.
int RereadOutputUnit(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                     bool abortFlag, IDDCalculationHost* host, const AnalogInputBlock& block);
