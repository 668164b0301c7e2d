// The analog input block's process parameters: output value and its status
// limit, scales, channel, filter time, decimal point, alarm limits with their
// hysteresis, linearization, fail-safe, simulated status limit, output unit
// text, the output unit relation and the block's three methods.
#pragma once

#include "analog_input_rules.h"
#include "items/function_blocks/common/alarm_limits.h"
#include "items/function_blocks/common/channels.h"
#include "items/function_blocks/common/labels.h"
#include "items/function_blocks/common/standard_parameters.h"
#include "items/rules/block_parameter_texts.h"
#include "items/rules/rows.h"

namespace analog_input {

// ---------------------------------------------------------------- alarm limits

// A limit shows as many digits as the block's decimal point asks; after an
// edit the block checks the alarm hysteresis.
template <const AnalogInputBlock& B, const function_block::LimitTexts& limit>
constexpr VariableRow AlarmLimit = {
    .label = limit.label,
    .help = limit.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "%G",
             .editFormat = "%G",
             .defaultValue = Double(limit.defaultValue),
             .rule = LimitDisplayFormatRule<B.Item(id::func1_AI_out_decimal_point)>},
    .postEdit = {.present = true, .methods = {B.Item(id::method_check_func1_AI_alarm_hys)}},
};

// Alarm hysteresis of block B, in the output's unit: OutputScaleUnit lists func1_AI_alarm_hys, so
// the host reads it again after a unit change. Unlike the limits, it is writable only while
// WriteAccessCondition holds. Its digits do not follow the block's decimal point, because it has
// no LimitDisplayFormatRule. Its range has a lower bound of 0.0 and no upper bound, so an entry
// such as -0.5 falls outside the range. After an edit, the host runs the same
// method_check_func1_AI_alarm_hys that every AlarmLimit runs. A change on either side therefore
// leads to one hysteresis check, which the method row marks as offline.
template <const AnalogInputBlock& B>
constexpr VariableRow AlarmHysteresis = {
    .label = function_block::kLimitHysteresis.label,
    .help = function_block::kLimitHysteresis.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = ".2f",
             .editFormat = "%G",
             .ranges = {{.min = Double(0.0)}},
             .defaultValue = Double(0.0)},
    .postEdit = {.present = true, .methods = {B.Item(id::method_check_func1_AI_alarm_hys)}},
};

// ---------------------------------------------------------------- methods

// Run by the host after an edit of a limit or of the hysteresis.
constexpr MethodRow HysteresisCheckMethod = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_2}, .label = ""};
// Run by the host after each read of the output value.
constexpr MethodRow RereadUnitsMethod = {.access = DD_ACCESS_ONLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};

// ---------------------------------------------------------------- output and scales

// An operator sets the output in MAN; each read fetches its unit again.
template <const AnalogInputBlock& B>
constexpr VariableRow OutputValue = {
    .label = function_block::kOutputValueLabel,
    .help = "Output Value: Process variable (including transfer function and damping   settings). In MAN mode the "
            "output value may be specified by an operator."
            "  |de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im "
            "MAN-Modus wird der Ausgangswert vom Anwender definiert."
            "  |fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages d'amorti). en "
            "mode MAN, la valeur de sortie est définie   par l'utilisateur."
            "  |it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le impostazioni "
            "di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente."
            "  |es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). En el "
            "modo MAN, el valor de salida lo especifica el   operador. ",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_OUTPUT},
    .handling = WritableIf(B.outValueWritable),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
    .postRead = {.present = true, .methods = {B.Item(id::func1_AI_out_value_RereadUnits)}},
};

// The limit part of the output's status.  Its list follows the output
// quality; in MAN it names the block's status-limit reset and is writable
// where access allows.  Its handling is settled last, after the reads for the
// list and the post-edit list.
template <const AnalogInputBlock& B>
constexpr VariableRow OutputStatusLimit = {
    .label = function_block::kStatusLabel,
    .help = "Contains the following states of quality: Good, Uncertain, Bad."
            "  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht."
            "  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais."
            "  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto."
            "  |es|Contienen los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_OUTPUT},
    .handling = AfterType(WritableIf(ManualWriteAccessCondition<B.Item(id::func1_AI_target_mode)>)),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 3,
             .chosenEnumerators = StatusLimitChoice<B.Item(id::func1_AI_out_status_quality)>},
    .postEdit = {.present = true,
                 .methods = {B.Item(id::method_set_status_limit_func1)},
                 .onlyIf = ManualModeCondition<B.Item(id::func1_AI_target_mode)>},
};

