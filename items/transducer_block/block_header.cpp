// The transducer block item, its collection and diagnosis page, and the
// twelve read-only variables of its block header record.  The class field
// offers the classes of the parent class the host currently holds.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"

namespace rows {

// Transducer block number 1; the kind falls back to the standard block kind.
constexpr BlockRow transducer_block_1 = {.type = DD_BLOCK_TRANSDUCER, .number = 1};

// One text serves both as the collection member's description and as the diagnosis page's label.
constexpr const char* kTransducerBlock1Text = "Transducer Block 1"
                                              "  |de|Transducer Block 1"
                                              "  |fr|Bloc transducteur 1"
                                              "  |it|Blocco trasduttore 1"
                                              "  |es|Bloque transductor 1";

// The collection has an empty label, no help and one member, actual_mode, described by the block's
// text.
constexpr CollectionRow trans1 = {
    .label = "",
    .members = {{"actual_mode", id::trans1_actual_mode, kTransducerBlock1Text}},
};

// Offline page with nine unconditional entries, the block class among them. Reserve, execution
// time, parameter count and the view entries are not on it.
constexpr MenuRow Page_diagnosis_trans1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = kTransducerBlock1Text,
    .entries = {{id::trans1_blk_object}, {id::trans1_blk_parent_class}, {id::trans1_blk_class},
                {id::trans1_blk_dd_reference}, {id::trans1_blk_dd_rev}, {id::trans1_blk_profile},
                {id::trans1_blk_profile_rev}, {id::trans1_st_rev}, {id::trans1_actual_mode}},
};

// One-byte unsigned given no default, unlike the static revision row that defaults to 0.
constexpr VariableRow trans1_blk_reserve = {
    .label = kBlockReserve.label,
    .help = kBlockReserve.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

// A single enumerator, value 3, which is also the row's maxEnumIndex; its empty help is given
// explicitly.
constexpr VariableRow trans1_blk_object = {
    .label = kBlockObject.label,
    .help = kBlockObject.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 3,
             .enumerators = {{3, "Transducer Block"
                                 "  |de|Transducer Block"
                                 "  |fr|Bloc transducteur"
                                 "  |it|Blocco trasduttore"
                                 "  |es|Bloque transductor", ""}}},
};

// The enumerator values are the keys of kClassGroups plus 7 and 252, which have no group. There is
// no value 5, and the default 3 picks the flow entry.
constexpr VariableRow trans1_blk_parent_class = {
    .label = "Parent Class"
             "  |de|Hauptklasse"
             "  |fr|Catégorie principale"
             "  |it|Classe principale"
             "  |es|Clase principal",
    .help = "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.)."
            "  |de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß usw.)."
            "  |fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   (pression, température, débit, etc.)."
            "  |it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, temperatura, portata etc.)"
            "  |es|Clase principal: define la clase principal del bloque transductor,   (presión, temperatura, caudal etc.)",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(3),
             .maxEnumIndex = 0,
             .enumerators = {
                 {1, "Pressure  |de|Druck  |fr|Pression  |it|Pressione  |es|Presión", ""},
                 {2, "Temperature"
                     "  |de|Temperatur"
                     "  |fr|Température"
                     "  |it|Temperatura"
                     "  |es|Temperatura", ""},
                 {3, "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal", ""},
                 {4, "Level"
                     "  |de|Füllstand"
                     "  |fr|Niveau"
                     "  |it|Livello di riempimento"
                     "  |es|Nivel", ""},
                 {6, "Binary I/O"
                     "  |de|Binäre Ein-/Ausgabe"
                     "  |fr|Entrée/sortie binaire"
                     "  |it|Ingresso/uscita digitale"
                     "  |es|Entrada/Salida binaria", ""},
                 {7, "Analyser"
                     "  |de|Analysentechnik"
                     "  |fr|Technique d'analyse"
                     "  |it|Tecnica di analisi"
                     "  |es|Analizadores", ""},
                 {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""}}},
};

// Label and help of trans1_blk_class, set by its handwritten callback rather than through a row.
constexpr const char* kBlockClassLabel = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase";
constexpr const char* kBlockClassHelp = "Class: Defines the transducer block class (Differential, Absolute, Gage)."
                                        "  |de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck)."
                                        "  |fr|Catégorie : définit la catégorie principale du bloc transmetteur   (pression différentielle, pression absolue, pression)."
                                        "  |it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione assoluta, sovrapressione)."
                                        "  |es|Clase: define la clase del bloque transductor (presión diferencial,   presión absoluta, sobrepresión)";

