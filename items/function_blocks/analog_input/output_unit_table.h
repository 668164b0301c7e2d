// The output unit of the analog input blocks: one row that every block's unit
// item instantiates, and the unit list it offers.
#pragma once

#include "items/rules/rows.h"

inline constexpr int kOutputUnitCount = 623;

// Code, unit symbol and help text of every entry, in the order the host shows.
extern const EnumeratorRow OutputUnitTable[kOutputUnitCount];

namespace rows {

// Always readable, writable and valid; its attributes depend on nothing.
inline constexpr VariableRow AnalogInputOutputUnit = {
    .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
    .help = "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit."
            "  |de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze."
            "  |fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite de l'étendue de mesure   supérieure."
            "  |it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore campo di misurazione."
            "  |es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final de medida, límite inferior y límite superior del rango   de medida.",
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1342),
             .maxEnumIndex = 0,
             .sharedEnumerators = OutputUnitTable},
};

}  // namespace rows