// The limit part of the simulated status: writable in any mode where access
// allows, and always followed by the block's status-limit reset.
template <const AnalogInputBlock& B>
constexpr VariableRow SimulateStatusLimit = {
    .label = function_block::kStatusLabel,
    .help = "Contains the following states of quality: Good, Uncertain, Bad."
            "  |de|Enthält folgende Qualtitätszustandsmeldungen: Gut, Unsicher, Schlecht."
            "  |fr|Contient les messages d'état de qualité suivants : bon, douteux, mauvais."
            "  |it|Contiene i seguenti messaggi di stato di qualità: buono, incerto, scarto."
            "  |es|Contiene los siguientes mensajes de estado cualitativo: bueno, inseguro, malo",
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = AfterType(WritableIf(WriteAccessCondition)),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 3,
             .chosenEnumerators = StatusLimitChoice<B.Item(id::func1_AI_simulate_status_quality)>},
    .postEdit = {.present = true, .methods = {B.Item(id::method_set_status_limit_func1)}},
};

// Label shared by InputLowerRangeValue and OutputLowerRangeValue, so the input and output 0%
// points show the same caption. Only their help texts tell them apart, and editing this text
// renames both rows at once. Each language segment follows a two-space "|xx|" marker after the
// English text. This is the same layout every label and help string in these rows uses, so a new
// translation has to keep that separator for the host to split it.
constexpr const char* kLowerValueLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";
// Label shared by InputUpperRangeValue and OutputUpperRangeValue, the two 100% points. As with
// kLowerValueLabel, one edit here changes the caption of both rows. Only the help text says which
// scale a row belongs to.
constexpr const char* kUpperValueLabel =
    "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";

// The 0% point of the input scale, per its help text, in engineering units. It is one row for all
// blocks, not a template on B, and it is always read-write. Its partner InputUpperRangeValue is
// writable only under WriteAccessCondition. Neither input row has a range, and neither row checks
// that lower stays below upper. Neither is in OutputScaleUnit's reread list, so a change of the
// output unit does not make the host fetch them again. With the defaults 0.0 and 360.0, the help
// texts put an input of 90 at 25% of the input span.
constexpr VariableRow InputLowerRangeValue = {
    .label = kLowerValueLabel,
    .help = "Defines the operational lower range value of the input value (0%)   in engineering units."
            "  |de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit."
            "  |fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité physique."
            "  |it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica."
            "  |es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
};

// The 100% point of the input scale, with a default of 360.0. It is writable only while
// WriteAccessCondition holds, unlike the always-writable lower value beside it. It has no range,
// so the row accepts a value at or below InputLowerRangeValue. It is outside OutputScaleUnit's
// reread list, like the lower input value.
constexpr VariableRow InputUpperRangeValue = {
    .label = kUpperValueLabel,
    .help = "Defines the operational upper range value of the input value (100%)   in engineering units."
            "  |de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit."
            "  |fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique."
            "  |it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica."
            "  |es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(360.0)},
};

// The 100% point of the output scale, always read-write, with a default of 1.0. Together with
// OutputLowerRangeValue's 0.0, the default output span is 0 to 1, while the input span is 0 to
// 360. This value is in the output unit: OutputScaleUnit rereads func1_AI_out_upper_range_value
// whenever func1_AI_out_unit changes, so the host never keeps a value shown in the old unit. There
// is no range and no check against the lower output value.
constexpr VariableRow OutputUpperRangeValue = {
    .label = kUpperValueLabel,
    .help = "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in engineering "
            "units."
            "  |de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in "
            "physikalischer Einheit."
            "  |fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de sortie "
            "(100%) en unité physique."
            "  |it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita (100%) in "
            "unità fisica."
            "  |es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en unidades "
            "técnicas. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(1.0)},
};

