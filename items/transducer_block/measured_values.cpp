// The measured density and temperature with their unit selectors and limits,
// and the vortex frequency with its unit.  Each value and limit shows the
// unit its selector currently holds.
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"

namespace rows {

// Each chain pairs a selector with its unit table. A measured value and both of its limits share
// one chain, so all three show the unit that selector currently holds.
constexpr auto DensityUnit = UnitChain<id::SYSUNITDENSITY, DensityUnitTable>;
// Temperature follows the same pattern with SYSUNITTEMPERATURE and TemperatureUnitTable.
constexpr auto TemperatureUnit = UnitChain<id::SYSUNITTEMPERATURE, TemperatureUnitTable>;

// A manufacturer limit: DYNAMIC, readable and writable in every state, "%G",
// no range and no default.
constexpr VariableRow kProcessLimit = {
    .label = nullptr,
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G"},
};

// Copies kProcessLimit and sets only label, help and unit. All four limit rows therefore share the
// template's DYNAMIC class, read-write handling and "%G" format. Because the function is
// constexpr, the rows are built at compile time. The template's label is nullptr, so each row gets
// its label only from this function.
constexpr VariableRow ProcessLimit(const char* label, const char* help, VariableRule unit) {
    VariableRow row = kProcessLimit;
    row.label = label;
    row.help = help;
    row.unit.rule = unit;
    return row;
}

// ---------------------------------------------------------------- density

constexpr VariableRow MEASVARDENSITY = {
    .label = "|en|DENSITY|de|DICHTE|fr|DENSITE|it|DENSITA'",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "7.4f",
             .editFormat = "7.4f",
             .ranges = {{Double(0.0), Double(1e21)}}},
    .unit = {.rule = DensityUnit},
    .validity = FluidSelectionCondition<fluid::kSaturatedSteam, fluid::kSuperheatedSteam, fluid::kWater,
                                        fluid::kRealGas, fluid::kCompressedAir, fluid::kNaturalGasNx19,
                                        fluid::kUserDefinedLiquid>,
};

constexpr VariableRow SYSUNITDENSITY = {
    .label = "UNIT DENSITY|de|EINHEIT DICHTE|fr|UNITE DENSITE|it|UNITA' DENSITA'",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1103),
             .maxEnumIndex = 0,
             .unitEnumerators = DensityUnitTable},
};

// Density limits take DensityUnit, so they follow SYSUNITDENSITY like MEASVARDENSITY does.
constexpr VariableRow TB_DENSITY_LO_LIM = ProcessLimit(
    "[TB_DENSITY_LO_LIM]  |de|de[TB_DENSITY_LO_LIM]",
    "[TB_DENSITY_LO_LIM]", DensityUnit);

constexpr VariableRow TB_DENSITY_HI_LIM = ProcessLimit(
    "[TB_DENSITY_HI_LIM]  |de|de[TB_DENSITY_HI_LIM]",
    "[TB_DENSITY_HI_LIM]", DensityUnit);

// ---------------------------------------------------------------- temperature

constexpr VariableRow MEASVARTEMPERATURE = {
    .label = "|en|TEMPERATURE|de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "5.1f", .editFormat = "5.1f"},
    .unit = {.rule = TemperatureUnit},
};

// The selector behind TemperatureUnit. It is editable under WriteAccessCondition, takes its
// choices from TemperatureUnitTable and defaults to 1000.
constexpr VariableRow SYSUNITTEMPERATURE = {
    .label = "UNIT TEMPERATURE"
             "|de|EINHT.TEMPERATUR"
             "|fr|UNITE TEMP."
             "|it|UNITA' TEMPERAT.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1000),
             .maxEnumIndex = 0,
             .unitEnumerators = TemperatureUnitTable},
};

// Temperature limits take TemperatureUnit, so they follow SYSUNITTEMPERATURE like
// MEASVARTEMPERATURE.
constexpr VariableRow TB_TEMPERATURE_LO_LIM = ProcessLimit(
    "[TB_TEMPERATURE_LO_LIM]  |de|de[TB_TEMPERATURE_LO_LIM]",
    "[TB_TEMPERATURE_LO_LIM]", TemperatureUnit);

constexpr VariableRow TB_TEMPERATURE_HI_LIM = ProcessLimit(
    "[TB_TEMPERATURE_HI_LIM]  |de|de[TB_TEMPERATURE_HI_LIM]",
    "[TB_TEMPERATURE_HI_LIM]", TemperatureUnit);

// ---------------------------------------------------------------- vortex frequency

constexpr VariableRow trans1_vortex_frequency_value = {
    .label = "Vortex Frequency"
             "  |de|Vortex Frequenz"
             "  |fr|Fréquence vortex"
             "  |it|Frequenza Vortex"
             "  |es|Frecuencia Vortex",
    .help = "Measured Vortex frequency, proportional to flow velocity."
            "  |de|Gemessene Vortex Frequenz, proportional zur Durchflußgeschwindigkeit."
            "  |fr|Fréquence vortex mesurée, proportionnelle à la vitesse du débit."
            "  |it|Frequenza Vortex misurata, proporzionale alla velocità di flusso."
            "  |es|Frecuencia Vortex medida, proporcional a la velocidad de flujo.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "5.2f", .editFormat = "5.2f", .defaultValue = Double(0.0)},
    .unit = {.rule = UnitChain<id::trans1_vortex_frequency_units, FrequencyUnitTable>},
};

// Read-only, unlike the density and temperature selectors, so the host cannot change the unit that
// the vortex-frequency reading shows. The default is 1077, with choices from FrequencyUnitTable.
constexpr VariableRow trans1_vortex_frequency_units = {
    .label = "UNIT FREQUENCY|de|EINHEIT FREQUENZ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1077),
             .maxEnumIndex = 0,
             .unitEnumerators = FrequencyUnitTable},
};

}  // namespace rows

// DD_VARIABLE_FROM_ROW is applied to every name in this list. Each listed name therefore needs a
// matching row in namespace rows.
#define MEASURED_VALUE_VARIABLES(X) \
    X(MEASVARDENSITY) \
    X(SYSUNITDENSITY) \
    X(TB_DENSITY_LO_LIM) \
    X(TB_DENSITY_HI_LIM) \
    X(MEASVARTEMPERATURE) \
    X(SYSUNITTEMPERATURE) \
    X(TB_TEMPERATURE_LO_LIM) \
    X(TB_TEMPERATURE_HI_LIM) \
    X(trans1_vortex_frequency_value) \
    X(trans1_vortex_frequency_units)

// Registers all ten listed rows as variables. A row defined above but left out of the list is not
// registered.
MEASURED_VALUE_VARIABLES(DD_VARIABLE_FROM_ROW)