constexpr VariableRow trans1_blk_dd_reference = {
    .label = kBlockDdReference.label,
    .help = kBlockDdReference.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(4),
};

// Two-byte unsigned without a default; its texts are the shared block parameter texts.
constexpr VariableRow trans1_blk_dd_rev = {
    .label = kBlockDdRevision.label,
    .help = kBlockDdRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

// The default 16385 is the first dedicated value; the dedicated texts carry no German entry.
constexpr VariableRow trans1_blk_profile = {
    .label = kBlockProfile.label,
    .help = kBlockProfile.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_UNSIGNED,
             .size = 2,
             .displayFormat = "%u",
             .editFormat = "%u",
             .defaultValue = Int(16385),
             .dedicatedValues = {
                 {Int(16385), "PROFIBUS PA, Compact Class A"
                              "  |fr|PROFIBUS PA, Compact Classe A"
                              "  |it|PROFIBUS PA, Compact Class A"
                              "  |es|PROFIBUS PA, Compact Class A", ""},
                 {Int(16386), "PROFIBUS PA, Compact Class B"
                              "  |fr|PROFIBUS PA, Compact Classe B"
                              "  |it|PROFIBUS PA, Compact Class B"
                              "  |es|PROFIBUS PA, Compact Class B", ""},
                 {Int(16513), "PROFIBUS PA, Simple Class A"
                              "  |fr|PROFIBUS PA, Simple Classe A"
                              "  |it|PROFIBUS PA, Simple ClassA"
                              "  |es|PROFIBUS PA, Simple Class A", ""},
                 {Int(16514), "PROFIBUS PA, Simple Class B"
                              "  |fr|PROFIBUS PA, Simple Classe B"
                              "  |it|PROFIBUS PA, Simple Class B"
                              "  |es|PROFIBUS PA, Simple Class B", ""}}},
};

// Enumerated on two bytes with four values, each labelled by a plain revision text; the default
// 768 is the 3.0 entry.
constexpr VariableRow trans1_blk_profile_rev = {
    .label = kBlockProfileRevision.label,
    .help = kBlockProfileRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(768),
             .maxEnumIndex = 0,
             .enumerators = {{512, "2.0", ""}, {605, "2.93", ""}, {607, "2.95", ""}, {768, "3.0", ""}}},
};

