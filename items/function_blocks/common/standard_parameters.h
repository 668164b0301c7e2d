// The standard parameters every function block has, word for word: the
// members of the block header record (the classes they name are each block's
// own), the mode record, the alarm summary record and the batch information,
// and the label and reset method of a status limit.  The static revision, tag,
// strategy and alert key are the standard rows all blocks share.  Fixed
// attributes, always valid.
#pragma once

#include "items/rules/block_header_enumerations.h"
#include "items/rules/block_parameter_texts.h"
#include "items/rules/mode_enumeration.h"
#include "items/rules/rows.h"
#include "items/rules/standard_parameter_rows.h"

namespace function_block {

// The block item of function block `number`.
template <int number>
inline constexpr BlockRow Block = {.type = DD_BLOCK_FUNCTION, .number = number};

// A read-only member of the block header record.
template <const ItemTexts& texts, const TypeRow& type>
constexpr VariableRow HeaderMember = {
    .label = texts.label,
    .help = texts.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = type,
};

// These unsigned types are named because HeaderMember takes its type as a reference template
// argument. Such an argument must name an object with static storage duration, so a call such as
// UnsignedType(1) cannot be passed directly. Reserve, execution time and view list count use
// kUnsigned1. DD revision, parameter count and first view index use kUnsigned2. DD reference uses
// kUnsigned4.
constexpr TypeRow kUnsigned1 = UnsignedType(1);
constexpr TypeRow kUnsigned2 = UnsignedType(2);
constexpr TypeRow kUnsigned4 = UnsignedType(4);

// The header's object type has a single enumerator, value 2, and maxEnumIndex equals that value;
// no default is set.
constexpr TypeRow kBlockObjectType = {
    .code = DD_TYPE_ENUMERATED,
    .size = 1,
    .maxEnumIndex = 2,
    .enumerators = {{2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale"
                        "  |es|Bloque de función"}}};

// These are texts only: no row in this file uses kBlockParentClass or kBlockClass. The enumerated
// type each of them names belongs to the block that builds the row.
constexpr ItemTexts kBlockParentClass = {
    .label = "Parent Class  |de|Hauptklasse  |fr|Catégorie principale  |it|Classe principale  |es|Clase principal",
     .help = "Parent Class: Defines the function block parent class (Input, Output,   Control etc.)."
             "  |de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.)."
             "  |fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, "
             "élément de réglage, etc.)."
             "  |it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, "
             "elemento di posizionamento etc)"
             "  |es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, "
             "etc.)"};

constexpr ItemTexts kBlockClass = {
    .label = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
     .help = "Class: Defines the function block class (Analog Input, Discrete Input etc.)."
             "  |de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.)."
             "  |fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée "
             "TOR, etc.)"
             "  |it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale "
             "etc.)"
             "  |es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.)."};

// The profile is an enumeration of size 2 that takes its names from the shared
// kProfileEnumeration. It has no default, unlike the profile revision below.
constexpr TypeRow kBlockProfileType = {
    .code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = 16514, .sharedEnumerators = kProfileEnumeration};
// The profile revision follows the same size and shared-table pattern, but it defaults to 768 and
// sets maxEnumIndex to 0.
constexpr TypeRow kBlockProfileRevisionType = {.code = DD_TYPE_ENUMERATED,
                                               .size = 2,
                                               .defaultValue = Int(768),
                                               .maxEnumIndex = 0,
                                               .sharedEnumerators = kProfileRevisionEnumeration};

// Texts for BlockNumParameters. Per its help, the count includes optional parameters a block does
// not implement, so it need not match the number of rows a block defines.
constexpr ItemTexts kBlockNumParameters = {
    .label = "No. of Parameters  |de|Anzahl Parameter  |fr|Nombre de paramètres  |it|Numero parametri"
              "  |es|Cantidad de parámetros",
     .help = "Number of used indices (parameters) of a block including the non-implemented   optional parameters."
             "  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht "
             "implementierten optionalen Parameter eines   Blocks mit ein."
             "  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres "
             "implémentés en option."
             "  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri "
             "opzionali non implementati di un blocco."
             "  |es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no "
             "implementados."};

// Ten header members follow. Each is read only and DD_CLASS_CONTAINED alone, not dynamic, and they
// differ only in texts and type. A new member needs its ItemTexts and a TypeRow with static
// storage before it can instantiate HeaderMember.
constexpr VariableRow BlockReserve = HeaderMember<kBlockReserve, kUnsigned1>;
constexpr VariableRow BlockObject = HeaderMember<kBlockObject, kBlockObjectType>;
constexpr VariableRow BlockDdReference = HeaderMember<kBlockDdReference, kUnsigned4>;
constexpr VariableRow BlockDdRevision = HeaderMember<kBlockDdRevision, kUnsigned2>;
constexpr VariableRow BlockProfile = HeaderMember<kBlockProfile, kBlockProfileType>;
constexpr VariableRow BlockProfileRevision = HeaderMember<kBlockProfileRevision, kBlockProfileRevisionType>;
constexpr VariableRow BlockExecutionTime = HeaderMember<kBlockExecutionTime, kUnsigned1>;
constexpr VariableRow BlockNumParameters = HeaderMember<kBlockNumParameters, kUnsigned2>;
constexpr VariableRow BlockIndexView1 = HeaderMember<kBlockIndexView1, kUnsigned2>;
constexpr VariableRow BlockNumViewLists = HeaderMember<kBlockNumViewLists, kUnsigned1>;

// ---------------------------------------------------------------- modes

// The block runs in AUTO, MAN or O/S.
inline constexpr auto kBlockModes = kModeEnumerators<mode::kAuto, mode::kManual, mode::kOutOfService>;
// Bit entries for PermittedMode, in the same AUTO, MAN, O/S order as kBlockModes.
// ModeBitEnumerator maps each mode to its bit entry, so one permitted-mode value can name several
// modes at once. A new mode must be added both here and in kBlockModes.
inline constexpr BitEnumeratorRow kBlockModeBits[] = {
    ModeBitEnumerator(mode::kAuto), ModeBitEnumerator(mode::kManual), ModeBitEnumerator(mode::kOutOfService)};

// The enumerated mode type is shared by ActualMode and NormalMode. It is one unit wide, defaults
// to AUTO and takes its names from kBlockModes.
constexpr TypeRow kModeType = {.code = DD_TYPE_ENUMERATED,
                               .size = 1,
                               .defaultValue = Int(mode::kAuto),
                               .maxEnumIndex = 0,
                               .sharedEnumerators = kBlockModes};

// Of the three mode members, only the actual mode carries DD_CLASS_DYNAMIC; all three are read
// only.
constexpr VariableRow ActualMode = {
    .label = kActualMode.label,
    .help = kActualMode.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kModeType,
};

// The permitted mode uses a bit enumeration over kBlockModeBits instead of kModeType, since it
// holds a set of modes rather than one. Its default is Int(mode::kAuto), like the other two.
constexpr VariableRow PermittedMode = {
    .label = kPermittedMode.label,
    .help = kPermittedMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED,
             .size = 1,
             .defaultValue = Int(mode::kAuto),
             .maxBitEnumIndex = 0,
             .sharedBitEnumerators = kBlockModeBits},
};

