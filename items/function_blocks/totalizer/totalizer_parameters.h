// The template's block item, collections, variables and unit relation.  Each
// row is a variable template on the block it belongs to; only the rows that
// name other items, read host values or carry the block's number use it.
// The standard parameters, alarm records and limit texts that every function
// block repeats word for word are the function blocks' common rows.
#pragma once

#include "items/function_blocks/common/alarm_limits.h"
#include "items/function_blocks/common/alarm_records.h"
#include "items/function_blocks/common/channels.h"
#include "items/function_blocks/common/labels.h"
#include "items/function_blocks/common/standard_parameters.h"
#include "items/rules/conditions.h"
#include "items/rules/status_limit.h"
#include "totalizer_block.h"

namespace totalizer {

// ---------------------------------------------------------------- block and collections

template <const TotalizerBlock& block>
inline constexpr const BlockRow& FunctionBlock = function_block::Block<block.number>;

// The mode and the total under the block's name.
template <const TotalizerBlock& block>
inline constexpr CollectionRow NamedMembers = {
    .label = "",
    .members = {{"actual_mode", block.Item(id::func5_TOT_actual_mode), block.name},
                {"out", block.Item(id::func5_TOT_total_value), block.name}},
};

// One member, the alarm sum, described by the function blocks' common alarm-summary text.
// NamedMembers instead describes its mode and total by the block's name, and BlankMembers by a
// single blank. The empty label matches the other collections in this section.
template <const TotalizerBlock& block>
inline constexpr CollectionRow AlarmSummaryMember = {
    .label = "",
    .members = {{"alarm_sum", block.Item(id::func5_TOT_current_state_alarm_sum), function_block::kAlarmSummaryText}},
};

// Members described by one blank, which the menu entries built from them carry.
template <const TotalizerBlock& block>
inline constexpr CollectionRow BlankMembers = {
    .label = "",
    .members = {{"actual_mode", block.Item(id::func5_TOT_actual_mode), " "},
                {"out", block.Item(id::func5_TOT_total_value), " "},
                {"lo_lo_alm_state", block.Item(id::func5_TOT_lo_lo_alm_state), " "},
                {"lo_alm_state", block.Item(id::func5_TOT_lo_alm_state), " "},
                {"hi_alm_state", block.Item(id::func5_TOT_hi_alm_state), " "},
                {"hi_hi_alm_state", block.Item(id::func5_TOT_hi_hi_alm_state), " "},
                {"lo_lo_alm_value", block.Item(id::func5_TOT_lo_lo_alm_value), " "},
                {"lo_alm_value", block.Item(id::func5_TOT_lo_alm_value), " "},
                {"hi_alm_value", block.Item(id::func5_TOT_hi_alm_value), " "},
                {"hi_hi_alm_value", block.Item(id::func5_TOT_hi_hi_alm_value), " "}},
};

// ---------------------------------------------------------------- block object record

// A block whose rows carry nothing of it: both blocks list the same row.
template <const TotalizerBlock&, const VariableRow& row>
inline constexpr const VariableRow& SameInEveryBlock = row;

// A single type shared by every totalizer block, since it is not a template. It is enumerated, one
// byte wide, and offers exactly one enumerator, value 5, which is also its maxEnumIndex. The text
// gives the English word first and then the translations after the |de|, |fr|, |it| and |es|
// markers, as every label in this header does.
inline constexpr TypeRow kCalculationParentClass = {
    .code = DD_TYPE_ENUMERATED,
    .size = 1,
    .maxEnumIndex = 5,
    .enumerators = {{5, "Calculation  |de|Berechnung  |fr|Calcul  |it|Calcolo  |es|Cálculo"}}};
// Built the same way as the parent class type, with 8 as both the only enumerator value and
// maxEnumIndex. In the parent class type both fields carry 5. A change to the value here would
// have to be made in both fields to keep that pattern.
inline constexpr TypeRow kTotalizerClass = {
    .code = DD_TYPE_ENUMERATED,
    .size = 1,
    .maxEnumIndex = 8,
    .enumerators = {{8, "Totalizer  |de|Zählwerk  |fr|Compteur  |it|Contatore  |es|Totalizador"}}};

// The block argument is unnamed, so every block gets the same row: the common header member for
// the parent class, paired with the calculation type above. Only the template instance differs
// from block to block.
template <const TotalizerBlock&>
inline constexpr VariableRow BlockParentClass =
    function_block::HeaderMember<function_block::kBlockParentClass, kCalculationParentClass>;
// Like BlockParentClass, but pairs the common block-class header member with the totalizer type.
// Every block therefore reports the same class row.
template <const TotalizerBlock&>
inline constexpr VariableRow BlockClass = function_block::HeaderMember<function_block::kBlockClass, kTotalizerClass>;

// ---------------------------------------------------------------- totalizer controls and limits

// The limits' list follows the total's quality, read before the access state.
template <const TotalizerBlock& block>
inline constexpr VariableRow TotalStatusLimit = {
    .label = function_block::kStatusLabel,
    .help = kStatusQualitiesHelp,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_OUTPUT},
    .handling = AfterType(WritableIf(ManualWriteAccessCondition<block.targetMode>)),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(3),
             .maxEnumIndex = 0,
             .chosenEnumerators = StatusLimitChoice<block.totalQuality>},
};

