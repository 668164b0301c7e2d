// The physical block item and the twelve variables of its block object
// record: fixed attributes, read only and always valid.
#include "items/rules/item_macros.h"

namespace rows {

constexpr BlockRow physical_block = {.type = DD_BLOCK_PHYSICAL, .number = 1};

constexpr VariableRow phys_blk_reserve = {
    .label = "Reserved Profile Parameter"
             "  |de|Reservierter Profilparameter"
             "  |fr|Paramètre de profil réservé"
             "  |it|Parametro di profilo riservato"
             "  |es|Parámetro de perfil reservado",
    .help = "Parameter is reserved and contains no relevant data."
            "  |de|Parameter ist reserviert und enthält keine relevanten Daten."
            "  |fr|Le paramètre est réservé et ne contient pas de données importantes."
            "  |it|Questo parametro è riservato e non contiene dati di rilievo"
            "  |es|El parámetro está reservado y no contiene datos relevantes.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

constexpr VariableRow phys_blk_object = {
    .label = "Block Object"
             "  |de|Blockobjekt"
             "  |fr|Objet bloc"
             "  |it|Oggetto blocco"
             "  |es|Objeto bloque",
    .help = "Type of related block."
            "  |de|Typ des entsprechenden Blocks."
            "  |fr|Type du bloc correspondant."
            "  |it|Tipo del relativo blocco."
            "  |es|Tipo del respectivo bloque",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 1,
             .enumerators = {
                 {1, "Physical Block"
                   "  |de|Physical Block"
                   "  |fr|Bloc physique"
                   "  |it|Blocco fisico"
                   "  |es|Bloque físico"}}},
};

constexpr VariableRow phys_blk_parent_class = {
    .label = "Parent Class"
             "  |de|Hauptklasse"
             "  |fr|Catégorie principale"
             "  |it|Classe principale"
             "  |es|Clase principal",
    .help = "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.)."
            "  |de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks,(Meßumformer,   Stellgerät, Controller usw.)."
            "  |fr|Catégorie principale : définit la catégorie principale du bloc physique   (transmetteur, actionneur, contrôleur, etc.)."
            "  |it|Classe principale: determina la classe principale del blocco fisico   (trasduttore di misura, posizionatore controller etc.)"
            "  |es|Clase principal: define la clase principal de bloque físico, (transductor   de medida, actuador, posicionador, etc.).",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .maxEnumIndex = 1,
             .enumerators = {
                 {1, "Transmitter"
                   "  |de|Meßumformer"
                   "  |fr|Transmetteur"
                   "  |it|Trasduttore di misura"
                   "  |es|Transductor de medida"}}},
};

constexpr VariableRow phys_blk_class = {
    .label = "Class  |de|Klasse  |fr|Catégorie  |it|Classe  |es|Clase",
    .help = "Class: Defines the physical block class (Device type)."
            "  |de|Klasse: Bestimmt die Klasse des Physical Blocks, (Gerätetyp)."
            "  |fr|Catégorie : définit la catégorie principale du bloc physique (type   d'appareil)."
            "  |it|Classe: determina la classe del blocco fisico (tipo di dispositivo)."
            "  |es|Clase: define la clase del bloque físico, (tipo de aparato)",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 1,
             .defaultValue = Int(250),
             .maxEnumIndex = 0,
             .enumerators = {
                 {250, "Not used"
                     "  |de|Nicht verwendet"
                     "  |fr|Non utilisé"
                     "  |it|Non utilizzato"
                     "  |es|No utilizado"}}},
};

constexpr VariableRow phys_blk_dd_reference = {
    .label = "DD Reference"
             "  |de|DD-Referenz"
             "  |fr|Référence DD"
             "  |it|Referenza DD"
             "  |es|Referencia DD",
    .help = "The DD Reference consists of the Manufacturer Code, the Device Type,   the Device Revision and the Revision of the Device Description."
            "  |de|Die DD-Referenz setzt sich aus dem Herstellercode, dem Gerätetyp,   der Geräterevisionsnummer und der Device-Description-Revisionsnummer   zusammen."
            "  |fr|La référence DD se compose du code du fabricant, du type d'appareil,   du numéro de révision de l'appareil et du numéro de révision de la   description de l'appareil."
            "  |it|È composta dal codice del costruttore, dal tipo di dispositivo, dal   numero di versione del dispositivo e dal numero di revisione della   Device-Description."
            "  |es|La referencia DD consta del código de fabricante, el modelo de aparato,   el número de revisión del aparato y el número de revisión de la descripció    n del aparato",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(4),
};

