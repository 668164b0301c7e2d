// The output quality of the four analog input blocks and the total quality of
// the two totalizer blocks: each follows its own block's target mode alone.
// The analog input qualities name the block's status-limit reset in MAN and
// default to Bad; the totalizer qualities set no post-edit list and default
// to Uncertain: initial value.
#include "items/rules/conditions.h"
#include "items/rules/status_enumerations.h"
#include "mode_quality.h"

namespace rows {

constexpr const char* kQualityLabel = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad";

constexpr int kBad = 0;
constexpr int kUncertainInitialValue = 19;

template <DDLong targetMode, DDLong statusLimitReset>
constexpr ModeQualityRow OutputQuality = {
    .label = kQualityLabel,
    .help = kStatusQualitiesHelp,
    .defaultQuality = kBad,
    .manualMode = ManualModeCondition<targetMode>,
    .writable = ManualWriteAccessCondition<targetMode>,
    .postEdit = {.present = true, .methods = {statusLimitReset}, .onlyIf = ManualModeCondition<targetMode>},
};

template <DDLong targetMode>
constexpr ModeQualityRow TotalQuality = {
    .label = kQualityLabel,
    .help = kStatusQualitiesHelp,
    .defaultQuality = kUncertainInitialValue,
    .manualMode = ManualModeCondition<targetMode>,
    .writable = ManualWriteAccessCondition<targetMode>,
};

constexpr ModeQualityRow func1_AI_out_status_quality =
    OutputQuality<id::func1_AI_target_mode, id::method_set_status_limit_func1>;
constexpr ModeQualityRow func2_AI_out_status_quality =
    OutputQuality<id::func2_AI_target_mode, id::method_set_status_limit_func2>;
constexpr ModeQualityRow func3_AI_out_status_quality =
    OutputQuality<id::func3_AI_target_mode, id::method_set_status_limit_func3>;
constexpr ModeQualityRow func4_AI_out_status_quality =
    OutputQuality<id::func4_AI_target_mode, id::method_set_status_limit_1>;

constexpr ModeQualityRow func5_TOT_total_status_quality = TotalQuality<id::func5_TOT_target_mode>;
constexpr ModeQualityRow func6_TOT_total_status_quality = TotalQuality<id::func6_TOT_target_mode>;

}  // namespace rows

DD_MODE_QUALITY_FROM_ROW(func1_AI_out_status_quality)
DD_MODE_QUALITY_FROM_ROW(func2_AI_out_status_quality)
DD_MODE_QUALITY_FROM_ROW(func3_AI_out_status_quality)
DD_MODE_QUALITY_FROM_ROW(func4_AI_out_status_quality)
DD_MODE_QUALITY_FROM_ROW(func5_TOT_total_status_quality)
DD_MODE_QUALITY_FROM_ROW(func6_TOT_total_status_quality)
