// The profile volume flow with its status quality and limit, its unit
// selector and limits, the vortex frequency with its limits, and the three
// unit relations of the block.  Every attribute is constant.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"
#include "items/rules/status_enumerations.h"

namespace rows {

// Pairs the nominal-size units item with the single item in .reread. Like the two relations below,
// it is a constexpr row that a DD_UNIT_FROM_ROW call at the end of the file takes by name, so
// renaming a row means renaming its macro call too.
constexpr UnitRelationRow unitrelation_trans1_nominal_size = {
    .unit = id::trans1_nominal_size_units,
    .reread = {id::trans1_nominal_size},
};

// Lists the measured volume flow value and both volume flow limits against the volume flow
// selector, so all three items defined below appear in one .reread list.
constexpr UnitRelationRow unitrelation_trans1_volume_flow_units = {
    .unit = id::trans1_volume_flow_units,
    .reread = {id::trans1_volume_flow_value, id::trans1_volume_flow_lower_limit, id::trans1_volume_flow_upper_limit},
};

// Its .reread holds only the frequency item. trans1_vortex_frequency_lower_limit and
// trans1_vortex_frequency_upper_limit are in none of the three relation rows.
constexpr UnitRelationRow unitrelation_trans1_vortex_frequency = {
    .unit = id::trans1_vortex_frequency_units,
    .reread = {id::trans1_vortex_frequency},
};

// A profile float: "%G", no range, read only; the values DYNAMIC, the limits CLASS_11.
constexpr VariableRow kProfileValue = {
    .label = nullptr,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G"},
};
// Template for the four profile limits. It matches kProfileValue field for field except the first
// class, so a change to handling or formats has to be made in both templates to keep values and
// limits alike.
constexpr VariableRow kProfileLimit = {
    .label = nullptr,
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G"},
};

// Builds a row at compile time from one of the two templates. The template is taken by value, so
// kProfileValue and kProfileLimit stay untouched, and every call returns a separate row with its
// own label, help and default.
constexpr VariableRow ProfileFloat(VariableRow row, const char* label, const char* help, Literal defaultValue = {}) {
    // Only label, help and the type default are overwritten. Classes, handling, the float code and
    // the "%G" formats all come from the template passed in.
    row.label = label;
    row.help = help;
    // Always assigned, even when the caller passes no default. In that case the value-initialized
    // Literal{} from the parameter list is stored, as happens for the two vortex frequency limits.
    row.type.defaultValue = defaultValue;
    return row;
}

// Shared by the quality and limit rows below, which describe the same status byte. In this text
// each language after the English starts with two spaces and a |xx| tag. Adjacent literals join
// into one string at compile time, so dropping a separator would run two languages together.
constexpr const char* kStatusHelp = "Contains the following states of quality: Good, Uncertain, Bad."
                                    "  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht."
                                    "  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais."
                                    "  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto."
                                    "  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo.";
// Used by both lower-limit rows, the volume flow one and the vortex frequency one, so editing it
// relabels both. The same holds for the three texts that follow.
constexpr const char* kLowerValueLabel = "Lower Value Min"
                                         "  |de|Anfangswert Min"
                                         "  |fr|Valeur initiale min."
                                         "  |it|Valore iniziale min"
                                         "  |es|Valor inicial mín. ";
constexpr const char* kLowerValueHelp = "Defines the minimum usable value for the measuring range (sensor)."
                                        "  |de|Bestimmt den min. nutzbaren Wert für den Meßbereich (Sensor)."
                                        "  |fr|Définit la valeur min. utilisable pour l'étendue de mesure (capteur)."
                                        "  |it|Determina il valore minimo utilizzabile per il campo di misura (trasduttore)."
                                        "  |es|Define el valor mínimo utilizable para el rango de medida (sensor)";
constexpr const char* kUpperValueLabel = "Upper Value Max"
                                         "  |de|Endwert Max"
                                         "  |fr|Valeur finale max."
                                         "  |it|Valore finale max"
                                         "  |es|Valor final máx";
constexpr const char* kUpperValueHelp = "Defines the maximum usable value for the measuring range (sensor)."
                                        "  |de|Bestimmt den max. nutzbaren Wert für den Meßbereich (Sensor)."
                                        "  |fr|Définit la valeur max. utilisable pour l'étendue de mesure (capteur)."
                                        "  |it|Determina il valore massimo utilizzabile per il campo di misura.   (trasduttore)."
                                        "  |es|Determina el máximo valor utilizable para el rango de medida (sensor).";

// The measured flow value, built from the DYNAMIC template with no default.
// read_trans1_volume_flow reads it as the first item at index 17, ahead of the two status items.
constexpr VariableRow trans1_volume_flow_value = ProfileFloat(
    kProfileValue,
    "Measured Value"
    "  |de|Meßwert"
    "  |fr|Valeur de mesure"
    "  |it|Valore di misura"
    "  |es|Valor medido",
    "The measured, corrected and trimmed value at the transmitter output.   The measured value is processed further in the function block."
    "  |de|Der gemessene, korrigierte und abgeglichene Wert am Ausgang des Meßumformers.   Der Meßwert wird im Funktionsblock weiterverarbeitet."
    "  |fr|La valeur mesurée, corrigée et compensée à la sortie du transmetteur.   La valeur de mesure est traitée dans le bloc fonctionnel."
    "  |it|Valore di misura, corretto e adeguato all'uscita del trasduttore.   Il valore di misura viene elaborato ulteriormente nel blocco funzionale."
    "  |es|El valor medido, corregido y calibrado a la salida del transductor   de medida. El valor medido se continúa procesando en el bloque de función.");

// Quality half of the status byte, which read_trans1_volume_flow fills through kQualityMask. It is
// the only one of the two status rows with a default, Int(0), and its maxEnumIndex of 0 differs
// from the limit row's 3.
constexpr VariableRow trans1_volume_flow_status_quality = {
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .help = kStatusHelp,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .sharedEnumerators = QualityEnumeration},
};