// Shared by two users. It is the text of the Reset enumerator in SetTotalizer and the label of
// kResetCommand in the methods header. The method the user picks and the value shown for the
// control therefore always carry the same words.
inline constexpr const char* kResetText = "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset";
// Shared in the same way by the Preset enumerator of SetTotalizer and the label of kPresetCommand,
// so both show one text.
inline constexpr const char* kPresetText = "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  |es|Predeterminar";

// The command to the totalizer: 0 totalize, 1 reset, 2 preset.
constexpr int kTotalize = 0;
// These values serve twice: as the enumerator values of SetTotalizer and as the codes
// SendTotalizerCommand puts into the control before writing it. With kReset the device is first
// written 1 and, after the delay, kTotalize, which is 0.
constexpr int kReset = 1;
// kPreset takes the same path: the preset method writes 2, waits, and then writes 0. A further
// code would need its own SetTotalizer enumerator and its own TotalizerCommand to be both shown
// and sent.
constexpr int kPreset = 2;

// An enumerated control whose values are the command codes. It is dynamic, and kReadWrite makes it
// readable and writable in every access state, unlike TotalValue, which is writable only in
// manual. Its default is kTotalize, so it shows 0 until a command is written. The three
// enumerators use the named codes and the shared reset and preset texts, so their values and words
// match those of the command methods.
template <const TotalizerBlock&>
inline constexpr VariableRow SetTotalizer = {
    .label = "Totalizer Value"
             "  |de|Zählwerkausgang"
             "  |fr|Sortie compteur"
             "  |it|Uscita contatore"
             "  |es|Valor totalizador",
    .help = "Start, reset or preset the totalizer"
            "  |de|Zählwerk starten, rücksetzen oder vorladen"
            "  |fr|Démarrer, remettre à zéro ou  prérégler le comptage"
            "  |it|Avvio, reset o preimpostazione del contatore",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(kTotalize),
             .maxEnumIndex = 0,
             .enumerators = {{kTotalize, "Totalize  |de|Zählen  |fr|Compter  |it|Contatore"},
                             {kReset, kResetText},
                             {kPreset, kPresetText}}},
};

// Four fixed choices, 0 to 3, with maxEnumIndex set to 3, the highest value; other enumerated rows
// here use 0. No default value is given, unlike SetTotalizer and FailSafeMode. kReadWrite lets it
// be written in every access state, whereas the channel, the unit and the fail safe mode need
// WriteAccessCondition.
template <const TotalizerBlock&>
inline constexpr VariableRow TotalizerMode = {
    .label = "Mode  |de|Betriebsart  |fr|Mode   |it|Modo  |es|Modo",
    .help = "Operating mode switch for the totalizer."
            "  |de|Betriebsartenschalter des Zählwerks."
            "  |fr|Sélecteur du mode d'opération du compteur."
            "  |it|Interruttore per le modalità d'esercizio del contatore."
            "  |es|Conmutador de modos de operación del totalizador.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 3,
             .enumerators = {{0, "Pos. and neg. values"
                                 "  |de|Pos. und neg. Werte"
                                 "  |fr|Valeurs positives et négatives"
                                 "  |it|Valori positivi e negativi"
                                 "  |es|Valores pos. y neg."},
                             {1, "Positive values only"
                                 "  |de|Nur positive Werte"
                                 "  |fr|Uniquement valeurs positives"
                                 "  |it|Solo valori positivi"
                                 "  |es|Sólo valores positivos"},
                             {2, "Negative values only"
                                 "  |de|Nur negative Werte"
                                 "  |fr|Uniquement valeurs négatives"
                                 "  |it|Solo valori negativi"
                                 "  |es|Sólo valores negativos"},
                             {3, "Hold Count"
                                 "  |de|Zählstand halten"
                                 "  |fr|Stopper l'état du compteur"
                                 "  |it|Mantenere valore di conteggio"
                                 "  |es|Suspender conteo"}}},
};

