// The fluid's reference state and the composition of natural gas.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

using namespace fluid;

// Reference pressure and temperature apply to these fluids.
constexpr Condition ReferenceStateFluidCondition =
    FluidSelectionCondition<kWater, kRealGas, kNaturalGasNx19, kCompressedAir>;

}  // namespace

namespace rows {

// Fixed reference density, writable when WriteAccessCondition holds. Its range sets only a
// minimum, 0.037, which is also the default, so the default is the smallest value the row accepts.
// It carries no validity entry, unlike the reference pressure and temperature rows that follow.
// The unit follows SYSUNITDENSITY through DensityUnitTable.
constexpr VariableRow PROCPARAFIXREFDENSITY = {
    .label = "|en|REF.DENSITY|de|REFERENZDICHTE|fr|DENSITE DE REF.|it|DENSITA' RIFERIM",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{.min = Double(0.037)}},
             .defaultValue = Double(0.037)},
    .unit = {.rule = UnitChain<id::SYSUNITDENSITY, DensityUnitTable>},
};

// The minimum lies just below the default.
constexpr VariableRow PROCPARAREFPRESSURE = {
    .label = "|en|REF. PRESSURE|de|REFERENZDRUCK|fr|PRESSION DE REF.|it|PRESSIONE RIFER.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{.min = Double(0.000099999), .max = Double(1e21)}},
             .defaultValue = Double(0.0001)},
    .unit = {.rule = UnitChain<id::SYSUNITPRESSURE, PressureUnitTable>},
    .validity = ReferenceStateFluidCondition,
};

// Reference temperature, shown with one decimal where the other reference rows show four. Its
// range runs from -1e21 to 1e21, so only values beyond those bounds fall outside it, and the
// default 0.0 lies inside. It uses the same fluid set as the reference pressure and takes its unit
// from SYSUNITTEMPERATURE.
constexpr VariableRow PROCPARAREFERENCETEMP = {
    .label = "|en|REF. TEMPERATURE|de|REFERENZTEMP.|fr|TEMP. DE REF.|it|TEMPERAT. RIFER.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.1f",
             .editFormat = "5.1f",
             .ranges = {{.min = Double(-1e21), .max = Double(1e21)}},
             .defaultValue = Double(0.0)},
    .unit = {.rule = UnitChain<id::SYSUNITTEMPERATURE, TemperatureUnitTable>},
    .validity = ReferenceStateFluidCondition,
};

// No default and no unit call at all.
constexpr VariableRow PROCPARAREFZFACTOR = {
    .label = "|en|REF. Z-FACTOR|de|REF. Z-FAKTOR|fr|FACT. Z DE REF.|it|FATTORE Z RIFER.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "5.4f", .editFormat = "5.4f"},
    .validity = FluidSelectionCondition<kRealGas>,
};

// Nitrogen share of the gas, valid only for kNaturalGasNx19 and limited to 0 to 15. The unit is
// the fixed text % rather than a unit chain, so it follows no system unit setting. The row gives
// no default value.
constexpr VariableRow PROCPARAMOLPERCENTN2 = {
    .label = "|en|MOL-% N2|de|MOL-% N2|fr|MOL-% N2|it|MOL-% N2",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{.min = Double(0.0), .max = Double(15.0)}}},
    .unit = {.constant = "|en|%"},
    .validity = FluidSelectionCondition<kNaturalGasNx19>,
};

// Carbon dioxide share, built like the nitrogen row: the same 0 to 15 range, fixed % unit and
// natural-gas-only validity. The two rows differ only in their label.
constexpr VariableRow PROCPARAMOLPERCENTCO2 = {
    .label = "|en|MOL-% CO2|de|MOL-% CO2|fr|MOL-% CO2|it|MOL-% CO2",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{.min = Double(0.0), .max = Double(15.0)}}},
    .unit = {.constant = "|en|%"},
    .validity = FluidSelectionCondition<kNaturalGasNx19>,
};

}  // namespace rows

// Each macro names a row by its name in namespace rows, so renaming a row means renaming it here
// as well.
DD_VARIABLE_FROM_ROW(PROCPARAFIXREFDENSITY)
DD_VARIABLE_FROM_ROW(PROCPARAREFPRESSURE)
DD_VARIABLE_FROM_ROW(PROCPARAREFERENCETEMP)
DD_VARIABLE_FROM_ROW(PROCPARAREFZFACTOR)
DD_VARIABLE_FROM_ROW(PROCPARAMOLPERCENTN2)
DD_VARIABLE_FROM_ROW(PROCPARAMOLPERCENTCO2)