constexpr VariableRow phys_blk_dd_rev = {
    .label = "DD Revision"
             "  |de|DD-Revision"
             "  |fr|Révision DD"
             "  |it|Revisione DD"
             "  |es|Revisión DD ",
    .help = "Revision of the Device Description (e.g. modified menu structure,   this is not the Device Revision). There is only one DD Revision per   Device Type and per Device Revision in a Host."
            "  |de|Revision der Gerätebeschreibung (z.B. andere Menüstruktur, das ist   nicht die Geräte-Revision). Pro Gerätetyp (Device Type) und Geräte-Revision   (Device Revision) ist immer nur eine Revision der Gerätebeschreibung   (DD-Revision) im Host möglich."
            "  |fr|Révision de la description de l'appareil (par ex. structure de menu   différente, ce n'est pas la révision de l'appareil). Une seule révision   de la description d'appareil (révision DD) est possible dans un hôte   par type d'appareil et révision d'appareil."
            "  |it|Revisione della Device Description (p.es. una modificata struttura   del menu, non si tratta della versione del dispositivo). Nell'host   è disponibile una sola DD per ogni tipo di dispositivo (Device Type)   e per ogni sua versione (Device Revision)."
            "   |es|Revisión DD: Revisión de la descripción del aparato (p.ej. estructura   de menú modificada, ésta no es la revisión del aparato). Hay una   sola revisión DD posible por tipo de aparato y por revisión de aparato   en un host.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

constexpr VariableRow phys_blk_profile = {
    .label = "Profile  |de|Profil  |fr|Profil  |it|Profilo  |es|Perfil",
    .help = "Class and term of the profile associated with the block."
            "  |de|Klasse und Bezeichnung des zum Block gehörenden Profils."
            "  |fr|Catégorie et désignation du profil associé au bloc."
            "  |it|Classe e denominazione del profilo appartenente al blocco."
            "  |es|Clase y denominación del perfil asociado al bloque.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 16514,
             .enumerators = {
                 {16385, "PROFIBUS PA, Compact Class A"
                       "  |fr|PROFIBUS PA, Compact Classe A"
                       "  |it|PROFIBUS PA, Compact Class A"
                       "  |es|PROFIBUS PA, Compact Class A"},
                 {16386, "PROFIBUS PA, Compact Class B"
                       "  |fr|PROFIBUS PA, Compact Classe B"
                       "  |it|PROFIBUS PA, Compact Class B"
                       "  |es|PROFIBUS PA, Compact Class B"},
                 {16513, "PROFIBUS PA, Simple Class A"
                       "  |fr|PROFIBUS PA, Simple Classe A"
                       "  |it|PROFIBUS PA, Simple ClassA"
                       "  |es|PROFIBUS PA, Simple Class A"},
                 {16514, "PROFIBUS PA, Simple Class B"
                       "  |fr|PROFIBUS PA, Simple Classe B"
                       "  |it|PROFIBUS PA, Simple Class B"
                       "  |es|PROFIBUS PA, Simple Class B"}}},
};

constexpr VariableRow phys_blk_profile_rev = {
    .label = "Profile Revision"
             "  |de|Profil-Revision"
             "  |fr|Révision de profil"
             "  |it|Versione profilo"
             "  |es|Versión del perfil",
    .help = "Revision number of the profile relating to the block."
            "  |de|Revisionsnummer des Blockprofils."
            "  |fr|Numéro de révision du profil de bloc."
            "  |it|Versione del profilo blocco"
            "  |es|Versión del perfil referido al bloque.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(768),
             .maxEnumIndex = 0,
             .enumerators = {
                 {602, "2.90"},
                 {603, "2.91"},
                 {604, "2.92"},
                 {605, "2.93"},
                 {606, "2.94"},
                 {607, "2.95"},
                 {608, "2.96"},
                 {609, "2.97"},
                 {610, "2.98"},
                 {611, "2.99"},
                 {768, "3.0"}}},
};