// The preset, the hysteresis and the limits are in the total's unit and
// written in every access state.
template <const TotalizerBlock&>
inline constexpr VariableRow PresetValue = {
    .label = "Preset Value"
             "  |de|Vorladewert"
             "  |fr|Valeur d'initialisation"
             "  |it|Valore di preimpostazione"
             "  |es|Valor predeterminado",
    .help = "Preset of the Totalizer Value."
            "  |de|Startwert des Zählwerkausgangs."
            "  |fr|Valeur de démarrage de la sortie compteur"
            "  |it|Valore iniziale dell'uscita contatore"
            "  |es|Predetermina el valor a la salida del totalizador",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
};

// A limit with the texts and default every function block's limit has, shown
// with two decimals.
template <const function_block::LimitTexts& limit>
inline constexpr VariableRow Limit = {
    .label = limit.label,
    .help = limit.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = ".2f", .editFormat = "%G", .defaultValue = Double(limit.defaultValue)},
};

// Has the same classes, handling and formats as Limit, but takes its label and help from
// kLimitHysteresis. Its default is fixed at 0.0 instead of coming from the text record.
// UnitRelation lists the alarm hysteresis with the limits, so it is reread when the totalizer unit
// changes.
template <const TotalizerBlock&>
inline constexpr VariableRow AlarmHysteresis = {
    .label = function_block::kLimitHysteresis.label,
    .help = function_block::kLimitHysteresis.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = ".2f", .editFormat = "%G", .defaultValue = Double(0.0)},
};
// Each of the four limits is Limit instantiated over one of the common limit-text records, which
// supply its label, help and default. The block argument is unnamed, so every block gets the same
// row.
template <const TotalizerBlock&>
inline constexpr VariableRow UpperAlarmLimit = Limit<function_block::kUpperAlarmLimit>;
// Like UpperAlarmLimit, but with the common upper warning texts and the default they carry.
template <const TotalizerBlock&>
inline constexpr VariableRow UpperWarningLimit = Limit<function_block::kUpperWarningLimit>;
// Like UpperAlarmLimit, but with the common lower warning texts and the default they carry.
template <const TotalizerBlock&>
inline constexpr VariableRow LowerWarningLimit = Limit<function_block::kLowerWarningLimit>;
// Like UpperAlarmLimit, but with the common lower alarm texts and the default they carry. These
// four rows, the preset and the hysteresis are written in every access state through kReadWrite.
template <const TotalizerBlock&>
inline constexpr VariableRow LowerAlarmLimit = Limit<function_block::kLowerAlarmLimit>;

// ---------------------------------------------------------------- channel, total and unit

// The channel's default follows the fluid; its list is fixed.  Editing it
// sets the unit to the channel's and writing it writes the unit too.
template <const TotalizerBlock& block>
inline constexpr VariableRow Channel = {
    .label = function_block::kChannel.label,
    .help = function_block::kChannel.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 0,
             .enumerators = {function_block::kVolumeFlowChannel, function_block::kCalculatedMassFlowChannel,
                             function_block::kCorrectedVolumeFlowChannel, function_block::kCalculatedHeatFlowChannel},
             .rule = ChannelDefaultByFluid<block>},
    .postEdit = {.present = true, .methods = {block.Item(id::SyncUnitTotChannel)}},
    .postWrite = {.present = true, .methods = {block.Item(id::SyncUnitTotChannel_WRITE)}},
};

// Writable only in MAN; its unit comes from the unit relation.
template <const TotalizerBlock& block>
inline constexpr VariableRow TotalValue = {
    .label = block.totalLabel,
    .help = "The function block parameter totalizer value contains the value of   the actual totalized value in a vendor-specific or configuration-adjusted   engineering unit."
            "  |de|Aktueller Wert des Zählwerks. Dieser Wert hat eine Herstellerspezifische   oder Konfigurationabhängige Einheit."
            "  |fr|Valeur courante du compteur. Cette valeur possède une unité spécifique   au constructeur ou dépendante de la configuration."
            "  |it|Valore attuale del contatore. Questo valore ha un'unità specifica   del produttore o che dipende dalla configurazione."
            "  |es|Valor actual del totalizador. Contiene una unidad física especificada   por el fabricante o dependiente de la configuración. ",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_OUTPUT},
    .handling = WritableIf(ManualWriteAccessCondition<block.targetMode>),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
};