// The normal mode has the same type as ActualMode but lacks DD_CLASS_DYNAMIC.
constexpr VariableRow NormalMode = {
    .label = kNormalMode.label,
    .help = kNormalMode.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = kModeType,
};

// ---------------------------------------------------------------- alarm summary

// The texts that name one limit, in the alarm summary bits and in the state
// of the limit's alarm record.  Three blanks stand before the Spanish tag.
inline constexpr const char* kUpperLimitAlarmText =
    "Upper Limit Alarm  |de|Oberer Alarmgrenzwert  |fr|Limite d'alarme supérieure"
    "  |it|Valore limite superiore allarme   |es|Valor límite superior de la alarma";
inline constexpr const char* kUpperLimitWarningText =
    "Upper Limit Warning  |de|Oberer Warngrenzwert  |fr|Limite d'avertissement supérieure"
    "  |it|Valore limite superiore avviso   |es|Valor límite superior de advertencia";
inline constexpr const char* kLowerLimitAlarmText =
    "Lower Limit Alarm  |de|Unterer Alarmgrenzwert  |fr|Limite d'alarme inférieure"
    "  |it|Valore limite inferiore allarme   |es|Valor límite inferior de la alarma";
inline constexpr const char* kLowerLimitWarningText =
    "Lower Limit Warning  |de|Unterer Warngrenzwert  |fr|Limite d'avertissement inférieure"
    "  |it|Valore limite inferiore avviso   |es|Valor límite inferior de advertencia";

