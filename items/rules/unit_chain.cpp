#include "unit_chain.h"

bool ApplyUnitChain(RuleContext& rules, CDDVariable& variable, DDLong selector, std::span<const UnitEntry> table) {
    variable.putConstantUnit("");
    const CDDCommonVariant* value = rules.Read(selector);
    if (!value) return false;
    for (const UnitEntry& entry : table) {
        if (*value == CDDCommonVariant(entry.code)) {
            variable.putConstantUnit(entry.unit);
            return true;
        }
    }
    return false;
}