// Used as both the label and the help of TotalizerUnit, so the help shows the same five-language
// name and has no text of its own.
inline constexpr const char* kUnitLabel = "Unit (Totalizer)"
                                          "  |de|Einheit (Zählwerk)"
                                          "  |fr|Unité (compteur)"
                                          "  |it|Unità (contatore)"
                                          "  |es|Unidad (totalizador)";

// The channel chooses the units offered and the default; reading the unit
// reads the channel as well.
template <const TotalizerBlock& block>
inline constexpr VariableRow TotalizerUnit = {
    .label = kUnitLabel,
    .help = kUnitLabel,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = 0, .rule = UnitsOfChannel<block>},
    .postRead = {.present = true, .methods = {block.Item(id::post_read_func5_TOT_unit_tot)}},
};

// Defaults to 0, Run. It is writable only when WriteAccessCondition holds, as the channel and the
// unit are, rather than in every state like the preset and the limits. The three values 0, 1 and 2
// appear in the same order as RUN, HOLD and MEMORY in the help text. The German and Italian help
// names them Betrieb, Halten, Sicherer Betrieb and Funzionamento, Mantieni, Funzionamento di
// sicurezza, which matches the enumerator texts.
template <const TotalizerBlock&>
inline constexpr VariableRow FailSafeMode = {
    .label = "Fail Safe Mode"
             "  |de|Ausfallverhalten"
             "  |fr|Comportement en cas de panne"
             "  |it|Comportamento in caso di caduta"
             "  |es|Comportamiento en caso de fallo",
    .help = "This parameter governs the behavior of the totalizer function during   the occurrence of a bad status. RUN: Totalizer not affected by bad   status of incoming values. HOLD: Totalizer frozen during occurrence   of bad status of incoming values. MEMORY: Totalizer works based on   the last incoming value with good status during occurrence of bad status."
            "  |de|Dieser Parameter steuert das Verhalten des Zählwerks, wenn ein Wert   mit ungültigem Status ansteht. Betrieb: Zählwerk ignoriert ungültige   Stati der Eingangswerte. Halten: Zählwerk hält Wert bei ungültigen   Stati. Sicherer Betrieb: Zählwerk arbeitet nur auf Basis gültiger   Eingangswerte."
            "  |fr|Ce paramètre commande le comportement du compteur lorsqu'une valeur   dont l'état n'est pas valable se présente. RUN Fonctionnement : le   compteur ignore les états non valables des valeurs d'entrée. Garder   HOLD : le compteur garde la valeur dans les états non valables. MEMORY   Sécurité: le compteur ne travaille que sur la base de valeurs d'entrée   correctes."
            "  |it|Questo parametro determina il comportamento del contatore se è presente   un valore con uno stato non valido. Funzionamento: il contatore ignora   gli stati non validi dei valori di ingresso. Mantieni: il contatore   mantiene il valore in caso di stati non validi. Funzionamento di   sicurezza: il contatore lavora solo sulla base di valori di ingresso validi."
            "  |es|Este parámetro gobierna el comportamiento del totalizador al presentarse   un valor no válido. EJECUCIÓN: el contador ignora el status no válido   de los valores entrantes. SUSPENSIÓN: el totalizador se paraliza   mientras persiste el estado no válido de los valores entrantes. SEGURIDAD:   el contador funciona sólo a base del último valor válido de entrada   mientras persiste el estado no válido.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(0),
             .maxEnumIndex = 0,
             .enumerators = {{0, "Run  |de|Betrieb  |fr|Fonctionnement  |it|Funzionamento  |es|Ejecución"},
                             {1, "Hold  |de|Halten  |fr|Garder  |it|Mantieni  |es|Suspensión"},
                             {2, "Memory  |de|Sicherer Betrieb  |fr|Sécurité  |it|Funzionamento di sicurezza  |es|Seguridad"}}},
};

// The totalizer unit is the unit of the total, the preset, the limits and the hysteresis.
template <const TotalizerBlock& block>
inline constexpr UnitRelationRow UnitRelation = {
    .unit = block.Item(id::func5_TOT_unit_tot),
    .reread = {block.Item(id::func5_TOT_total_value), block.Item(id::func5_TOT_preset_tot),
               block.Item(id::func5_TOT_lo_lo_lim), block.Item(id::func5_TOT_lo_lim), block.Item(id::func5_TOT_hi_lim),
               block.Item(id::func5_TOT_hi_hi_lim), block.Item(id::func5_TOT_alarm_hys)},
};

}  // namespace totalizer
