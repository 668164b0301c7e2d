// The service-level linearization tables of the physical block: five
// volume-flow points and five Reynolds-number points, each a value with an
// error in percent, plus each table's check value, activation switch and two
// menus.  Everything here exists only at service access.  The commands are in
// process_commands.cpp.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/unit_chain.h"
#include "items/rules/volume_flow_unit_table.h"

namespace rows {
namespace {

// Class list shared by every variable row built in this file.
constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// One float type with four decimals serves every flow, Reynolds and error point. It sets no range
// and no default.
constexpr TypeRow kPointType = {.code = DD_TYPE_FLOAT, .displayFormat = "7.4f", .editFormat = "7.4f"};

// Flow points take their unit from trans1_volume_flow_units_vn through VolumeFlowUnitTable, not
// from a SYSUNIT variable.
constexpr auto kVolumeFlowUnit = UnitChain<id::trans1_volume_flow_units_vn, VolumeFlowUnitTable>;

// Builds a flow point that is read-write, in the volume-flow unit and valid only at service
// access. The five flow rows differ only in their label.
constexpr VariableRow FlowValue(const char* label) {
    return {.label = label,
            .classes = kContained,
            .handling = kReadWrite,
            .type = kPointType,
            .unit = {.rule = kVolumeFlowUnit},
            .validity = ServiceAccessCondition};
}

// A Reynolds number has no unit; only the first point sets a handling.
constexpr VariableRow ReynoldsValue(const char* label, HandlingRow handling) {
    // The handling argument is passed through unchanged, so each call decides it for its point.
    return {.label = label,
            .classes = kContained,
            .handling = handling,
            .type = kPointType,
            .validity = ServiceAccessCondition};
}

// Builds an error point in percent, used by both tables.
constexpr VariableRow ErrorValue(const char* label) {
    // Flow and Reynolds errors with the same number pass the same label text, so both tables show
    // identical error labels.
    return {.label = label,
            .classes = kContained,
            .handling = kReadWrite,
            .type = kPointType,
            .unit = {.constant = "|en|%"},
            .validity = ServiceAccessCondition};
}

// Verdicts the device can report on a table's points. The French and Italian texts of the last two
// repeat the English.
constexpr EnumeratorRow kCheckEnumeration[] = {
    {62002, "|en|OK|de|OK|fr|OK|it|OK"},
    {62003, "|en|VALUES TOO CLOSE|de|WERTE ZU NAH|fr|VALUES TOO CLOSE|it|VALUES TOO CLOSE"},
    {62004, "|en|RANGE ERROR|de|BEREICHSFEHLER|fr|RANGE ERROR|it|RANGE ERROR"},
};

// OFF and ON for the activation switch. They use the same values as OFF and ON in kWarningChoices
// in sensor_diagnosis.cpp.
constexpr EnumeratorRow kSwitchEnumeration[] = {
    {61440, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {61441, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"},
};

// The device's verdict on the points: read only, though it has a write command.
constexpr VariableRow kCheckValue = {
    .label = "|en|CHECK VALUES|de|ÜBERPRÜF. WERTE|fr|CHECK VALUES|it|CHECK VALUES",
    .classes = kContained,
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = 62004, .sharedEnumerators = kCheckEnumeration},
    .validity = ServiceAccessCondition,
};

// Activation switch shared by both tables. Unlike the check value it is read-write. It sets no
// default, and its maxEnumIndex equals the ON value, just as the check value's equals its last
// enumerator.
constexpr VariableRow kActivation = {
    .label = "|en|LINEARIZATION|de|LINEARISIERUNG|fr|LINEARISATION|it|LINEARIZZAZIONE",
    .classes = kContained,
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_ENUMERATED, .size = 2, .maxEnumIndex = 61441, .sharedEnumerators = kSwitchEnumeration},
    .validity = ServiceAccessCondition,
};

}  // namespace

// ---------------------------------------------------------------- volume flow

constexpr VariableRow SERVICEVORTEXFLOWVALUE1 =
    FlowValue("|en|FLOW VALUE 1|de|DURCHFLUSS WERT1|fr|FLOW VALUE 1|it|FLOW VALUE 1");
// Each error row follows its flow point, the same pairing the menus below use.
constexpr VariableRow SERVICEVORTEXFLOWERRVAL1 =
    ErrorValue("|en|ERROR VALUE 1|de|FEHLER WERT1|fr|ERROR VALUE 1|it|ERROR VALUE 1");
// Second point pair of the flow table.
constexpr VariableRow SERVICEVORTEXFLOWVALUE2 =
    FlowValue("|en|FLOW VALUE 2|de|DURCHFLUSS WERT2|fr|FLOW VALUE 2|it|FLOW VALUE 2");
constexpr VariableRow SERVICEVORTEXFLOWERRVAL2 =
    ErrorValue("|en|ERROR VALUE 2|de|FEHLER WERT2|fr|ERROR VALUE 2|it|ERROR VALUE 2");
// Third point pair of the flow table.
constexpr VariableRow SERVICEVORTEXFLOWVALUE3 =
    FlowValue("|en|FLOW VALUE 3|de|DURCHFLUSS WERT3|fr|FLOW VALUE 3|it|FLOW VALUE 3");
constexpr VariableRow SERVICEVORTEXFLOWERRVAL3 =
    ErrorValue("|en|ERROR VALUE 3|de|FEHLER WERT3|fr|ERROR VALUE 3|it|ERROR VALUE 3");
// Fourth point pair of the flow table.
constexpr VariableRow SERVICEVORTEXFLOWVALUE4 =
    FlowValue("|en|FLOW VALUE 4|de|DURCHFLUSS WERT4|fr|FLOW VALUE 4|it|FLOW VALUE 4");
constexpr VariableRow SERVICEVORTEXFLOWERRVAL4 =
    ErrorValue("|en|ERROR VALUE 4|de|FEHLER WERT4|fr|ERROR VALUE 4|it|ERROR VALUE 4");
// Fifth and last point pair of the flow table.
constexpr VariableRow SERVICEVORTEXFLOWVALUE5 =
    FlowValue("|en|FLOW VALUE 5|de|DURCHFLUSS WERT5|fr|FLOW VALUE 5|it|FLOW VALUE 5");
constexpr VariableRow SERVICEVORTEXFLOWERRVAL5 =
    ErrorValue("|en|ERROR VALUE 5|de|FEHLER WERT5|fr|ERROR VALUE 5|it|ERROR VALUE 5");
// Both tables' check rows are copies of kCheckValue, so they differ only in id, and a change to
// kCheckValue reaches both.
constexpr VariableRow SERVICEVORTEXFLOWCHECKVAL = kCheckValue;
// Likewise, both activation rows are copies of kActivation.
constexpr VariableRow SERVICEVORTEXFLOWACTIVATELIN = kActivation;

// A changed point makes the host read the check value again.
constexpr RefreshRow LINEARIZATIONFLOWCHECKVAL_Refresh = {
    .reread = {id::SERVICEVORTEXFLOWCHECKVAL},
    .changed = {id::SERVICEVORTEXFLOWVALUE1, id::SERVICEVORTEXFLOWVALUE2, id::SERVICEVORTEXFLOWVALUE3,
                id::SERVICEVORTEXFLOWVALUE4, id::SERVICEVORTEXFLOWVALUE5, id::SERVICEVORTEXFLOWERRVAL1,
                id::SERVICEVORTEXFLOWERRVAL2, id::SERVICEVORTEXFLOWERRVAL3, id::SERVICEVORTEXFLOWERRVAL4,
                id::SERVICEVORTEXFLOWERRVAL5},
};

// One label shared by the online and offline flow menus, so both show the same title.
constexpr const char* kVolumeFlowMenuLabel =
    "|en|VOLUME FL. LIN.|de|VOLUME FL. LIN.|fr|VOLUME FL. LIN.|it|VOLUME FL. LIN.";

// Lists each flow value followed by its error, points 1 to 5, then the check value and the
// activation switch. Both flow menus use DD_ACCESS_OFFLINE, and these entries give only an id.
constexpr MenuRow VolFlowLinearization_Menu1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = kVolumeFlowMenuLabel,
    .entries = {{id::SERVICEVORTEXFLOWVALUE1}, {id::SERVICEVORTEXFLOWERRVAL1}, {id::SERVICEVORTEXFLOWVALUE2},
                {id::SERVICEVORTEXFLOWERRVAL2}, {id::SERVICEVORTEXFLOWVALUE3}, {id::SERVICEVORTEXFLOWERRVAL3},
                {id::SERVICEVORTEXFLOWVALUE4}, {id::SERVICEVORTEXFLOWERRVAL4}, {id::SERVICEVORTEXFLOWVALUE5},
                {id::SERVICEVORTEXFLOWERRVAL5}, {id::SERVICEVORTEXFLOWCHECKVAL},
                {id::SERVICEVORTEXFLOWACTIVATELIN}},
    .validity = ServiceAccessCondition,
};

