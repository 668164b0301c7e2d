// The identification items: values read from the physical block beside the
// values this description was made for, the fillers that take the block
// header's other fields, the software revision parameter and the class-1
// time-out.  Every attribute is constant and every item always valid.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"

namespace {

constexpr TypeRow IntegerType(int size, Literal defaultValue = {}) {
    return {.code = DD_TYPE_INTEGER, .size = size, .displayFormat = "%d", .editFormat = "%d",
            .defaultValue = defaultValue};
}

constexpr DDLong kBlock = id::physical_block;

}  // namespace

namespace rows {

// The values read from the device: held there, only ever read.  The values
// expected beside them are held in the tool and make no handling call, nor
// do the fillers of the block header.
constexpr VariableRow __QLX__phys_device_man_id = {
    .label = "", .classes = {DD_CLASS_CONTAINED}, .handling = kReadOnly, .type = IntegerType(2)};
constexpr VariableRow __QLX__device_man_id = {.label = "", .classes = {DD_CLASS_LOCAL}, .type = IntegerType(2, Int(17))};
constexpr VariableRow __QLX__phys_device_id = {
    .label = "", .classes = {DD_CLASS_CONTAINED}, .handling = kReadOnly, .type = {.code = DD_TYPE_STRING, .size = 16}};
constexpr VariableRow __QLX__DD_device_id = {
    .label = "",
    .classes = {DD_CLASS_LOCAL},
    .type = {.code = DD_TYPE_ENUMERATED, .size = 1, .maxEnumIndex = 0, .enumerators = {{0, "TALVEN M3 PBUS"}}}};
constexpr VariableRow __QLX__phys_software_rev = {
    .label = "", .classes = {DD_CLASS_CONTAINED}, .handling = kReadOnly, .type = {.code = DD_TYPE_STRING, .size = 16}};
constexpr VariableRow __QLX__software_rev = {
    .label = "",
    .classes = {DD_CLASS_LOCAL},
    .type = {.code = DD_TYPE_ENUMERATED, .size = 1, .maxEnumIndex = 0, .enumerators = {{0, "V1.01.00"}}}};
constexpr VariableRow __QLX__dummy__8bit = {.label = "", .classes = {DD_CLASS_CONTAINED}, .type = UnsignedType(1)};
constexpr VariableRow __QLX__dummy__16bit = {.label = "", .classes = {DD_CLASS_CONTAINED}, .type = UnsignedType(2)};
constexpr VariableRow __QLX__dummy__32bit = {.label = "", .classes = {DD_CLASS_CONTAINED}, .type = UnsignedType(4)};
constexpr VariableRow __QLX__phys_profile_rev = {
    .label = "", .classes = {DD_CLASS_CONTAINED}, .handling = kReadOnly, .type = IntegerType(2)};
constexpr VariableRow __QLX__profile_rev = {
    .label = "",
    .classes = {DD_CLASS_LOCAL},
    .type = {.code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = 768, .enumerators = {{768, "3.0"}}}};
constexpr VariableRow __QLX__ident_number = {
    .label = "",
    .classes = {DD_CLASS_LOCAL},
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .maxEnumIndex = 5436,
             .enumerators = {{5436, "Talven / M3 / PA / V1.01.00"}}}};

constexpr VariableRow phys_software_rev = {
    .label = "Software Revision"
             "  |de|Software-Revision"
             "  |fr|Révision logiciel"
             "  |it|Versione software"
             "  |es|Revisión de software",
    .help = "This revision corresponds to the software or firmware that is embedded   in the Field Device."
            "  |de|Software Revision: Revisionsstand der Software oder Firmware, die   im Feldgerät vorhanden ist."
            "  |fr|Date de révision du logiciel ou Firmware intégré à l'appareil de terrain."
            "  |it|Versione del software o del firmware presente nell'apparecchio di campo."
            "  |es|Estado de la revisión del software o del firmware integrado en el   aparato de campo. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text("V1.01.00")},
};

constexpr VariableRow _QLXGSD_C1_Timeout = {
    .label = "C1_Timeout", .classes = {DD_CLASS_LOCAL}, .type = IntegerType(2, Int(0))};

constexpr CommandRow read__QLX__phys_device_man_id = {.block = kBlock, .index = 10, .operation = kRead,
    .items = {{id::__QLX__phys_device_man_id}}};
constexpr CommandRow read__QLX__phys_device_id = {.block = kBlock, .index = 11, .operation = kRead,
    .items = {{id::__QLX__phys_device_id}}};
constexpr CommandRow read__QLX__software_rev = {.block = kBlock, .index = 8, .operation = kRead,
    .items = {{id::__QLX__phys_software_rev}}};

// The whole 20-byte block header; only the profile revision (bytes 12-13) is kept.
constexpr CommandRow read__QLX__profile_rev = {.block = kBlock, .index = 0, .operation = kRead,
    .items = {{id::__QLX__dummy__8bit},   // reserve
              {id::__QLX__dummy__8bit},   // block object
              {id::__QLX__dummy__8bit},   // parent class
              {id::__QLX__dummy__8bit},   // class
              {id::__QLX__dummy__32bit},  // DD reference
              {id::__QLX__dummy__16bit},  // DD revision
              {id::__QLX__dummy__16bit},  // profile
              {id::__QLX__phys_profile_rev},
              {id::__QLX__dummy__8bit},   // execution time
              {id::__QLX__dummy__16bit},  // number of parameters
              {id::__QLX__dummy__16bit},  // index of view 1
              {id::__QLX__dummy__8bit}}};  // number of view lists

}  // namespace rows

DD_VARIABLE_FROM_ROW(__QLX__phys_device_man_id)
DD_VARIABLE_FROM_ROW(__QLX__device_man_id)
DD_VARIABLE_FROM_ROW(__QLX__phys_device_id)
DD_VARIABLE_FROM_ROW(__QLX__DD_device_id)
DD_VARIABLE_FROM_ROW(__QLX__phys_software_rev)
DD_VARIABLE_FROM_ROW(__QLX__software_rev)
DD_VARIABLE_FROM_ROW(__QLX__dummy__8bit)
DD_VARIABLE_FROM_ROW(__QLX__dummy__16bit)
DD_VARIABLE_FROM_ROW(__QLX__dummy__32bit)
DD_VARIABLE_FROM_ROW(__QLX__phys_profile_rev)
DD_VARIABLE_FROM_ROW(__QLX__profile_rev)
DD_VARIABLE_FROM_ROW(__QLX__ident_number)
DD_VARIABLE_FROM_ROW(phys_software_rev)
DD_VARIABLE_FROM_ROW(_QLXGSD_C1_Timeout)

#define IDENTIFICATION_COMMANDS(X)      \
    X(read__QLX__phys_device_man_id)    \
    X(read__QLX__phys_device_id)        \
    X(read__QLX__software_rev)          \
    X(read__QLX__profile_rev)

IDENTIFICATION_COMMANDS(DD_COMMAND_FROM_ROW)

namespace {
constexpr CommandEntry kEntries[] = {IDENTIFICATION_COMMANDS(DD_COMMAND_ENTRY)};
}  // namespace

const std::span<const CommandEntry> kIdentificationCommands = kEntries;
