/*
 * Supplies the rule and method bodies of the analog input block, each shared by every block
 * instance and given that instance's items through the block argument. ApplyLimitDisplayFormat
 * picks a limit's display format from the limit's own value and a decimal point.
 * AlarmHysteresisCheck reads the two outer alarm limits and the hysteresis and judges them in
 * JudgeHysteresis. Only when that gives a replacement does it write it, fill the message locals,
 * acknowledge and save, in that order.
 */
#include "analog_input_rules.h"

#include <cmath>
#include <optional>

#include "items/rules/method_patterns.h"

namespace {

// A limit value beyond plus or minus this bound switches its display from fixed-point to general
// notation.
constexpr int kLargestFixedPointLimit = 999999999;
// Indexed by the decimal point's value.
constexpr const char* kGeneralFormats[] = {".1g", ".2g", ".3g", ".4g", ".5g", ".6g", ".7g", ".8g"};
// Both tables hold eight entries, so a decimal point of 0 to 7 selects one; the loop below takes
// its length from kGeneralFormats.
constexpr const char* kFixedPointFormats[] = {".0f", ".1f", ".2f", ".3f", ".4f", ".5f", ".6f", ".7f"};
constexpr const char* kOtherGeneralFormat = "8.4g";
constexpr const char* kOtherFixedPointFormat = "7.4f";

// A missing value is neither above nor below any bound, so it leaves the fixed-point choice in
// place.
bool IsAbove(const CDDCommonVariant* value, int bound) { return value && *value > CDDCommonVariant(bound); }
bool IsBelow(const CDDCommonVariant* value, int bound) { return value && *value < CDDCommonVariant(bound); }

// A comparison with a value that is not a number counts as less-than.
bool LessThan(float a, float b) { return std::isnan(a) || std::isnan(b) || a < b; }

constexpr double kReplacementShare = 0.05;

// The hysteresis that the check writes: 5 % of the band, or nothing where the
// hysteresis is valid or no finite value can be given.  The band is the
// single-precision width of the two limits, taken in double precision where
// the single-precision width overflows.
struct HysteresisVerdict {
    float band;                        // the single-precision width, as the method lists it
    std::optional<float> replacement;  // none: nothing is written, shown or saved
};

constexpr const char* kHysteresisMessage =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value."
    "  |de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!"
    "  |fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme."
    "  |it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori "
    "limite."
    "  |es|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la alarma.";

bool IsGoodQuality(int quality) { return quality == 32 || quality == 48; }

// Example: limits 100 and 20 give a band of 80; hysteresis 10 is valid and nothing is written,
// while 90, 80 or -1 is invalid and yields 80 * 0.05 = 4. A hysteresis that is not a number is
// always judged invalid.
HysteresisVerdict JudgeHysteresis(float upperAlarmLimit, float lowerAlarmLimit, float hysteresis) {
    float band = upperAlarmLimit - lowerAlarmLimit;
    if (LessThan(band, 0.0f)) band = -band;
    // The upper check is strict, so a hysteresis equal to the band is invalid; with a band that is
    // not a number LessThan is true, so any hysteresis of zero or more passes.
    const bool valid = !LessThan(hysteresis, 0.0f) && LessThan(hysteresis, band);
    if (valid) return {band, std::nullopt};
    // Where the single-precision width overflows, the double-precision width
    // keeps 5 % of it finite.  A band that is not a finite number even then
    // (a limit not a number or infinite) gives no value to write.
    const double width = std::isinf(band) ? std::fabs(double(upperAlarmLimit) - double(lowerAlarmLimit)) : band;
    // A limit that is not a number leaves the width not a number, and an infinite limit leaves it
    // infinite; both return no replacement, so the caller writes nothing.
    if (!std::isfinite(width)) return {band, std::nullopt};
    // Example: limits 3e38 and -3e38 overflow to an infinite float band, but the double width 6e38
    // gives 3e37, which fits a float.
    return {band, float(width * kReplacementShare)};
}

}  // namespace