// The same twelve entries in the same order, each with its second field set to true. Adding a
// point means adding it to both lists.
constexpr MenuRow VolFlowLinearization_Menu1_OFFLINE = {
    .access = DD_ACCESS_OFFLINE,
    .label = kVolumeFlowMenuLabel,
    .entries = {{id::SERVICEVORTEXFLOWVALUE1, true}, {id::SERVICEVORTEXFLOWERRVAL1, true},
                {id::SERVICEVORTEXFLOWVALUE2, true}, {id::SERVICEVORTEXFLOWERRVAL2, true},
                {id::SERVICEVORTEXFLOWVALUE3, true}, {id::SERVICEVORTEXFLOWERRVAL3, true},
                {id::SERVICEVORTEXFLOWVALUE4, true}, {id::SERVICEVORTEXFLOWERRVAL4, true},
                {id::SERVICEVORTEXFLOWVALUE5, true}, {id::SERVICEVORTEXFLOWERRVAL5, true},
                {id::SERVICEVORTEXFLOWCHECKVAL, true}, {id::SERVICEVORTEXFLOWACTIVATELIN, true}},
    .validity = ServiceAccessCondition,
};

// ---------------------------------------------------------------- Reynolds number

constexpr VariableRow SERVICEVORTEXREYNOLDSVALUE1 =
    ReynoldsValue("|en|REYNOLDS VALUE 1|de|REYNOLDS WERT 1|fr|REYNOLDS VALUE 1|it|REYNOLDS VALUE 1", kReadWrite);