// The 0% point of the output scale, with a default of 0.0. Like the upper output value, it is
// always read-write and has no range. It is also reread by the host after each output unit change,
// through OutputScaleUnit's func1_AI_out_lower_range_value entry. Per the help texts, the output
// moves from this value at 0% to OutputUpperRangeValue at 100%. With the defaults 0.0 and 1.0, the
// midpoint of the span is 0.5 in the output's unit.
constexpr VariableRow OutputLowerRangeValue = {
    .label = kLowerValueLabel,
    .help = "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in engineering "
            "units."
            "  |de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) in "
            "physikalischer Einheit."
            "  |fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur de "
            "sortie (0%) en unité physique."
            "  |it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita (0%) "
            "in unità fisica."
            "  |es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en "
            "unidades técnicas. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
};

// The variables the host reads again when the output unit changes: all in
// the output's unit.
template <const AnalogInputBlock& B>
constexpr UnitRelationRow OutputScaleUnit = {
    .unit = B.Item(id::func1_AI_out_unit),
    .reread = {B.Item(id::func1_AI_out_value), B.Item(id::func1_AI_out_upper_range_value),
               B.Item(id::func1_AI_out_lower_range_value), B.Item(id::func1_AI_alarm_hys),
               B.Item(id::func1_AI_hi_hi_lim), B.Item(id::func1_AI_hi_lim), B.Item(id::func1_AI_lo_lim),
               B.Item(id::func1_AI_lo_lo_lim), B.Item(id::func1_AI_hi_hi_alm_value),
               B.Item(id::func1_AI_hi_alm_value), B.Item(id::func1_AI_lo_alm_value),
               B.Item(id::func1_AI_lo_lo_alm_value), B.Item(id::func1_AI_FSafeValue)},
};

// The digits after the decimal point, 0-7, that the limits show.
constexpr VariableRow OutputDecimalPoint = {
    .label = "Decimal Point  |de|Dezimalpunkt  |fr|Point décimal  |it|Punto decimale  |es|Punto decimal",
    .help = "The number of digits to the right of the decimal point."
            "  |de|Die Stellenanzahl nach dem Dezimalpunkt."
            "  |fr|Nombre de positions à droite du point décimal."
            "  |it|Cifre dopo la virgola."
            "  |es|El número de dígitos a la derecha del punto decimal. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_INTEGER,
             .size = 1,
             .displayFormat = "%d",
             .editFormat = "%d",
             .defaultValue = Int(0),
             .dedicatedValues = {{Int(0), "0"}, {Int(1), "1"}, {Int(2), "2"}, {Int(3), "3"},
                                 {Int(4), "4"}, {Int(5), "5"}, {Int(6), "6"}, {Int(7), "7"}}},
};

// Free text of up to 16 characters for an output unit that has no entry in the unit list. Per its
// help text, the unit text applies when the unit code is the textual unit definition. The row
// itself is always read-write and has no default and no unit. It is not in OutputScaleUnit's
// reread list, so a change of the unit code does not make the host read this text again. It is one
// row for all blocks, not a template on B.
constexpr VariableRow OutputUnitText = {
    .label = "Out unit text  |de|Benutzerspezifische Einheit  |fr|Unité spécifique à l'utilisateur"
             "  |it|Unità specificata dall'utente  |es|Unidad personalizada",
    .help = "If a specific unit of OUT parameter is not in the code list (see   General Requirement) the user has the "
            "possibility to write the specific   text in this parameter. The unit code is then equal to the "
            "'textual   unit definition'."
            "  |de|Wenn eine spezielle Einheit für den Ausgang nicht in der Liste der   Einheiten zu finden ist, hat "
            "der Benutzer die Möglichkeit eine Text   für diese Einheit festzulegen. Der Einheitencode ist dann "
            "gleich   'textual unit definition'."
            "  |fr|Lorsqu'une unité de paramètre de sortie spécifique ne figure pas   sur la liste des unités (voir "
            "General Requirement), l'utilisateur   a la possibilité de définir lui-même le texte de cette unité. Le "
            "  code d'unité est alors le même que la définition textuelle de l'unité   ('textual unit definition')"
            "  |it|Se una determinata unità d'uscita non è presente nell'elenco delle   unità, l'utente può creare "
            "per quest'unità un testo specifico. Il   codice delle unità sarà quindi uguale alla definizione "
            "unitaria testuale."
            "  |es|El usuario puede complementar textos específicos a los parámetros   de salida en la lista de "
            "códigos (v. General Requirement). El código   de la unidad es 'definición textual de la unidad'.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_STRING, .size = 16},
};

