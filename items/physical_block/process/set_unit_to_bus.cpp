// The set-unit-to-bus function: it makes the output units and scales of the
// four analog input blocks follow the device's process units.  Online the
// device does it when PB_SET_UNIT_TO_BUS is written, and the post-write method
// reads the blocks' output scales back; offline SetUnitToBusOffline's
// post-edit method derives each block's output unit from its channel.  The
// commands are in process_commands.cpp.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_patterns.h"

namespace {

constexpr int kVolumeFlowChannel = 273;
constexpr int kCustomVolumeFlowUnits[] = {57355, 57356, 57357, 57358};

constexpr int kSetUnitToBus = 1;
constexpr int kCancel = 0;

bool NoBlockMeasuresVolumeFlow(RuleContext& rules) {
    return rules.ValueIsNot(id::func1_AI_channel, kVolumeFlowChannel) &&
           rules.ValueIsNot(id::func2_AI_channel, kVolumeFlowChannel) &&
           rules.ValueIsNot(id::func3_AI_channel, kVolumeFlowChannel) &&
           rules.ValueIsNot(id::func4_AI_channel, kVolumeFlowChannel);
}

bool VolumeFlowUnitIsCustom(RuleContext& rules) {
    for (int unit : kCustomVolumeFlowUnits)
        if (rules.ValueIs(id::trans1_volume_flow_units_vn, unit)) return true;
    return false;
}

// Write access, unless some block measures volume flow while the volume-flow
// unit is a custom one.
bool SetUnitToBusWriteCondition(RuleContext& rules) {
    return WriteAccessCondition(rules) && (NoBlockMeasuresVolumeFlow(rules) || !VolumeFlowUnitIsCustom(rules));
}

// The unit an analog input block's output takes for its channel: a unit
// item's current value, or a fixed code where `unitItem` is 0.
struct ChannelUnitRow {
    int channel;
    DDLong unitItem;
    int unitCode = 0;
};

constexpr ChannelUnitRow ChannelUnitMap[] = {
    {273, id::trans1_volume_flow_units_vn},
    {277, id::trans1_mass_flow_units_vn},
    {398, id::SYSUNITSTDVOLFLOW},
    {285, id::SYSUNITTEMPERATURE},
    {116, id::SYSUNITHEATFLOW},
    {281, id::SYSUNITDENSITY},
    {118, id::SYSUNITSPECENTHALPY},
    {120, id::SYSUNITPRESSURE},
    {198, 0, 1997},
    {289, id::trans1_vortex_frequency_units},
    {89, id::SYSUNITTEMPERATURE},
    {96, 0, 57364},
    {99, 0, 1997},
};
constexpr int kUnitOfOtherChannels = 1010;

struct AnalogInputScale {
    DDLong channel;
    DDLong outUnit;
    DDLong pvLower;
    DDLong outLower;
    DDLong pvUpper;
    DDLong outUpper;
};

constexpr AnalogInputScale kAnalogInputScales[] = {
    {id::func1_AI_channel, id::func1_AI_out_unit, id::func1_AI_pv_lower_range_value,
     id::func1_AI_out_lower_range_value, id::func1_AI_pv_upper_range_value, id::func1_AI_out_upper_range_value},
    {id::func2_AI_channel, id::func2_AI_out_unit, id::func2_AI_pv_lower_range_value,
     id::func2_AI_out_lower_range_value, id::func2_AI_pv_upper_range_value, id::func2_AI_out_upper_range_value},
    {id::func3_AI_channel, id::func3_AI_out_unit, id::func3_AI_pv_lower_range_value,
     id::func3_AI_out_lower_range_value, id::func3_AI_pv_upper_range_value, id::func3_AI_out_upper_range_value},
    {id::func4_AI_channel, id::func4_AI_out_unit, id::func4_AI_pv_lower_range_value,
     id::func4_AI_out_lower_range_value, id::func4_AI_pv_upper_range_value, id::func4_AI_out_upper_range_value},
};

int UnitOfChannel(MethodRun& run, int channel) {
    for (const ChannelUnitRow& row : ChannelUnitMap) {
        if (row.channel != channel) continue;
        return row.unitItem ? GetIntValue(run, row.unitItem) : row.unitCode;
    }
    return kUnitOfOtherChannels;
}

void SetScaleFromChannel(MethodRun& run, const AnalogInputScale& block) {
    const int channel = GetIntValue(run, block.channel);
    PutIntValue(run, block.outUnit, UnitOfChannel(run, channel));
    PutFloatValue(run, block.outLower, GetFloatValue(run, block.pvLower));
    PutFloatValue(run, block.outUpper, GetFloatValue(run, block.pvUpper));
}

// The selector is a one-shot request: it is put back before any block changes.
void SetUnitsToBusOffline(MethodRun& run) {
    if (GetIntValue(run, id::SetUnitToBusOffline) != kSetUnitToBus) return;
    PutIntValue(run, id::SetUnitToBusOffline, kCancel);
    for (const AnalogInputScale& block : kAnalogInputScales) SetScaleFromChannel(run, block);
}

// The parameter first, then per block the unit-only record before the whole one.
constexpr DDLong kOutputScaleRereads[] = {
    id::read_PB_SET_UNIT_TO_BUS,   id::read_func1_AI_out_scale_2, id::read_func1_AI_out_scale,
    id::read_func2_AI_out_scale_2, id::read_func2_AI_out_scale,   id::read_func3_AI_out_scale_2,
    id::read_func3_AI_out_scale,   id::read_func4_AI_out_scale_2, id::read_func4_AI_out_scale,
};

}  // namespace

