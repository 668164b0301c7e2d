// The flow computer's operating pressure, the heat flow, specific enthalpy
// and saturation pressure it computes, and the unit selectors of pressure,
// heat flow and specific enthalpy.  Which values are valid depends on the
// selected fluid.
#include "identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

using identity::FloatType;
using identity::UnitSelectorType;
using namespace fluid;

// Shared by the operating pressure and the computed saturation pressure, so one choice in
// SYSUNITPRESSURE sets the unit of both.
constexpr UnitRow kPressureUnit = {.rule = UnitChain<id::SYSUNITPRESSURE, PressureUnitTable>};

}  // namespace

namespace rows {

// Valid for five of the nine fluids. Saturated steam is not one of them; for it the computed
// saturation pressure below is valid instead. User-defined liquid, gas volume and liquid volume
// leave neither value valid. The range runs from 0 to 1e21.
constexpr VariableRow PROCPARAOPNPRESSURE = {
    .label = "|en|OPERATN.PRESSURE|de|BETRIEBSDRUCK|fr|PRESSION SERVICE|it|PRESSIONE OPERAT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{.min = Double(0.0), .max = Double(1e21)}},
             .defaultValue = Double(0.0)},
    .unit = kPressureUnit,
    .validity = FluidSelectionCondition<kNaturalGasNx19, kRealGas, kCompressedAir, kSuperheatedSteam, kWater>,
};

// Unlike the values whose unit it sets, this row has no validity rule.
constexpr VariableRow SYSUNITPRESSURE = {
    .label = "|en|UNIT PRESSURE|de|EINHEIT DRUCK|fr|UNITE PRESSION|it|UNITA' PRESSIONE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = UnitSelectorType(PressureUnitTable, 34560),
};

// Dynamic, like the enthalpy below, and valid for the same three fluids: saturated steam,
// superheated steam and water.
constexpr VariableRow MEASVARHEATFLOW = {
    .label = "|en|HEAT FLOW|de|WÄRMEFLUSS|fr|DEBIT DE CHALEUR|it|PORTATA CALORE",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = FloatType("7.4f"),
    .unit = {.rule = UnitChain<id::SYSUNITHEATFLOW, HeatFlowUnitTable>},
    .validity = FluidSelectionCondition<kSaturatedSteam, kSuperheatedSteam, kWater>,
};

// Its choice sets the unit of MEASVARHEATFLOW through HeatFlowUnitTable.
constexpr VariableRow SYSUNITHEATFLOW = {
    .label = "|en|UNIT HEAT FLOW|de|EINHT WÄRMEFLUSS|fr|UNIT.DEBIT CHAL.|it|UNIT.PORT.CALORE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = UnitSelectorType(HeatFlowUnitTable, 1190),
};

constexpr VariableRow MEASVARSPECENTHALPY = {
    .label = "|en|SPEC. ENTHALPY|de|SPEZ. ENTHALPIE|fr|ENTHALPIE SPEC.|it|ENTALPIA SPECIF.",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = FloatType("7.4f"),
    .unit = {.rule = UnitChain<id::SYSUNITSPECENTHALPY, SpecificEnthalpyUnitTable>},
    .validity = FluidSelectionCondition<kSuperheatedSteam, kSaturatedSteam, kWater>,
};

// Its choice sets the unit of MEASVARSPECENTHALPY through SpecificEnthalpyUnitTable.
constexpr VariableRow SYSUNITSPECENTHALPY = {
    .label = "|en|UNIT SPEC. ENTH.|de|EINHT SPEZ.ENTH.|fr|UNIT.ENTH. SPEC.|it|UNITA'SPEC.ENTAL",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = UnitSelectorType(SpecificEnthalpyUnitTable, 1208),
};

// Contained rather than dynamic like heat flow and enthalpy. It is valid only for saturated steam,
// the one fluid of those three for which the operating pressure is not valid.
constexpr VariableRow MEASVARCALCSATPRESS = {
    .label = "|en|CALC. SAT.PRESS|de|BER. P SAT.|fr|PRESS. SAT. CALC|it|CALC.PRESS. SAT.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = FloatType("7.4f"),
    .unit = kPressureUnit,
    .validity = FluidSelectionCondition<kSaturatedSteam>,
};

}  // namespace rows

// Each row above becomes its item through this macro.
DD_VARIABLE_FROM_ROW(PROCPARAOPNPRESSURE)
DD_VARIABLE_FROM_ROW(SYSUNITPRESSURE)
DD_VARIABLE_FROM_ROW(MEASVARHEATFLOW)
DD_VARIABLE_FROM_ROW(SYSUNITHEATFLOW)
DD_VARIABLE_FROM_ROW(MEASVARSPECENTHALPY)
DD_VARIABLE_FROM_ROW(SYSUNITSPECENTHALPY)
DD_VARIABLE_FROM_ROW(MEASVARCALCSATPRESS)