// ---------------------------------------------------------------- input

// The transducer measurement that feeds the block; each block has its own default.
inline constexpr EnumeratorRow kChannelEnumeration[] = {
    function_block::kVolumeFlowChannel,
    function_block::kCalculatedMassFlowChannel,
    function_block::kCorrectedVolumeFlowChannel,
    {285, "TEMPERATURE  |de|TEMPERATUR"},
    function_block::kCalculatedHeatFlowChannel,
    {281, "DENSITY  |de|DICHTE"},
    {118, "SPEC. ENTALPY  |de|SPEZ. ENTHALPIE"},
    {120, "CALC. SATUR. STEAM PRESSURE"},
    {198, "Z FACTOR  |de|Z FAKTOR"},
    {289, "VORTEX FREQ"},
    {89, "ELEC. TEMPERATURE  |de|ELEC. TEMPERATUR"},
    {96, "REYNOLDS NUMBER"},
    {99, "FLOW VELOCITY"},
};

// Channel of block B: the transducer measurement the block takes as input. The row is a template,
// so each block instance gets its own default from B.channelDefault. Every instance shares the one
// kChannelEnumeration array through sharedEnumerators with maxEnumIndex 0, the same form the
// output unit row uses with OutputUnitTable. That array holds 13 entries: five common channel rows
// and eight codes written here, several labelled in English only. The value is two bytes and is
// writable only while WriteAccessCondition holds. The row does not tie the default to a code in
// the list.
template <const AnalogInputBlock& B>
constexpr VariableRow Channel = {
    .label = function_block::kChannel.label,
    .help = function_block::kChannel.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(B.channelDefault),
             .maxEnumIndex = 0,
             .sharedEnumerators = kChannelEnumeration},
};

// Always in seconds, whatever the output's unit.
constexpr VariableRow FilterTime = {
    .label = "Filter Time Const  |de|Filterzeitkonstante  |fr|Constante de temps de filtre"
             "  |it|Costante tempo filtro  |es|Constante de periodo de filtro",
    .help = "This parameter contains the time constant for the rise time of the   output up to a value of 63.21% "
            "resulting from a jump at the filter   input. The engineering unit of this parameter is always seconds."
            "  |de|Zeitdauer für einen 63.21% Anstieg des Ausgangs als Folge einer Sprungänderung   am "
            "Filtereingang. Die Angabe erfolgt immer in Sekunden."
            "  |fr|Temps requis pour que la sortie passe de 0 à 63.21% après la spécification   d'un nouvel échelon "
            "à l'entrée du filtre. Cette valeur est toujours   affichée en secondes."
            "  |it|Questo parametro determina la costante del tempo per l'aumento da   0 a 63,21% della velocità "
            "d'uscita in seguito ad un cambiamento repentino   all'ingresso del filtro. L'informazione avviene "
            "sempre in secondi."
            "  |es|Duración para un incremento de 63,21% de la salida como consecuencia   de un salto en la "
            "entrada del filtro. La unidad física en este caso   se expresa siempre en segundos ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "%G",
             .editFormat = "%G",
             .ranges = {{.min = Double(0.0), .max = Int(300)}},
             .defaultValue = Int(1)},
    .unit = {.constant = "s"},
};

// Characterization type, one byte, always read-write. The enumerator list has a single entry, code
// 0 "linear", which is also the default. The host therefore offers only one choice, and the help
// text says that choice means no linearization. A new type needs another enumerator row here with
// its own code and labels, in the same "  |de|" segment layout. This row is one for all blocks and
// depends on no other item.
constexpr VariableRow LinearizationType = {
    .label = "Characterization Type  |de|Kennlinientyp  |fr|Type de caractéristique  |it|Tipo curve caratteristiche"
             "  |es|Tipo de característica",
    .help = "Selects the type of linearization. The selection LINEAR means no   linearization."
            "  |de|Kennlinien-Typ: Bestimmt den Typ der Linearisierung. Die Auswahl   von LINEAR bedeutet, daß die "
            "Linearisierung ausgeschaltet ist."
            "  |fr|Définit le type de linéarisation. LINEAIRE signifie que la linéarisation   est désactivée."
            "  |it|Stabilisce il tipo di linearizzazione. La selezione di LINEAR indica   che la linearizzazione è "
            "disattivata."
            "  |es|Determina el tipo de linelización. La selección de LINEAL significa   que la linealización está "
            "desactivada",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .enumerators = {{0, "linear  |de|Linear"}}},
};

