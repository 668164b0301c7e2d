// The read-only version texts of the device, its amplifier, its input/output
// electronics and a sub input/output module.  Serial number and revisions
// are always valid; ident and product numbers only at service access.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

// Builds a read-only text type 16 bytes long with the given default. Every row in this file uses
// it, so all version texts have the same size.
constexpr TypeRow VersionTextType(const char* defaultText) {
    // Every default text here is shorter than the 16-byte size; the longest, the serial number's,
    // has 11 characters.
    return {.code = DD_TYPE_STRING, .size = 16, .defaultValue = Text(defaultText)};
}

}  // namespace

namespace rows {

// Serial number row, class CONTAINED and read only, with a fixed default text and no validity
// entry.
constexpr VariableRow VERSIONINFODEVICEPRODID = {
    .label = "SERIAL NUMBER|de|SERIENNUMMER|fr|NUMERO DE SERIE|it|NUMERO SERIE",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("64093B17000"),
};

// The amplifier rows run hardware revision, hardware ident, software revision, software ident,
// then product number. The input/output rows below keep the same order.
constexpr VariableRow VERSIONINFOAMPHWREV = {
    .label = "HW-REV. AMP.|de|HW-REV. VERSTÄR.|fr|VER.HARDW.AMPLI.|it|REV. HW. AMP H",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("V1.00.00"),
};

// The ident rows differ from the revision rows only in their validity entry and their default
// text.
constexpr VariableRow VERSIONINFOAMPHWID = {
    .label = "HW-IDENT. AMP.|de|HW-IDENT.VERSTÄR|fr|HW-IDENT. AMP.|it|HW-IDENT. AMP.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("71820045"),
    .validity = ServiceAccessCondition,
};

constexpr VariableRow VERSIONINFOAMPSWREV = {
    .label = "SW-REV. AMP.|de|SW-REV. VERSTÄR.|fr|VER.HARDW.AMPLI.|it|REV. HW. AMP S",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("V1.00.00"),
};

// Software ident of the amplifier, valid only at service access like the hardware ident.
constexpr VariableRow VERSIONINFOAMPSWID = {
    .label = "SW-IDENT. AMP.|de|SW-IDENT.VERSTÄR|fr|SW-IDENT. AMP.|it|SW-IDENT. AMP.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("71820193"),
    .validity = ServiceAccessCondition,
};

// Product number of the amplifier, valid only at service access.
constexpr VariableRow VERSIONINFOAMPPRODID = {
    .label = "PROD-NO. AMP.|de|PROD-NR.VERSTÄR.|fr|NO.PROD.AMPLI.|it|No.PROD.AMPLIF.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("38015264"),
    .validity = ServiceAccessCondition,
};

// First of the input/output rows, built like the amplifier revision rows.
constexpr VariableRow VERSIONINFOINPOUTPHWREV = {
    .label = "HW-REV. I/O|de|HW-REV. A/E|fr|VER.HARDW.E/S|it|REV. HW I/O",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("V1.00.00"),
};

// Hardware ident of the input/output electronics, valid only at service access.
constexpr VariableRow VERSIONINFOINPOUTPHWID = {
    .label = "HW-IDENT. I/O|de|HW-IDENT. A/E|fr|HW-IDENT. I/O|it|HW-IDENT. I/O",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("71820457"),
    .validity = ServiceAccessCondition,
};

// This label and the next give only English and German texts.
constexpr VariableRow VERSIONINFOINPOUTPSWREV = {
    .label = "SW-REV. I/O|de|SW-REV. A/E",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("V1.00.00"),
};

// The one member of class 2 instead of CONTAINED.
constexpr VariableRow VERSIONINFOINPOUTPSWID = {
    .label = "SW-IDENT. I/O|de|SW-IDENT. A/E",
    .classes = {DD_CLASS_2},
    .handling = kReadOnly,
    .type = VersionTextType("71820194"),
    .validity = ServiceAccessCondition,
};

// Product number of the input/output electronics, valid only at service access.
constexpr VariableRow VERSIONINFOINPOUTPPRODID = {
    .label = "PROD-NO. I/O|de|PROD-NR. A/E|fr|NO.PROD.E/S|it|No. PROD. I/O",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType("38015390"),
    .validity = ServiceAccessCondition,
};

// The sub input/output rows have an empty default text and a plain label with no language tags.
// All three carry ServiceAccessCondition, the revision row included.
constexpr VariableRow VI_HW_REV_SUB_IO = {
    .label = "Sub.I/O HW-REV.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType(""),
    .validity = ServiceAccessCondition,
};

// Hardware ident of the sub input/output module, built like its revision row.
constexpr VariableRow VI_HW_IDENT_SUB_IO = {
    .label = "Sub.I/O HW-IDENT.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType(""),
    .validity = ServiceAccessCondition,
};

// Product number of the sub input/output module, the last of the three sub rows.
constexpr VariableRow VI_PRODNO_IDENT_SUB_IO = {
    .label = "Sub.I/O PROD-NO",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = VersionTextType(""),
    .validity = ServiceAccessCondition,
};

}  // namespace rows

// Fourteen registrations, one per row above and in the same order.
DD_VARIABLE_FROM_ROW(VERSIONINFODEVICEPRODID)
DD_VARIABLE_FROM_ROW(VERSIONINFOAMPHWREV)
DD_VARIABLE_FROM_ROW(VERSIONINFOAMPHWID)
DD_VARIABLE_FROM_ROW(VERSIONINFOAMPSWREV)
DD_VARIABLE_FROM_ROW(VERSIONINFOAMPSWID)
DD_VARIABLE_FROM_ROW(VERSIONINFOAMPPRODID)
DD_VARIABLE_FROM_ROW(VERSIONINFOINPOUTPHWREV)
DD_VARIABLE_FROM_ROW(VERSIONINFOINPOUTPHWID)
DD_VARIABLE_FROM_ROW(VERSIONINFOINPOUTPSWREV)
DD_VARIABLE_FROM_ROW(VERSIONINFOINPOUTPSWID)
DD_VARIABLE_FROM_ROW(VERSIONINFOINPOUTPPRODID)
DD_VARIABLE_FROM_ROW(VI_HW_REV_SUB_IO)
DD_VARIABLE_FROM_ROW(VI_HW_IDENT_SUB_IO)
DD_VARIABLE_FROM_ROW(VI_PRODNO_IDENT_SUB_IO)
