// The rules the local display's lines share: a value's validity by what its
// line shows, and its unit by the flow its line shows in percent or as a
// bargraph.  A line is 1 or 2; its assignment is HMI_LINE_1_ASSIGN or
// HMI_LINE_2_ASSIGN.
#pragma once

#include <array>
#include <span>

#include "items/rules/rows.h"

// Assignment codes of a display line.
namespace line_assignment {
constexpr int kOff = 61440;
constexpr int kVolumeFlow = 61457;
constexpr int kMassFlow = 61456;
constexpr int kCorrectedVolumeFlow = 61458;
constexpr int kAi1OutValue = 61470;
constexpr int kTotalizer1 = 61497;
constexpr int kVolumeFlowPercent = 61959;
constexpr int kMassFlowPercent = 61958;
constexpr int kCorrectedVolumeFlowPercent = 61984;
constexpr int kHeatFlowPercent = 61988;
constexpr int kAi1OutPercent = 61478;
constexpr int kAi2OutPercent = 61479;
constexpr int kAi3OutPercent = 61480;
constexpr int kAi4OutPercent = 61481;
constexpr int kVolumeFlowBargraph = 61964;
constexpr int kMassFlowBargraph = 61963;
constexpr int kCorrectedVolumeFlowBargraph = 61983;
constexpr int kHeatFlowBargraph = 61989;
constexpr int kAi1OutBargraph = 61482;
constexpr int kAi2OutBargraph = 61483;
constexpr int kAi3OutBargraph = 61484;
constexpr int kAi4OutBargraph = 61485;
constexpr int kDxcDisplayValue = 61970;
constexpr int kOperatingCondition = 61961;
}  // namespace line_assignment

// One test: the line shows the assignment.
struct LineTest {
    int line;
    int code;
};

// The same codes tested on one line.
template <int line, std::size_t count>
constexpr std::array<LineTest, count> OnLine(const int (&codes)[count]) {
    std::array<LineTest, count> tests{};
    for (std::size_t i = 0; i < count; ++i) tests[i] = {line, codes[i]};
    return tests;
}

// The codes of a list tested on one line, in the list's order.
template <int line, const auto& codes>
inline constexpr auto kLineTests = OnLine<line>(codes);

// The tests in order, each reading its line's assignment anew; true at the
// first that holds.
bool AnyLineShows(RuleContext& rules, std::span<const LineTest> tests);

template <const auto& tests>
bool LineAssignmentCondition(RuleContext& rules) {
    return AnyLineShows(rules, tests);
}

// Sets the constant unit to the empty text, reads the line's assignment once
// and, at the first of the codes equal to it, applies that code's unit chain
// (a flow in percent or as a bargraph) or leaves the empty text.
void ApplyDisplayLineUnit(RuleContext& rules, CDDVariable& variable, int line, std::span<const int> codes);

template <int line, const auto& codes>
void DisplayLineUnitRule(RuleContext& rules, CDDVariable& variable) {
    ApplyDisplayLineUnit(rules, variable, line, codes);
}
