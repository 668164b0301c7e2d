// What each of the display's two lines shows, and the display's number
// format, which applies only while a line shows a plain flow, AI 1's output
// or totalizer 1.
#include "display_line_rules.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

using namespace line_assignment;

// The class list shared by all three variables in this file.
constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// Both lines offer the same assignments; "VALUEIN_%" of AI 2 and AI 3 is
// kept as the device has it.
constexpr EnumeratorRow kAssignments[] = {
    {kOff, "|en|OFF  |de|AUS|fr|ARRET|it|INATTIVO"},
    {61960, "TAG NAME"},
    {kVolumeFlow, "|en|VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
    {kVolumeFlowPercent, "|en|VOLUME FLOW IN %  |de|VOL.FLUSS IN %|fr|DEBIT VOL. EN %|it|PORTATA VOLUME %"},
    {kVolumeFlowBargraph, "|en|VOL.FLOW BARGRAPH IN %"},
    {61461, "|en|TEMPERATURE  |de|TEMPERATUR|fr|TEMPERATURE|it|TEMPERATURA"},
    {kMassFlow, "|en|MASS FLOW  |de|MASSEFLUSS|fr|DEBIT MASSIQUE|it|PORTATA MASSICA"},
    {kMassFlowPercent, "|en|MASS FLOW IN %  |de|MASSEFLUSS IN %|fr|DEBIT MASSE EN %|it|PORTATA MASSA %"},
    {kMassFlowBargraph, "|en|MASS FLOW BARGRAPH IN %"},
    {kCorrectedVolumeFlow, "|en|COR. VOLUME FLOW  |de|NORMVOLUMENFLUSS|fr|DEBIT VOLUM. COR|it|PORTATA VOL.STD."},
    {kCorrectedVolumeFlowPercent,
     "|en|COR.VOLFLOW IN %  |de|NORMVOL.FL. IN %|fr|DEB.VOL.COR. EN%|it|PORT. VOL. STD.%"},
    {kCorrectedVolumeFlowBargraph, "|en|COR.VOL.FL.BARGRAPH IN %"},
    {61463, "|en|HEAT FLOW  |de|WÄRMEFLUSS|fr|DEBIT DE CHALEUR|it|PORTATA CALORE"},
    {kHeatFlowPercent, "|en|HEAT FLOW IN %  |de|WÄRMEFL. IN %|fr|DEB. CHALEUR EN%|it|% PORTATA CALORE"},
    {kHeatFlowBargraph, "|en|HEAT FLOW BARGRAPH IN %"},
    {61495, "|en|PRESSURE  |de|DRUCK"},
    {kDxcDisplayValue, "|en|DXC DISP VALUE"},
    {kOperatingCondition, "|en|OPER/SYS.CONDIT."},
    {kAi1OutValue, "|en|AI 1 OUT VALUE"},
    {kAi1OutPercent, "|en|AI 1 OUT IN %"},
    {kAi1OutBargraph, "|en|AI 1 OUT BARGRAPH IN %"},
    {61471, "|en|AI 2 OUT VALUE"},
    {kAi2OutPercent, "|en|AI 2 OUT VALUEIN_%"},
    {kAi2OutBargraph, "|en|AI 2 OUT BARGRAPH IN %"},
    {61472, "|en|AI 3 OUT VALUE"},
    {kAi3OutPercent, "|en|AI 3 OUT VALUEIN_%"},
    {kAi3OutBargraph, "|en|AI 3 OUT BARGRAPH IN %"},
    {61473, "|en|AI 4 OUT VALUE"},
    {kAi4OutPercent, "|en|AI 4 OUT IN %"},
    {kAi4OutBargraph, "|en|AI 4 OUT BARGRAPH IN %"},
    {kTotalizer1, "|en|TOTALIZER 1  |de|SUMMENZÄHLER 1|fr|TOTALISATEUR 1|it|TOTALIZZATORE1"},
    {61498, "|en|TOTALIZER 2  |de|SUMMENZÄHLER 2|fr|TOTALISATEUR 2|it|TOTALIZZATORE2"},
};

// Five number formats that differ only in where the decimal point sits. HMI_FORMAT defaults to
// 61968, "xx.xxx".
constexpr EnumeratorRow kNumberFormats[] = {
    {61965, "xxxxx."}, {61966, "xxxx.x"}, {61967, "xxx.xx"}, {61968, "xx.xxx"}, {61969, "x.xxxx"},
};

// Builds a two-byte enumerated type that takes its enumerators from the shared table. Here
// maxEnumIndex stays 0, unlike SwitchType in sensor_signal.cpp, which takes it from the caller.
// Each default passed below is a code of its own table: kVolumeFlow, kTotalizer1 and 61968.
constexpr TypeRow ChoiceType(std::span<const EnumeratorRow> choices, int defaultCode) {
    return {.code = DD_TYPE_ENUMERATED,
            .size = 2,
            .defaultValue = Int(defaultCode),
            .maxEnumIndex = 0,
            .sharedEnumerators = choices};
}

// Writing is allowed only while WriteAccessCondition holds. Validity is nullptr unless given: the
// two assignments pass none, and the format passes its line tests.
constexpr VariableRow DisplayChoice(const char* label, const TypeRow& type, Condition validity = nullptr) {
    return {.label = label,
            .classes = kContained,
            .handling = WritableIf(WriteAccessCondition),
            .type = type,
            .validity = validity};
}

// Either line, alternately, shows a value the number format applies to.
constexpr LineTest kNumberFormatTests[] = {
    {1, kMassFlow},            {2, kMassFlow},
    {1, kVolumeFlow},          {2, kVolumeFlow},
    {1, kCorrectedVolumeFlow}, {2, kCorrectedVolumeFlow},
    {1, kAi1OutValue},         {2, kAi1OutValue},
    {1, kTotalizer1},          {2, kTotalizer1},
};

}  // namespace

namespace rows {

constexpr VariableRow HMI_LINE_1_ASSIGN = DisplayChoice(
    "ASSIGN LINE 1|de|ZUORDNUNG ZEILE1|fr|AFFECT.LIGNE 1|it|ASSEGNAZ.LINEA 1", ChoiceType(kAssignments, kVolumeFlow));
constexpr VariableRow HMI_LINE_2_ASSIGN = DisplayChoice(
    "ASSIGN LINE 2|de|ZUORDNUNG ZEILE2|fr|AFFECT.LIGNE 2|it|ASSEGNAZ.LINEA 2", ChoiceType(kAssignments, kTotalizer1));
// Valid only while one of the ten tests matches; they alternate between the lines and stop at the
// first match. If both lines show, for example, kVolumeFlowPercent or heat flow 61463, all ten
// tests fail and the format is invalid.
constexpr VariableRow HMI_FORMAT = DisplayChoice("FORMAT|de|FORMAT|fr|FORMAT|it|FORMATO",
                                                 ChoiceType(kNumberFormats, 61968),
                                                 LineAssignmentCondition<kNumberFormatTests>);

}  // namespace rows

// Each row in rows above needs its own line here, under the same name.
DD_VARIABLE_FROM_ROW(HMI_LINE_1_ASSIGN)
DD_VARIABLE_FROM_ROW(HMI_LINE_2_ASSIGN)
DD_VARIABLE_FROM_ROW(HMI_FORMAT)