constexpr VariableRow phys_blk_execution_time = {
    .label = "Execution Time"
             "  |de|Ausführungszeit"
             "  |fr|Temps d'exécution"
             "  |it|Tempo di esecuzione"
             "  |es|Periodo de ejecución",
    .help = "Parameter is reserved for future use and contains no relevant data."
            "  |de|Parameter ist reserviert für künftige Anwendungen und enthält keine   relevanten Daten."
            "  |fr|Ce paramètre est réservé aux applications futures et ne contient   pas de données importantes."
            "   |it|Questo parametro è riservato per future applicazioni e non contiene   dati di rilievo."
            "  |es|Parámetro reservado para usos futuros; no contiene datos relevantes.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

constexpr VariableRow phys_blk_num_parameters = {
    .label = "No. of Parameters"
             "  |de|Anzahl Parameter"
             "  |fr|Nombre de paramètres"
             "  |it|Numero parametri"
             "  |es|Cantidad de parámetros",
    .help = "Number of used indices (parameters) of a block including the non-implemented   optional parameters."
            "  |de|Anzahl der benuzten Indizes eines Blocks (Blockparameter). Diese   Zahl schließt die nicht implementierten optionalen Parameter eines   Blocks mit ein."
            "  |fr|Nombre d'indices utilisés dans un bloc (paramètres de bloc). Ne comprend   pas les paramètres implémentés en option."
            "  |it|Numero degli indici usati di un blocco (parametro blocco). Questo   numero contiene i parametri opzionali non implementati di un blocco."
            "  |es|Cantidad de índices utilizados de un bloque, incluidos los parámetros   opcionales no implementados.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

constexpr VariableRow phys_blk_index_view_1 = {
    .label = "Index of View_1"
             "  |de|Index of View_1"
             "  |fr|Index de visualisation_1"
             "  |it|Indice di visualizzazione_1"
             "  |es|Índice de View_1",
    .help = "The index of the View 1."
            "  |de|Index View_1: Index der Anzeigeliste 1."
            "  |fr|Index de la liste d'affichage 1."
            "  |it|Indice della lista di visualizzazione 1"
            "  |es|Indice de View_1: El índice del listado 1.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

constexpr VariableRow phys_blk_num_view_lists = {
    .label = "Number of View Lists"
             "  |de|Anzahl Anzeigelisten"
             "  |fr|Nombre de listes d'affichage"
             "  |it|Numero liste di visualizzazione"
             "  |es|Número de listados de visualización",
    .help = "Number of view lists defined in a block."
            "  |de|Anzahl der Anzeigelisten die in einem Block definiert sind."
            "  |fr|Nombre de listes d'affichage définies dans un bloc."
            "  |it|Numero delle liste di visualizzazione che sono definite in un blocco."
            "  |es|Número de listados de visualización definidos en un bloque.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

}  // namespace rows

DD_BLOCK_FROM_ROW(physical_block)
DD_VARIABLE_FROM_ROW(phys_blk_reserve)
DD_VARIABLE_FROM_ROW(phys_blk_object)
DD_VARIABLE_FROM_ROW(phys_blk_parent_class)
DD_VARIABLE_FROM_ROW(phys_blk_class)
DD_VARIABLE_FROM_ROW(phys_blk_dd_reference)
DD_VARIABLE_FROM_ROW(phys_blk_dd_rev)
DD_VARIABLE_FROM_ROW(phys_blk_profile)
DD_VARIABLE_FROM_ROW(phys_blk_profile_rev)
DD_VARIABLE_FROM_ROW(phys_blk_execution_time)
DD_VARIABLE_FROM_ROW(phys_blk_num_parameters)
DD_VARIABLE_FROM_ROW(phys_blk_index_view_1)
DD_VARIABLE_FROM_ROW(phys_blk_num_view_lists)
