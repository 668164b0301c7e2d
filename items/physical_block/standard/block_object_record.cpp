// The physical block item and the twelve variables of its block object
// record: fixed attributes, read only and always valid.
#include "items/rules/block_header_enumerations.h"
#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"

namespace rows {

// The block item itself, of type DD_BLOCK_PHYSICAL. It is registered first in the list at the end,
// ahead of its twelve record variables.
constexpr BlockRow physical_block = {.type = DD_BLOCK_PHYSICAL, .number = 1};

// Label and help come from kBlockReserve, as other entries here take theirs from kBlock text
// pairs, so changing such a shared text changes every item that reads it. One-byte unsigned, read
// only.
constexpr VariableRow phys_blk_reserve = {
    .label = kBlockReserve.label,
    .help = kBlockReserve.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

// A one-byte enumeration with a single enumerator, 1, whose text holds the English label followed
// by |de|, |fr|, |it| and |es| sections. A value other than 1 has no text in this row.
constexpr VariableRow phys_blk_object = {
    .label = kBlockObject.label,
    .help = kBlockObject.help,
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

// This row keeps its own texts instead of a shared pair. As with phys_blk_object, 1 is the only
// enumerated value.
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

// The default, 250, is the one enumerator this row defines, so the default value has a text of its
// own.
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

// Four-byte unsigned, the widest field in this record; the other unsigned fields take one or two
// bytes.
constexpr VariableRow phys_blk_dd_reference = {
    .label = kBlockDdReference.label,
    .help = kBlockDdReference.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(4),
};

// Two-byte unsigned, with its texts shared through kBlockDdRevision.
constexpr VariableRow phys_blk_dd_rev = {
    .label = kBlockDdRevision.label,
    .help = kBlockDdRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

// A two-byte enumeration whose value texts come from kProfileEnumeration rather than from
// enumerators written in the row.
constexpr VariableRow phys_blk_profile = {
    .label = kBlockProfile.label,
    .help = kBlockProfile.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 16514,
             .sharedEnumerators = kProfileEnumeration},
};

// Also two bytes, with its value texts in kProfileRevisionEnumeration. The default of 768 fits
// within the two-byte size.
constexpr VariableRow phys_blk_profile_rev = {
    .label = kBlockProfileRevision.label,
    .help = kBlockProfileRevision.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(768),
             .maxEnumIndex = 0,
             .sharedEnumerators = kProfileRevisionEnumeration},
};

// One-byte unsigned, so the read value lies between 0 and 255.
constexpr VariableRow phys_blk_execution_time = {
    .label = kBlockExecutionTime.label,
    .help = kBlockExecutionTime.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

// Keeps its own label and help in five languages rather than a shared pair. Two-byte unsigned, 0
// to 65535.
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

// Two-byte unsigned, 0 to 65535, with its texts from kBlockIndexView1.
constexpr VariableRow phys_blk_index_view_1 = {
    .label = kBlockIndexView1.label,
    .help = kBlockIndexView1.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(2),
};

// One-byte unsigned with its texts from kBlockNumViewLists. It is the last of the twelve record
// variables.
constexpr VariableRow phys_blk_num_view_lists = {
    .label = kBlockNumViewLists.label,
    .help = kBlockNumViewLists.help,
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = UnsignedType(1),
};

}  // namespace rows

// Each row in rows is passed here once, the block first and then the variables in declaration
// order. Nothing else in this file names a row, so a row added above needs its own line here.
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