// Limit half of the same status byte, filled through kLimitMask. Unlike the quality row, it sets
// no .defaultValue.
constexpr VariableRow trans1_volume_flow_status_limit = {
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .help = kStatusHelp,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED, .size = 1, .maxEnumIndex = 3, .sharedEnumerators = LimitEnumeration},
};

// The only writable row in this file and the only one without DD_CLASS_DYNAMIC;
// write_trans1_volume_flow_units writes it at index 18. It is a two-byte enumeration whose
// default, 1349, is the code the list labels m³/h. The list holds twenty codes from 1347 to 1370
// that are not consecutive, and a code outside them has no enumerator text here.
constexpr VariableRow trans1_volume_flow_units = {
    .label = "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
    .help = kEngineeringUnitHelp,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1349),
             .maxEnumIndex = 0,
             .enumerators = {
                 {1347, "m³/s", "Cubic meter per second"
                                "  |de|Kubikmeter pro Sekunde"
                                "  |fr|Mètres cube par seconde"
                                "  |it|Metri cubi al secondo"
                                "  |es|Metros cúbicos por segundo"},
                 {1348, "m³/min", "Cubic meter per minute"
                                  "  |de|Kubikmeter pro Minute"
                                  "  |fr|Mètres cube par minute"
                                  "  |it|Metri cubi al minuto"
                                  "  |es|Metros cúbicos por minuto"},
                 {1349, "m³/h", "Cubic meter per hour"
                                "  |de|Kubikmeter pro Stunde"
                                "  |fr|Mètres cube par heure"
                                "  |it|Metri cubi all'ora"
                                "  |es|Metros cúbicos por hora"},
                 {1350, "m³/d", "Cubic meter per day"
                                "  |de|Kubikmeter pro Tag"
                                "  |fr|Mètres cube par jour"
                                "  |it|Metri cubi al giorno"
                                "  |es|Metros cúbicos por día"},
                 {1351, "l/s", "Liter per second"
                               "  |de|Liter pro Sekunde"
                               "  |fr|Litres par seconde"
                               "  |it|Litri al secondo"
                               "  |es|Litros por segundo"},
                 {1352, "l/min", "Liter per minute"
                                 "  |de|Liter pro Minute"
                                 "  |fr|Litres par minute"
                                 "  |it|Litri al minuto"
                                 "  |es|Litros por minuto"},
                 {1353, "l/h", "Liter per hour"
                               "  |de|Liter pro Stunde"
                               "  |fr|Litres par heure"
                               "  |it|Litri all'ora"
                               "  |es|Litros por hora"},
                 {1355, "Ml/d", "Megaliter per day"
                                "  |de|Megaliter pro Tag"
                                "  |fr|Mégalitres par jour"
                                "  |it|Megalitri al giorno"
                                "  |es|Megalitros por día"},
                 {1356, "CFS", "Cubic feet per second"
                               "  |de|Kubikfuss pro Sekunde"
                               "  |fr|Pieds cube par seconde"
                               "  |it|Piedi cubi al secondo"
                               "   |es|Pies cúbicos por segundo"},
                 {1357, "CFM", "Cubic feet per minute"
                               "  |de|Kubikfuss pro Minute"
                               "  |fr|Pieds cube par minute"
                               "  |it|Piedi cubi al minuto"
                               "  |es|Pies cúbicos por minuto"},
                 {1358, "CFH", "Cubic feet per hour"
                               "  |de|Kubikfuss pro Stunde"
                               "  |fr|Pieds cube par heure"
                               "  |it|Piedi cubi all'ora"
                               "  |es|Pies cúbicos por hora"},
                 {1359, "ft³/d", "Cubic feet per day"
                                 "  |de|Kubikfuss pro Tag"
                                 "  |fr|Pieds cube par jour"
                                 "  |it|Piedi cubi al giorno"
                                 "  |es|Pies cúbicos por día"},
                 {1362, "gal/s", "US gallon per second"
                                 "  |de|US Gallonen pro Sekunde"
                                 "  |fr|Gallons US par seconde"
                                 "  |it|Gallone USA al secondo"
                                 "  |es|Galones US por segundo"},
                 {1363, "GPM", "US gallon per minute"
                               "  |de|US Gallonen pro Minute"
                               "  |fr|Gallons US par minute"
                               "  |it|Gallone USA al minuto"
                               "  |es|Galones US por minuto"},
                 {1364, "gal/h", "US gallon per hour"
                                 "  |de|US Gallonen pro Stunde"
                                 "  |fr|Gallons US par heure"
                                 "  |it|Gallone USA all'ora"
                                 "  |es|Galones US por hora"},
                 {1366, "Mgal/d", "Mega US gallon per day"
                                  "  |de|Mega-US-Gallonen pro Tag"
                                  "  |fr|Mégagallons US par jour"
                                  "  |it|Megagallone USA al giorno"
                                  "  |es|Megagalones US por día"},
                 {1367, "ImpGal/s", "Imperial gallon per second"
                                    "  |de|Imperiale Gallonen pro Sekunde"
                                    "  |fr|Gallons imprériaux par seconde"
                                    "  |it|Gallone imperiale al secondo"
                                    "  |es|Galones imperiales/segundo"},
                 {1368, "ImpGal/min", "Imperial gallon per minute"
                                      "  |de|Imperiale Gallonen pro Minute"
                                      "  |fr|Gallons imprériaux par minute"
                                      "  |it|Gallone imperiale al minuto"
                                      "  |es|Galones imperiales/minuto"},
                 {1369, "ImpGal/h", "Imperial gallon per hour"
                                    "  |de|Imperiale Gallonen pro Stunde"
                                    "  |fr|Gallons imprériaux par heure"
                                    "  |it|Gallone imperiale all'ora"
                                    "  |es|Galones imperiales/hora"},
                 {1370, "ImpGal/d", "Imperial gallon per day"
                                    "  |de|Imperiale Gallonen pro Tag"
                                    "  |fr|Gallons imprériaux par jour"
                                    "  |it|Gallone imperiale al giorno"
                                    "  |es|Galones imperiales/día"}}},
};

