// The vortex sensor's parameters: K-factor and its compensation, meter body,
// calibration diameter, temperature coefficient, amplification and the two
// filter frequencies.  The calibration diameter is a service parameter; the
// filters are always writable but valid only at service access for liquids.
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"
#include "settings_types.h"

namespace {

// Service access (the state read first, write locking only then), and then
// one of the liquid fluids, compared in this order.
bool LiquidFilterCondition(RuleContext& rules) {
    // Without service access the result is false whatever fluid is chosen. With it, only the three
    // listed liquid fluids pass, so gases never make the filters valid.
    return ServiceAccessCondition(rules) &&
           FluidSelectionCondition<fluid::kWater, fluid::kUserDefinedLiquid, fluid::kLiquidVolume>(rules);
}

// Both filter rows share this one unit row, built from trans1_vortex_frequency_units and
// FrequencyUnitTable. A change here moves the unit of both filters together.
constexpr UnitRow kFrequencyUnit = {.rule = UnitChain<id::trans1_vortex_frequency_units, FrequencyUnitTable>};

}  // namespace

namespace rows {

// The unit is the fixed P/L. Values run from 0 to 1000 with a default of 1, shown and edited with
// six decimals.
constexpr VariableRow SENSVORTEXPARACALFACTOR = {
    .label = "K-FACTOR|de|K-FAKTOR|fr|FACTEUR K|it|K-FACTOR",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "7.6f",
             .editFormat = "7.6f",
             .ranges = {{Double(0.0), Double(1000.0)}},
             .defaultValue = Double(1.0)},
    .unit = {.constant = "P/L"},
};

// Built with FloatType and given no range. It has the same six-decimal format as the K-factor but,
// unlike it, has no unit.
constexpr VariableRow VS_K_FACTOR_COMPENS = {
    .label = "K-FACTOR COMPENS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::FloatType("7.6f"),
};

// The only integer default among the sensor parameters.
constexpr VariableRow SENSVORTEXPARASENSORBODYTYPE = {
    .label = "METER BODY MB|de|GRUNDKÖRPER MB|fr|MATIERE CORPS|it|CORPO MISURAT.MB",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::FloatType("3.0f", Int(25)),
};

// Writing and validity both need service access, so without it the diameter is neither writable
// nor valid. Its unit is built from trans1_nominal_size_units and NominalSizeUnitTable.
constexpr VariableRow SENSVORTEXPARACALIBDIAMETER = {
    .label = "DIA. CALIBR. DC|de|DURCHM.KALI DC|fr|DIA. CALIBR. DC|it|DIA. CALIBR. DC",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(ServiceAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.2f",
             .editFormat = "5.2f",
             .ranges = {{Double(0.0), Double(1e21)}},
             .defaultValue = Double(0.0)},
    .unit = {.rule = UnitChain<id::trans1_nominal_size_units, NominalSizeUnitTable>},
    .validity = ServiceAccessCondition,
};

// The default 4.88 is in units of e-5/K. The range has a lower bound of 0 and an upper bound of
// 1e21.
constexpr VariableRow SENSVORTEXPARAMATERIALTEMPCOEFF = {
    .label = "T-COEFF.SENSOR|de|T-KOEFF.SENSOR|fr|COEFF. T|it|T-COEFF.SENSOR",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{Double(0.0), Double(1e21)}},
             .defaultValue = Double(4.88)},
    .unit = {.constant = "e-5/K"},
};

// Whole steps from 1 to 5 (format 2.0f), with a default of 3 and no unit.
constexpr VariableRow SENSVORTEXPARAAMPLIFICATION = {
    .label = "AMPLIFICATION|de|VERSTAERKUNG|fr|AMPLIFICATION|it|AMPLIFICATION",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "2.0f",
             .editFormat = "2.0f",
             .ranges = {{Double(1.0), Double(5.0)}},
             .defaultValue = Double(3.0)},
};

// kReadWrite does not depend on any access condition, while validity follows
// LiquidFilterCondition. The range is 1 to 5000, with a default of 428 in the shared frequency
// unit.
constexpr VariableRow SENSVORTEXPARAFILTERLOWPASSVALFREQ = {
    .label = "LOWPASS FILTER|de|TIEFPASS FILTER|fr|FILTRE PASSE BAS|it|FILTRO PASSA BAS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.1f",
             .editFormat = "5.1f",
             .ranges = {{Double(1.0), Double(5000.0)}},
             .defaultValue = Double(428.0)},
    .unit = kFrequencyUnit,
    .validity = LiquidFilterCondition,
};

// Two blanks between PASSE and HAUT.
constexpr VariableRow SENSVORTEXPARAFILTERHIGHPASSVALFREQ = {
    .label = "HIGHPASS FILTER|de|HOCHPASSFILTER|fr|FIL. PASSE  HAUT|it|FILTRO PASSA ALT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "7.3f",
             .editFormat = "7.3f",
             .ranges = {{Double(0.0), Double(220.0)}},
             .defaultValue = Double(9.8)},
    .unit = kFrequencyUnit,
    .validity = LiquidFilterCondition,
};

}  // namespace rows

// DD_VARIABLE_FROM_ROW turns each row above into its variable item.
DD_VARIABLE_FROM_ROW(SENSVORTEXPARACALFACTOR)
DD_VARIABLE_FROM_ROW(VS_K_FACTOR_COMPENS)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARASENSORBODYTYPE)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARACALIBDIAMETER)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARAMATERIALTEMPCOEFF)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARAAMPLIFICATION)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARAFILTERLOWPASSVALFREQ)
DD_VARIABLE_FROM_ROW(SENSVORTEXPARAFILTERHIGHPASSVALFREQ)