// The summary's bits by mask; the first entry stands for no bit set.
inline constexpr BitEnumeratorRow kAlarmSumBits[] = {
    {0x0000, kNoAlarmText},           {0x0200, kUpperLimitAlarmText},
    {0x0400, kUpperLimitWarningText}, {0x0800, kLowerLimitAlarmText},
    {0x1000, kLowerLimitWarningText}, {0x8000, kParameterModificationText},
};

// One summary member: a bit enumeration of size 2 over kAlarmSumBits, with maxBitEnumIndex equal
// to the highest mask, 0x8000. For example, a value of 0x0A00 is 0x0800 | 0x0200, so both the
// lower limit alarm bit and the upper limit alarm bit read as set. A value of 0x0000 shows the
// first entry.
template <const ItemTexts& texts>
constexpr VariableRow AlarmSum = {
    .label = texts.label,
    .help = texts.help,
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_BIT_ENUMERATED, .size = 2, .maxBitEnumIndex = 0x8000,
             .sharedBitEnumerators = kAlarmSumBits},
};

// The four summary members share one type and differ only in their texts: current, unacknowledged,
// unreported and disabled state.
constexpr VariableRow CurrentStateAlarmSum = AlarmSum<kCurrentStateAlarmSum>;
constexpr VariableRow UnacknowledgedStateAlarmSum = AlarmSum<kUnacknowledgedStateAlarmSum>;
constexpr VariableRow UnreportedStateAlarmSum = AlarmSum<kUnreportedStateAlarmSum>;
constexpr VariableRow DisabledStateAlarmSum = AlarmSum<kDisabledStateAlarmSum>;

// The label of a status: an alarm record's state and the limit part of a
// block's output status.
constexpr const char* kStatusLabel = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status";

// The method that resets the limit part of a block's output status.  Its body
// and what runs it are each block's own.
inline constexpr MethodRow StatusLimitResetMethod = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_2}, .label = ""};

// ---------------------------------------------------------------- batch information

// Writable in every access state.  The labels carry no German segment.
template <const ItemTexts& texts, int size>
constexpr VariableRow BatchField = {
    .label = texts.label,
    .help = texts.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = UnsignedType(size, Int(0)),
};

// Texts for the four batch fields below; each label repeats the same English words under every
// tag.
constexpr ItemTexts kBatchId = {
    .label = "Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID",
     .help = "Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, "
             "alarms ...) to the batch."
             "  |de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen "
             "Information (z. B. Fehler, Alarme,...) zu   erlauben."
             "  |fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par "
             "ex. erreurs, alarmes,...)."
             "  |it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni "
             "specifiche del dispositivo (ad es. guasti, allarmi....)."
             "  |es|Batch ID: identifica una receta determinada que permite la asignación   de la información "
             "específica del aparato (p.ej. fallos, alarmas, ...)"};

constexpr ItemTexts kBatchUnit = {
    .label = "Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit",
     .help = "Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, "
             "drier)."
             "  |de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. "
             "Reaktor, Zentrifuge, Trockner)."
             "  |fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, "
             "centrifigeuse, séchoir)."
             "  |it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad "
             "es. reattore, centrifuga, essiccatore)."
             "  |es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad "
             "correspondiente (p.ej. reactor, centrífuga,   secadora)."};

constexpr ItemTexts kBatchOperation = {
    .label = "Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation",
     .help = "Identifies the active Control Recipe Operation."
             "  |de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung."
             "  |fr|Identifie l'opération de recette de commande active."
             "  |it|Batch Operation: identifica l'uso attivo del programma di controllo."
             "  |es|Batch Operation: identifica la operación activa en el control de   la receta."};

constexpr ItemTexts kBatchPhase = {
    .label = "Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase",
     .help = "Identifies the active Control Recipe Phase."
             "  |de|Batch Phase: identifiziert die aktive Steuerrezeptphase."
             "  |fr|Identifie la phase de recette de commande active"
             "  |it|Batch Phase: identifica la fase attiva del programma di controllo"
             "  |es|Batch Phase: identifica la fase activa en el control de la receta"};

// BatchId takes size 4 and the other three take size 2. All four default to 0 through
// UnsignedType(size, Int(0)) and are read-write, unlike the read-only rows above.
constexpr VariableRow BatchId = BatchField<kBatchId, 4>;
constexpr VariableRow BatchUnit = BatchField<kBatchUnit, 2>;
constexpr VariableRow BatchOperation = BatchField<kBatchOperation, 2>;
constexpr VariableRow BatchPhase = BatchField<kBatchPhase, 2>;

}  // namespace function_block
