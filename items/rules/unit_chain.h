// A unit chain: the constant unit chosen by a unit selector's current value
// from a unit table, the first equal code winning; the empty text where no
// code matches or the host has no value.
#pragma once

#include <span>

#include "rows.h"

// Sets the constant unit to the empty text, reads the selector once and sets
// the text of the first code in the table equal to it.  Returns whether one matched.
bool ApplyUnitChain(RuleContext& rules, CDDVariable& variable, DDLong selector, std::span<const UnitEntry> table);
// The same on a selector value already read (null: none); the constant unit
// is left as it is where no code matches.
bool SetUnitOfFirstMatch(CDDVariable& variable, const CDDCommonVariant* selectorValue,
                         std::span<const UnitEntry> table);

template <DDLong selector, const auto& table>
void UnitChain(RuleContext& rules, CDDVariable& variable) {
    ApplyUnitChain(rules, variable, selector, table);
}