namespace rows {

constexpr EnumeratorRow kSetUnitToBusEnumeration[] = {
    {kCancel, "Cancel"},
    {kSetUnitToBus, "Set Unit to Bus"},
};

constexpr VariableRow PB_SET_UNIT_TO_BUS = {
    .label = "Set Unit to Bus",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(SetUnitToBusWriteCondition),
    .type = {.code = DD_TYPE_ENUMERATED, .size = 1, .maxEnumIndex = 1, .sharedEnumerators = kSetUnitToBusEnumeration},
    .postWrite = {.present = true, .methods = {id::PB_SET_UNIT_TO_BUS_PostWrite}},
};

constexpr MethodRow PB_SET_UNIT_TO_BUS_PostWrite = {
    .access = DD_ACCESS_ONLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "",
};

// Takes the range values of the output-scale record that the blocks' unit-only
// read commands do not keep.
constexpr VariableRow dummy_float_value = {
    .label = "",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kNoHandlingCall,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G"},
};

constexpr MethodRow meth_set_unit_to_bus = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus",
};

// Lives only in the tool's data set: it has no command.
constexpr VariableRow SetUnitToBusOffline = {
    .label = "Set Unit to Bus",
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(kCancel),
             .maxEnumIndex = 0,
             .sharedEnumerators = kSetUnitToBusEnumeration},
    .postEdit = {.present = true, .methods = {id::SetUnitToBusOfflineMeth}},
};

constexpr MethodRow SetUnitToBusOfflineMeth = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "SetUnitToBusOfflineMeth",
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(PB_SET_UNIT_TO_BUS)
DD_METHOD_FROM_ROW(PB_SET_UNIT_TO_BUS_PostWrite)
DD_VARIABLE_FROM_ROW(dummy_float_value)
DD_METHOD_FROM_ROW(meth_set_unit_to_bus)
DD_VARIABLE_FROM_ROW(SetUnitToBusOffline)
DD_METHOD_FROM_ROW(SetUnitToBusOfflineMeth)

int CDDAttributeCalculation::MethodBody_PB_SET_UNIT_TO_BUS_PostWrite(int context, CDDMethod* method, int parameter,
                                                                      bool abortFlag, IDDCalculationHost* host) {
    return RereadMethod(*this, context, method, parameter, abortFlag, host, kOutputScaleRereads);
}

int CDDAttributeCalculation::MethodBody_meth_set_unit_to_bus(int context, CDDMethod* method, int parameter,
                                                             bool abortFlag, IDDCalculationHost* host) {
    return EmptyMethodBody(*this, context, method, parameter, abortFlag, host);
}

int CDDAttributeCalculation::MethodBody_SetUnitToBusOfflineMeth(int context, CDDMethod* method, int parameter,
                                                                bool abortFlag, IDDCalculationHost* host) {
    return UnitSyncMethod(*this, context, method, parameter, abortFlag, host, SetUnitsToBusOffline);
}
