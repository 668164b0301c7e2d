/*
 * Sets a variable's constant unit from a flow-assignment selector by mapping the selector's value
 * to the assigned flow's unit item and table.
 */
#include "flow_unit_tables.h"

namespace {

// The unit item and table of an assigned flow.
struct FlowUnitChain {
    int assignment;
    DDLong unitItem;
    std::span<const UnitEntry> table;
};

constexpr FlowUnitChain kFlowUnitChains[] = {
    {flow_assignment::kMassFlow, id::trans1_mass_flow_units_vn, MassFlowUnitTable},
    {flow_assignment::kVolumeFlow, id::trans1_volume_flow_units_vn, VolumeFlowUnitTable},
    {flow_assignment::kCorrectedVolumeFlow, id::SYSUNITSTDVOLFLOW, CorrectedVolumeFlowUnitTable},
};

}  // namespace

void ApplyFlowAssignmentUnit(RuleContext& rules, CDDVariable& variable, DDLong selector) {
    // Setting the empty unit first means a failed read or an unmatched assignment leaves the unit
    // empty.
    variable.putConstantUnit("");
    const CDDCommonVariant* assignment = rules.Read(selector);
    if (!assignment) return;
    if (*assignment == CDDCommonVariant(flow_assignment::kOff)) {
        // OFF gets one blank, distinct from that empty text.
        variable.putConstantUnit(" ");
        return;
    }
    for (const FlowUnitChain& chain : kFlowUnitChains) {
        if (*assignment == CDDCommonVariant(chain.assignment)) {
            ApplyUnitChain(rules, variable, chain.unitItem, chain.table);
            return;
        }
    }
}