// Reynolds errors come from the same ErrorValue builder as the flow errors: read-write and in
// percent.
constexpr VariableRow SERVICEVORTEXREYNOLDSERRVAL1 =
    ErrorValue("|en|ERROR VALUE 1|de|FEHLER WERT1|fr|ERROR VALUE 1|it|ERROR VALUE 1");
constexpr VariableRow SERVICEVORTEXREYNOLDSVALUE2 =
    ReynoldsValue("|en|REYNOLDS VALUE 2|de|REYNOLDS WERT 2|fr|REYNOLDS VALUE 2|it|REYNOLDS VALUE 2", kNoHandlingCall);
// Second point pair of the Reynolds table.
constexpr VariableRow SERVICEVORTEXREYNOLDSERRVAL2 =
    ErrorValue("|en|ERROR VALUE 2|de|FEHLER WERT2|fr|ERROR VALUE 2|it|ERROR VALUE 2");
constexpr VariableRow SERVICEVORTEXREYNOLDSVALUE3 =
    ReynoldsValue("|en|REYNOLDS VALUE 3|de|REYNOLDS WERT 3|fr|REYNOLDS VALUE 3|it|REYNOLDS VALUE 3", kNoHandlingCall);
// Third point pair of the Reynolds table.
constexpr VariableRow SERVICEVORTEXREYNOLDSERRVAL3 =
    ErrorValue("|en|ERROR VALUE 3|de|FEHLER WERT3|fr|ERROR VALUE 3|it|ERROR VALUE 3");
constexpr VariableRow SERVICEVORTEXREYNOLDSVALUE4 =
    ReynoldsValue("|en|REYNOLDS VALUE 4|de|REYNOLDS WERT 4|fr|REYNOLDS VALUE 4|it|REYNOLDS VALUE 4", kNoHandlingCall);
// Fourth point pair of the Reynolds table.
constexpr VariableRow SERVICEVORTEXREYNOLDSERRVAL4 =
    ErrorValue("|en|ERROR VALUE 4|de|FEHLER WERT4|fr|ERROR VALUE 4|it|ERROR VALUE 4");
constexpr VariableRow SERVICEVORTEXREYNOLDSVALUE5 =
    ReynoldsValue("|en|REYNOLDS VALUE 5|de|REYNOLDS WERT 5|fr|REYNOLDS VALUE 5|it|REYNOLDS VALUE 5", kNoHandlingCall);