void ApplyLimitDisplayFormat(RuleContext& rules, CDDVariable& limit, DDLong decimalPoint) {
    const CDDDefinition* own = limit.getcDefinition();
    const DDLong ownId = own ? own->getID() : 0;
    // The limit's own value is looked up under its definition's id, or under 0 when it has none.
    const bool general = IsAbove(rules.Read(ownId), kLargestFixedPointLimit) ||
                         IsBelow(rules.Read(ownId), -kLargestFixedPointLimit);
    const char* format = general ? kOtherGeneralFormat : kOtherFixedPointFormat;
    // Example: a limit holding 1234.5 with decimal point 2 gets .2f, one holding 2e9 with decimal
    // point 3 gets .3g, and with decimal point 9 or none they keep 7.4f and 8.4g.
    if (const CDDCommonVariant* digits = rules.Read(decimalPoint)) {
        for (int k = 0; k < int(std::size(kGeneralFormats)); ++k) {
            if (*digits == CDDCommonVariant(k)) {
                format = general ? kGeneralFormats[k] : kFixedPointFormats[k];
                break;
            }
        }
    }
    limit.getTypeInfo()->putDisplayFormat(format);
}

int AlarmHysteresisCheck(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                         bool abortFlag, IDDCalculationHost* host, const AnalogInputBlock& block) {
    const DDLong upperAlarmLimit = block.Item(id::func1_AI_hi_hi_lim);
    const DDLong lowerAlarmLimit = block.Item(id::func1_AI_lo_lo_lim);
    const DDLong hysteresisItem = block.Item(id::func1_AI_alarm_hys);
    const DDLong outputUnit = block.Item(id::func1_AI_out_unit);
    return RunMethod(component, context, method, parameter, abortFlag, host, [&](MethodRun& run) {
        const float hiHiLim = GetFloatValue(run, upperAlarmLimit);
        const float loLoLim = GetFloatValue(run, lowerAlarmLimit);
        const float hysteresis = GetFloatValue(run, hysteresisItem);
        const HysteresisVerdict verdict = JudgeHysteresis(hiHiLim, loLoLim, hysteresis);
        // A valid hysteresis, or a band with no finite width, ends the run without writing,
        // showing or saving anything.
        if (!verdict.replacement) return;
        PutFloatValue(run, hysteresisItem, *verdict.replacement);
        DDLong varId[2] = {run.ItemId(hysteresisItem), 0};
        varId[1] = run.ItemId(outputUnit);
        // The locals carry the old and new hysteresis, both limits, the single-precision band and
        // the ids of the hysteresis and output unit items.
        run.PutLocals({{"hi_hi_lim", CDDCommonVariant(hiHiLim)},
                       {"lo_lo_lim", CDDCommonVariant(loLoLim)},
                       {"hyst", CDDCommonVariant(hysteresis)},
                       {"hyst_new", CDDCommonVariant(*verdict.replacement)},
                       {"fDiff", CDDCommonVariant(verdict.band)},
                       {"var_id", CDDCommonVariant(varId)}});
        run.Acknowledge(kHysteresisMessage);
        // Values are saved only on the replacing path and only after the message has been
        // acknowledged.
        run.Context().SaveValues();
    });
}

int StatusLimitReset(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                     bool abortFlag, IDDCalculationHost* host, const AnalogInputBlock& block) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [&](MethodRun& run) {
        // The simulated limit is cleared on the simulated quality alone, whatever the mode.
        if (IsGoodQuality(GetIntValue(run, block.Item(id::func1_AI_simulate_status_quality))))
            PutIntValue(run, block.Item(id::func1_AI_simulate_status_limit), 0);
        const int targetMode = GetIntValue(run, block.Item(id::func1_AI_target_mode));
        const int outputQuality = GetIntValue(run, block.Item(id::func1_AI_out_status_quality));
        // The output limit is cleared only when both hold: the target mode is manual and the
        // output quality is 32 or 48.
        if (targetMode == kModeManual && IsGoodQuality(outputQuality))
            PutIntValue(run, block.Item(id::func1_AI_out_status_limit), 0);
    });
}

int RereadOutputUnit(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                     bool abortFlag, IDDCalculationHost* host, const AnalogInputBlock& block) {
    const DDLong readCommands[] = {block.Item(id::read_func1_AI_out_scale_2)};
    return RereadMethod(component, context, method, parameter, abortFlag, host, readCommands);
}