// ---------------------------------------------------------------- fail-safe

constexpr VariableRow FailSafeType = {
    .label = "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne"
             "  |it|Comportamento in caso di guasto  |es|Comportamiento en caso de fallo",
    .help = "Fail safe mode: Defines reaction of device if failure of the actual   used setpoint is still detected "
            "after 'Fail safe time' or if the   status of the actual used setpoint is 'Initiate fail safe'."
            "  |de|Ausfallverhalten: bestimmt die Reaktion des Gerätes, wenn der Ausfall   des aktuell verwendeten "
            "Sollwertes nach der 'Verzögerungszeit_ noch   besteht oder der Sollwert-Status 'Gehe in Fail-Safe' "
            "gemeldet wird."
            "  |fr|Comportement en cas de panne : définit la réaction de l'appareil   lorsque la valeur de consigne "
            "actuellement utilisée est encore défectueuse   après le 'temps de retard' ou que l'état de consigne "
            "'aller en position   de sécurité' est signalé. "
            "  |it|Comportamento in assenza valore: determina la reazione del dispositivo   quando l'assenza del "
            "set point (attualmente impiegato) persiste anche   dopo il superamento del tempo di sicurezza, oppure "
            "quando viene segnalato   lo stato set point 'Vai in posizione di sicurezza'."
            "  |es|Reacción de fallo: determina la reacción del aparato, en caso de   que el actual valor nominal, "
            "utilizado después del 'Tiempo de retardo',   aún falte o si el estado del valor nominal indica 'Pasa "
            "a autoprotección'.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(1),
             .maxEnumIndex = 0,
             .enumerators = {{0, "Default value is used as output value."
                                 "  |de|Der Ersatzwert wird in den Ausgangswert übernommen"
                                 "  |fr|La valeur de remplacement sera prise comme valeur de sortie"
                                 "  |it|Il valore sostitutivo viene acquisito dall'uscita"
                                 "  |es|El valor de salida adopta el valor de sustitución"},
                             {1, "Storing last valid Output Value."
                                 "  |de|Speichern des letzten gültigen Ausgangswerts."
                                 "  |fr|Enregistrement de la dernière valeur de sortie"
                                 "  |it|Salvataggio dell'ultimo valore di uscita."
                                 "  |es|Guardando el último valor de salida."},
                             {2, "The calculated output value is incorrect"
                                 "  |de|Am Ausgang liegt der falsch berechnete Meßwert an"
                                 "  |fr|La valeur de sortie est incorrecte"
                                 "  |it|Il valore di misura applicato all'uscita è errato"
                                 "  |es|La salida tiene aplicado un valor de medida incorrecto."}}},
};

// Valid only while the fail-safe type makes it the output.  Its help has no
// Spanish segment.
template <const AnalogInputBlock& B>
constexpr VariableRow FailSafeValue = {
    .label = "Fail Safe Default Value  |de|Sicherheits-Vorgabewert  |fr|Valeur de sécurité par défaut"
             "  |it|Valore di sicurezza prefissato  |es|Valor predeterminado de autoprotección",
    .help = "Default value for the OUT parameter, if sensor or sensor electronic   fault is detected. The unit of "
            "this parameter is the same as the OUT one."
            "  |de|Der Vorgabe-Wert für den Parameter, wenn ein Sensor- oder Sensor-   Elektronik-Fehler entdeckt "
            "wurde. Die Einheit dieses Parameters ist   dieselbe wie die von OUT. "
            "  |fr|Valeur par défaut pour le paramètre de sortie si une défaillance   du capteur ou du capteur "
            "électrique est détectée. L'unité de ce paramètre   est la même que celle du paramètre de sortie."
            "  |it|Valori di default per il paremetro d'uscita, se il guasto del trasduttore   o dei componenti "
            "elettronici è stato individuato. L'unità di questo   parametro è la stessa del parametro d'uscita",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Int(0)},
    .validity = FailSafeValueUsedCondition<B.Item(id::func1_AI_FSafeType)>,
};

}  // namespace analog_input
