// Five process values of the flow computer, each valid only for the fluids
// it applies to.  The temperatures and the density follow their unit items
// through the chain texts of the process unit tables, which differ from the
// unit items' own enumerator texts for some codes.  The commands are in
// process_commands.cpp.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace rows {

constexpr VariableRow PROCPARAERRORTEMPERATURE = {
    .label = "|en|ERROR->TEMPRTRE.|de|FEHLER->TEMPRTR.|fr|ERR.->TEMPERAT.|it|ERRORE->TEMPERAT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.1f",
             .editFormat = "5.1f",
             .ranges = {{Double(-1e21), Double(1e21)}},
             .defaultValue = Double(293.1)},
    .unit = {.rule = UnitChain<id::SYSUNITTEMPERATURE, TemperatureUnitTable>},
};

constexpr VariableRow PROCPARADENSITYVALUE = {
    .label = "|en|DENSITY VALUE|de|DICHTE WERT|fr|VALEUR DENSITE|it|VALORE DENSITA'",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "7.4f",
             .editFormat = "7.4f",
             .ranges = {{Double(0), Double(1e21)}}},
    .unit = {.rule = UnitChain<id::SYSUNITDENSITY, DensityUnitTable>},
    .validity = FluidSelectionCondition<fluid::kUserDefinedLiquid>,
};

// A measured value: read only, no unit.
constexpr VariableRow MEASVARZFACTOR = {
    .label = "|en|Z FACTOR|de|Z-FAKTOR|fr|FACTEUR Z|it|FATTORE Z",
    .classes = {DD_CLASS_DYNAMIC},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "6.4f", .editFormat = "6.4f"},
    .validity = FluidSelectionCondition<fluid::kCompressedAir, fluid::kNaturalGasNx19>,
};

constexpr VariableRow PROCPARATEMPVALUE = {
    .label = "|en|TEMPERATUREVALUE|de|TEMPERATUR WERT|fr|VALEUR TEMPERAT.|it|VALORE TEMPERAT.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.1f",
             .editFormat = "5.1f",
             .ranges = {{Double(-1e21), Double(1e21)}}},
    .unit = {.rule = UnitChain<id::SYSUNITTEMPERATURE, TemperatureUnitTable>},
    .validity = FluidSelectionCondition<fluid::kUserDefinedLiquid>,
};

constexpr VariableRow PROCPARASPECIFICGRAVITY = {
    .label = "|en|SPEC. GRAVITY|de|SPEZ. DICHTE|fr|DENSITE|it|PESO SPECIFICO",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{Double(0.554), Double(0.75)}}},
    .validity = FluidSelectionCondition<fluid::kNaturalGasNx19>,
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(PROCPARAERRORTEMPERATURE)
DD_VARIABLE_FROM_ROW(PROCPARADENSITYVALUE)
DD_VARIABLE_FROM_ROW(MEASVARZFACTOR)
DD_VARIABLE_FROM_ROW(PROCPARATEMPVALUE)
DD_VARIABLE_FROM_ROW(PROCPARASPECIFICGRAVITY)