// In the macro list below but not on the diagnosis page, like reserve, parameter count and the
// view entries.
constexpr VariableRow trans1_blk_execution_time = {
    .label = kBlockExecutionTime.label,
    .help = kBlockExecutionTime.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

// Two-byte unsigned; by its help text, the high byte holds the highest index and the low byte the
// highest offset.
constexpr VariableRow trans1_blk_highest_rel_offset = {
    .label = "No. of Parameters"
             "  |de|Anzahl Parameter"
             "  |fr|Nombre de paramètres"
             "  |it|Numero parametri"
             "  |es|Número de parámetros",
    .help = "Number of used indices (parameters) of a block including the non-implemented   optional parameters. HIGH BYTE = highest index, LOW BYTE = highest offset."
            "  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein. HIGH BYTE = Höchster Index, LOW BYTE = Höchster Offset."
            "  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option. OCTET DE POIDS HAUT = index   le plus élevé, OCTET DE POIDS FORT = offset le plus élevé."
            "  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco.   HIGH BYTE = indice maggiore, LOW BYTE = offset maggiore."
            "  |es|Número de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados. HIGH BYTE = índice más alto, LOW BYTE   = índice más bajo.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

constexpr VariableRow trans1_blk_index_view_1 = {
    .label = kBlockIndexView1.label,
    .help = kBlockIndexView1.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

// One-byte unsigned without a default, read-only like the rest of the header.
constexpr VariableRow trans1_blk_num_view_lists = {
    .label = kBlockNumViewLists.label,
    .help = kBlockNumViewLists.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

// The classes of each parent class; 1 means something else in every group.
constexpr EnumeratorRow kPressureClasses[] = {
    {1, "Differential"
        "  |de|Differenzdruck"
        "  |fr|Pression différentielle"
        "  |it|Pressione differenziale"
        "  |es|Presión diferencial", ""},
    {2, "Absolute"
        "  |de|Absolutdruck"
        "  |fr|Pression absolue"
        "  |it|Pressione assoluta"
        "  |es|Presión absoluta", ""},
    {3, "Gage  |de|Überdruck  |fr|Pression  |it|Pressione  |es|Sobrepresión", ""},
};
// Codes 16 to 18 carry one text for every language, with no language markers.
constexpr EnumeratorRow kTemperatureClasses[] = {
    {1, "Thermocouple (TC)"
        "  |de|Thermoelement (TC)"
        "  |fr|Thermocouple (TC)"
        "  |it|Termocoppia (TC)"
        "  |es|Termopar (TC)", ""},
    {2, "Thermoresistance (RTD)"
        "  |de|Widerstandsthermometer (RTD)"
        "  |fr|Thermorésistance (RTD)"
        "  |it|Termoresistenza (RTD)"
        "  |es|Termorresistencia (RTD)", ""},
    {3, "Pyrometer  |de|Pyrometer  |fr|Pyromètre  |it|Pirometro  |es|Pirómetro", ""},
    {16, "TC + DC U", ""},
    {17, "RTD + R", ""},
    {18, "TC + RTD + R + DC U", ""},
};
// Chosen when the parent class reads 3, which is also the parent class default.
constexpr EnumeratorRow kFlowClasses[] = {
    {1, "Electromagnetic Flow"
        "  |de|Elektromagnetische Durchflußmessung"
        "  |fr|Mesure de débit électromagnétique"
        "  |it|Misurazione di portata elettromagnetica"
        "  |es|Medición de flujo electromagnética", ""},
    {2, "Vortex Flow"
        "  |de|Vortex Durchflußmessung"
        "  |fr|Mesure de débit vortex"
        "  |it|Misurazione di portata Vortex"
        "  |es|Medición de caudal Vortex", ""},
    {3, "Coriolis Flow"
        "  |de|Coriolis Durchflußmessung"
        "  |fr|Mesure de débit coriolis"
        "  |it|Misurazione di portata Coriolis"
        "  |es|Medición de caudal por efecto Coriolis", ""},
    {4, "Thermal Mass Flow"
        "  |de|Thermische Durchflußmessung"
        "  |fr|Mesure de débit thermique"
        "  |it|Misurazione di portata termica"
        "  |es|Medición térmica de caudal", ""},
    {5, "Ultrasonic Flow"
        "  |de|Ultraschall Durchflußmessung"
        "  |fr|Mesure de débit par ulra-sons"
        "  |it|Misurazione di portata a ultrasuoni"
        "  |es|Medición de caudal por ultrasonido", ""},
};
// Code 3 is absent, and Capacitive carries only German and French texts.
constexpr EnumeratorRow kLevelClasses[] = {
    {1, "Hydrostatic Level Meter"
        "  |de|Hydrostatische Füllstandsmessung"
        "  |fr|Mesure de débit hydrostatique"
        "  |it|Misurazione di portata idrostatica"
        "  |es|Medición hidróstatica de nivel", ""},
    {2, "Echo Level"
        "  |de|Echopegel"
        "  |fr|Niveau d'écho"
        "  |it|Livello eco"
        "  |es|Nivel de eco", ""},
    {4, "Capacitive  |de|Kapazitiv  |fr|Capacitif", ""},
};
// The group of parent class 6, with a single entry.
constexpr EnumeratorRow kBinaryClasses[] = {
    {1, "trans_DI_blk_class_IO", ""},
};
// Fallback group, offered for parent classes 7 and 252, for any value outside kClassGroups, and
// when the parent class cannot be read.
constexpr EnumeratorRow kOtherClasses[] = {
    {1, "Standard  |de|Standard  |fr|Standard  |it|Standard  |es|Estándar", ""},
};

// Pairs a parent class code with the class enumerators it offers.
struct ClassGroup {
    // Compared with the parent class value as an int variant.
    int parentClass;
    // Offered as the class's shared enumerators, ahead of kBlockClassType's own entries.
    std::span<const EnumeratorRow> classes;
};

// Searched in order by BlockClasses, where the first group whose code equals the parent class
// value wins; a parent class without an entry here falls to kOtherClasses.
constexpr ClassGroup kClassGroups[] = {
    {1, kPressureClasses}, {2, kTemperatureClasses}, {3, kFlowClasses}, {4, kLevelClasses}, {6, kBinaryClasses},
};

// The type of trans1_blk_class without its group; the entries every parent
// class shares come after the group.
constexpr TypeRow kBlockClassType = {
    .code = DD_TYPE_ENUMERATED,
    .size = 1,
    .defaultValue = Int(2),
    .maxEnumIndex = 0,
    .enumerators = {
        {250, "Not used"
              "  |de|Nicht verwendet"
              "  |fr|Non utilisé"
              "  |it|Non utilizzato"
              "  |es|No utilizado", ""},
        {251, "None  |de|Kein  |fr|Aucun  |it|Non previsto  |es|Sin", ""},
        {252, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido", ""},
        {253, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial", ""}},
};

}  // namespace rows

namespace {

// The parent class is read once; a class matching no group, or none at all,
// takes the fallback group.
std::span<const EnumeratorRow> BlockClasses(RuleContext& rules) {
    // Null where the host has no service, definition or value; the value stays owned by the
    // callback's chain.
    if (const CDDCommonVariant* parentClass = rules.Read(id::trans1_blk_parent_class)) {
        // Example: a parent class of 2 matches the second group, so the class offers the six
        // temperature classes followed by the shared 250 to 253 entries.
        for (const rows::ClassGroup& group : rows::kClassGroups)
            if (*parentClass == CDDCommonVariant(group.parentClass)) return group.classes;
    }
    // Also reached for 7 (Analyser) and 252 (Unknown), whose parent class enumerators exist but
    // have no group.
    return rows::kOtherClasses;
}

}  // namespace

// X-macro over the header variables built from rows; trans1_blk_class is left out because its
// callback is written out below.
#define BLOCK_HEADER_VARIABLES(X) \
    X(trans1_blk_reserve) \
    X(trans1_blk_object) \
    X(trans1_blk_parent_class) \
    X(trans1_blk_dd_reference) \
    X(trans1_blk_dd_rev) \
    X(trans1_blk_profile) \
    X(trans1_blk_profile_rev) \
    X(trans1_blk_execution_time) \
    X(trans1_blk_highest_rel_offset) \
    X(trans1_blk_index_view_1) \
    X(trans1_blk_num_view_lists)

// Expands DD_VARIABLE_FROM_ROW once per listed name, each of which has a row of the same name in
// rows.
BLOCK_HEADER_VARIABLES(DD_VARIABLE_FROM_ROW)
DD_BLOCK_FROM_ROW(transducer_block_1)
DD_COLLECTION_FROM_ROW(trans1)
DD_MENU_FROM_ROW(Page_diagnosis_trans1)

CDDObject* CDDAttributeCalculation::CalcAttributes_trans1_blk_class(int context, CDDObject* object) {
    // Anything other than a variable is handed back untouched.
    auto* variable = dynamic_cast<CDDVariable*>(object);
    if (!variable) return object;
    // Owns the parent class value read below; the value is freed when the callback returns.
    CTempObjectChain chain;
    RuleContext rules(*this, context, chain);
    SetText(&CDDVariable::putLabel, *variable, rows::kBlockClassLabel);
    SetText(&CDDVariable::putHelp, *variable, rows::kBlockClassHelp);
    // Contained class only, like every header row here.
    ApplyVariableClasses(*this, *variable, {DD_CLASS_CONTAINED});
    // A copy, because the group depends on the host's current parent class and the shared constant
    // row must stay as it is.
    TypeRow type = rows::kBlockClassType;
    // The parent class is read here, before the type is applied.
    type.sharedEnumerators = BlockClasses(rules);
    ApplyType(rules, *variable, type);
    // Read-only whatever the class, with the shared handling reset first because kReadOnly's reset
    // flag defaults to true.
    ApplyHandling(*this, rules, *variable, kReadOnly);
    // Marks the attributes available only after label, help, classes, type and handling have all
    // been set.
    variable->putAttributesAvailable(true);
    return object;
}

// Always valid, whatever the context or parent class.
bool CDDAttributeCalculation::CalcValidity_trans1_blk_class(int, CDDObject*) { return true; }
