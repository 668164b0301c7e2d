/*
 * Sets a variable's constant unit from the first table code equal to a selector's value.
 */
#include "unit_chain.h"

bool ApplyUnitChain(RuleContext& rules, CDDVariable& variable, DDLong selector, std::span<const UnitEntry> table) {
    // Cleared first, so an unread selector or an unknown code leaves no earlier unit behind.
    variable.putConstantUnit("");
    return SetUnitOfFirstMatch(variable, rules.Read(selector), table);
}

bool SetUnitOfFirstMatch(CDDVariable& variable, const CDDCommonVariant* selectorValue,
                         std::span<const UnitEntry> table) {
    if (!selectorValue) return false;
    for (const UnitEntry& entry : table) {
        if (*selectorValue == CDDCommonVariant(entry.code)) {
            variable.putConstantUnit(entry.unit.ToText());
            return true;
        }
    }
    return false;
}