// The two limits are symmetric about zero, with defaults of -26397.9 and 26397.9. The upper limit
// is also read at run time by the low-flow cut-off calculation, which divides it by 500 for the
// cut-off default and by 5 for its maximum. With 26397.9 held, that gives 52.7958 and 5279.58.
constexpr VariableRow trans1_volume_flow_lower_limit =
    ProfileFloat(kProfileLimit, kLowerValueLabel, kLowerValueHelp, Double(-26397.9));
constexpr VariableRow trans1_volume_flow_upper_limit =
    ProfileFloat(kProfileLimit, kUpperValueLabel, kUpperValueHelp, Double(26397.9));

// Frequency value built from the DYNAMIC template, with no default passed.
constexpr VariableRow trans1_vortex_frequency = ProfileFloat(
    kProfileValue,
    "Vortex Frequency"
    "  |de|Vortex Frequenz"
    "  |fr|Fréquence vortex"
    "  |it|Frequenza Vortex"
    "  |es|Frecuencia Vortex",
    "Measured Vortex frequency, proportional to flow velocity."
    "  |de|Gemessene Vortex Frequenz, proportional zur Durchflußgeschwindigkeit."
    "  |fr|Fréquence vortex mesurée, proportionnelle à la vitesse du débit."
    "  |it|Frequenza Vortex misurata, proporzionale alla velocità di flusso."
    "  |es|Frecuencia Vortex medida, proporcional a la velocidad de flujo.");

// Neither frequency limit passes a default, so ProfileFloat stores Literal{} in each. They share
// their label and help texts with the volume flow limits.
constexpr VariableRow trans1_vortex_frequency_lower_limit = ProfileFloat(kProfileLimit, kLowerValueLabel, kLowerValueHelp);
constexpr VariableRow trans1_vortex_frequency_upper_limit = ProfileFloat(kProfileLimit, kUpperValueLabel, kUpperValueHelp);

}  // namespace rows

// Each call names one relation row from namespace rows, and the three calls match the three
// UnitRelationRow definitions above one for one. The nine variable rows are then listed once in
// PROFILE_VARIABLES and expanded with DD_VARIABLE_FROM_ROW, so a new profile row has to be defined
// above and also added to that list.
DD_UNIT_FROM_ROW(unitrelation_trans1_nominal_size)
DD_UNIT_FROM_ROW(unitrelation_trans1_volume_flow_units)
DD_UNIT_FROM_ROW(unitrelation_trans1_vortex_frequency)

#define PROFILE_VARIABLES(X) \
    X(trans1_volume_flow_value) \
    X(trans1_volume_flow_status_quality) \
    X(trans1_volume_flow_status_limit) \
    X(trans1_volume_flow_units) \
    X(trans1_volume_flow_lower_limit) \
    X(trans1_volume_flow_upper_limit) \
    X(trans1_vortex_frequency) \
    X(trans1_vortex_frequency_lower_limit) \
    X(trans1_vortex_frequency_upper_limit)

PROFILE_VARIABLES(DD_VARIABLE_FROM_ROW)
