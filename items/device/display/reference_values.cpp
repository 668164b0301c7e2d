// The display lines' reference values: the 0 % and 100 % values of each
// line, and one further 100 % value per line with codes of its own.  Each is
// valid while its line shows one of its codes, and carries the unit of the
// flow its line shows in percent or as a bargraph.
#include "display_line_rules.h"
#include "items/physical_block/identity/identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

using namespace line_assignment;

constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// A value in percent or as a bargraph, of a flow, an AI output, the DXC
// display value or the operating condition.
constexpr int kRelativeValues[] = {
    kVolumeFlowPercent,  kMassFlowPercent,  kCorrectedVolumeFlowPercent,  kHeatFlowPercent,
    kAi1OutPercent,      kAi2OutPercent,    kAi3OutPercent,               kAi4OutPercent,
    kVolumeFlowBargraph, kMassFlowBargraph, kCorrectedVolumeFlowBargraph, kHeatFlowBargraph,
    kAi1OutBargraph,     kAi2OutBargraph,   kAi3OutBargraph,              kAi4OutBargraph,
    kDxcDisplayValue,    kOperatingCondition,
};
// A flow in percent, heat flow included; no bargraph.
constexpr int kFlowPercentages[] = {
    kVolumeFlowPercent, kMassFlowPercent, kCorrectedVolumeFlowPercent, kHeatFlowPercent,
};
// Volume, mass or corrected volume flow in percent or as a bargraph; no heat flow.
constexpr int kFlowPercentagesAndBargraphs[] = {
    kVolumeFlowPercent,  kMassFlowPercent,  kCorrectedVolumeFlowPercent,
    kVolumeFlowBargraph, kMassFlowBargraph, kCorrectedVolumeFlowBargraph,
};

constexpr TypeRow kReferenceType = {.code = DD_TYPE_FLOAT,
                                    .displayFormat = "5.4f",
                                    .editFormat = "5.4f",
                                    .ranges = {{Double(0.0), Double(1e21)}}};

// The value's unit and validity follow the same codes on its line.
template <int line, const auto& codes>
constexpr VariableRow ReferenceValue(const char* label, const TypeRow& type = kReferenceType) {
    return {.label = label,
            .classes = kContained,
            .handling = WritableIf(WriteAccessCondition),
            .type = type,
            .unit = {.rule = DisplayLineUnitRule<line, codes>},
            .validity = LineAssignmentCondition<kLineTests<line, codes>>};
}

}  // namespace

namespace rows {

constexpr VariableRow HMI_100p_VALUE_LINE1 =
    ReferenceValue<1, kFlowPercentages>("100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%");
constexpr VariableRow HMIHUNDREDPERCENTVALMULTMAIN =
    ReferenceValue<2, kFlowPercentagesAndBargraphs>(
        "100%-VALUE|de|100%-WERT|fr|VALEUR 100%|it|VALORE 100%", identity::FloatType("7.3f", {}));
constexpr VariableRow HMI_LINE_1_VALUE_000_proc = ReferenceValue<1, kRelativeValues>(
    "0%-VALUE LINE 1|de|0%-WERT ZEILE 1|fr|VALEUR 0%|it|VALORE 0%");
constexpr VariableRow HMI_LINE_1_VALUE_100_proc = ReferenceValue<1, kRelativeValues>(
    "100%-VALUE LINE 1|de|100%-WERT ZEILE 1|fr|VALEUR 100%|it|VALORE 100%");
constexpr VariableRow HMI_LINE_2_VALUE_000_proc = ReferenceValue<2, kRelativeValues>(
    "0%-VALUE LINE 2|de|0%-WERT ZEILE 2|fr|VALEUR 0%|it|VALORE 0%");
constexpr VariableRow HMI_LINE_2_VALUE_100_proc = ReferenceValue<2, kRelativeValues>(
    "100%-VALUE LINE 2|de|100%-WERT ZEILE 2|fr|VALEUR 100%|it|VALORE 100%");

}  // namespace rows

DD_VARIABLE_FROM_ROW(HMI_100p_VALUE_LINE1)
DD_VARIABLE_FROM_ROW(HMIHUNDREDPERCENTVALMULTMAIN)
DD_VARIABLE_FROM_ROW(HMI_LINE_1_VALUE_000_proc)
DD_VARIABLE_FROM_ROW(HMI_LINE_1_VALUE_100_proc)
DD_VARIABLE_FROM_ROW(HMI_LINE_2_VALUE_000_proc)
DD_VARIABLE_FROM_ROW(HMI_LINE_2_VALUE_100_proc)
