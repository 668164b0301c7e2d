/*
 * Both functions read a line's assignment item through AssignmentOf, which maps a line number to
 * that line's assignment variable. AnyLineShows handles validity: it checks each LineTest against
 * the rule context and stops at the first match. ApplyDisplayLineUnit handles units: it matches
 * the line's assignment against the codes given, looks the matching code up in kFlowUnits and
 * hands that flow's unit item and table to ApplyUnitChain.
 */
#include "display_line_rules.h"

#include "items/rules/flow_unit_tables.h"
#include "items/rules/process_unit_tables.h"

namespace {

using namespace line_assignment;

DDLong AssignmentOf(int line) { return line == 1 ? id::HMI_LINE_1_ASSIGN : id::HMI_LINE_2_ASSIGN; }

// A flow's unit item and table, the same whether the line shows the flow in
// percent or as a bargraph.  Other assignments have no unit.
struct FlowUnit {
    int code;
    DDLong unitItem;
    std::span<const UnitEntry> table;
};

// Eight rows, two per flow: the percent and bargraph codes of one flow share the same unit item
// and table. Codes missing here, such as the AI outputs, the DXC value or the operating condition,
// make FlowUnitOf return nullptr.
constexpr FlowUnit kFlowUnits[] = {
    {kVolumeFlowPercent, id::trans1_volume_flow_units_vn, VolumeFlowUnitTable},
    {kMassFlowPercent, id::trans1_mass_flow_units_vn, MassFlowUnitTable},
    {kCorrectedVolumeFlowPercent, id::SYSUNITSTDVOLFLOW, CorrectedVolumeFlowUnitTable},
    {kHeatFlowPercent, id::SYSUNITHEATFLOW, HeatFlowUnitTable},
    {kVolumeFlowBargraph, id::trans1_volume_flow_units_vn, VolumeFlowUnitTable},
    {kMassFlowBargraph, id::trans1_mass_flow_units_vn, MassFlowUnitTable},
    {kCorrectedVolumeFlowBargraph, id::SYSUNITSTDVOLFLOW, CorrectedVolumeFlowUnitTable},
    {kHeatFlowBargraph, id::SYSUNITHEATFLOW, HeatFlowUnitTable},
};

const FlowUnit* FlowUnitOf(int code) {
    for (const FlowUnit& flow : kFlowUnits)
        if (flow.code == code) return &flow;
    return nullptr;
}

}  // namespace

// An empty span of tests returns false, so a value with no tests is never valid.
bool AnyLineShows(RuleContext& rules, std::span<const LineTest> tests) {
    for (const LineTest& test : tests)
        if (rules.ValueIs(AssignmentOf(test.line), test.code)) return true;
    return false;
}

void ApplyDisplayLineUnit(RuleContext& rules, CDDVariable& variable, int line, std::span<const int> codes) {
    variable.putConstantUnit("");
    const CDDCommonVariant* assignment = rules.Read(AssignmentOf(line));
    if (!assignment) return;
    for (int code : codes) {
        if (*assignment == CDDCommonVariant(code)) {
            if (const FlowUnit* flow = FlowUnitOf(code)) ApplyUnitChain(rules, variable, flow->unitItem, flow->table);
            return;
        }
    }
}