// Fifth and last point pair of the Reynolds table.
constexpr VariableRow SERVICEVORTEXREYNOLDSERRVAL5 =
    ErrorValue("|en|ERROR VALUE 5|de|FEHLER WERT5|fr|ERROR VALUE 5|it|ERROR VALUE 5");
// Copies of the same check and activation rows the flow table uses.
constexpr VariableRow SERVICEVORTEXREYNOLDSCHECKVAL = kCheckValue;
constexpr VariableRow SERVICEVORTEXREYNOLDSACTIVATELIN = kActivation;

// One label shared by both Reynolds menus.
constexpr const char* kReynoldsMenuLabel = "|en|REYNOLDS LIN.|de|REYNOLDS LIN.|fr|REYNOLDS LIN.|it|REYNOLDS LIN.";

// Same layout as the flow menu: value and error pairs for points 1 to 5, then the check value and
// the activation switch.
constexpr MenuRow ReynoldsLinearization_Menu1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = kReynoldsMenuLabel,
    .entries = {{id::SERVICEVORTEXREYNOLDSVALUE1}, {id::SERVICEVORTEXREYNOLDSERRVAL1},
                {id::SERVICEVORTEXREYNOLDSVALUE2}, {id::SERVICEVORTEXREYNOLDSERRVAL2},
                {id::SERVICEVORTEXREYNOLDSVALUE3}, {id::SERVICEVORTEXREYNOLDSERRVAL3},
                {id::SERVICEVORTEXREYNOLDSVALUE4}, {id::SERVICEVORTEXREYNOLDSERRVAL4},
                {id::SERVICEVORTEXREYNOLDSVALUE5}, {id::SERVICEVORTEXREYNOLDSERRVAL5},
                {id::SERVICEVORTEXREYNOLDSCHECKVAL}, {id::SERVICEVORTEXREYNOLDSACTIVATELIN}},
    .validity = ServiceAccessCondition,
};

// Offline twin of the Reynolds menu, with every entry's second field set to true, as in the flow
// table's offline menu.
constexpr MenuRow ReynoldsLinearization_Menu1_OFFLINE = {
    .access = DD_ACCESS_OFFLINE,
    .label = kReynoldsMenuLabel,
    .entries = {{id::SERVICEVORTEXREYNOLDSVALUE1, true}, {id::SERVICEVORTEXREYNOLDSERRVAL1, true},
                {id::SERVICEVORTEXREYNOLDSVALUE2, true}, {id::SERVICEVORTEXREYNOLDSERRVAL2, true},
                {id::SERVICEVORTEXREYNOLDSVALUE3, true}, {id::SERVICEVORTEXREYNOLDSERRVAL3, true},
                {id::SERVICEVORTEXREYNOLDSVALUE4, true}, {id::SERVICEVORTEXREYNOLDSERRVAL4, true},
                {id::SERVICEVORTEXREYNOLDSVALUE5, true}, {id::SERVICEVORTEXREYNOLDSERRVAL5, true},
                {id::SERVICEVORTEXREYNOLDSCHECKVAL, true}, {id::SERVICEVORTEXREYNOLDSACTIVATELIN, true}},
    .validity = ServiceAccessCondition,
};

}  // namespace rows

// Registration follows the order of this file: the flow variables, the refresh row and the flow
// menus, then the Reynolds variables and menus. Each macro names a row in namespace rows.
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWVALUE1)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWERRVAL1)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWVALUE2)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWERRVAL2)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWVALUE3)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWERRVAL3)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWVALUE4)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWERRVAL4)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWVALUE5)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWERRVAL5)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWCHECKVAL)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXFLOWACTIVATELIN)
DD_REFRESH_FROM_ROW(LINEARIZATIONFLOWCHECKVAL_Refresh)
DD_MENU_FROM_ROW(VolFlowLinearization_Menu1)
DD_MENU_FROM_ROW(VolFlowLinearization_Menu1_OFFLINE)

DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSVALUE1)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSERRVAL1)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSVALUE2)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSERRVAL2)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSVALUE3)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSERRVAL3)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSVALUE4)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSERRVAL4)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSVALUE5)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSERRVAL5)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSCHECKVAL)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSACTIVATELIN)
DD_MENU_FROM_ROW(ReynoldsLinearization_Menu1)
DD_MENU_FROM_ROW(ReynoldsLinearization_Menu1_OFFLINE)
