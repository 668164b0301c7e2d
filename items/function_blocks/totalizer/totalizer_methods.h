// The template's methods: reset and preset of the totalizer, the reset of
// the total's status limit, and the three actions that keep the unit in step
// with the channel.  Bodies follow the method protocol of RunMethod.
#pragma once

#include "items/rules/method_patterns.h"
#include "totalizer_block.h"
#include "totalizer_parameters.h"

namespace totalizer {

// Puts the command code into the totalizer control and writes it, waits, and
// puts and writes 0 so that the device goes on totalizing.  An abort after
// the first write leaves the code in the device.
int SendTotalizerCommand(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                         bool abortFlag, IDDCalculationHost* host, const char* text, int code, DDLong control,
                         DDLong writeCommand);

// The user's two commands to the totalizer: what the method is called and
// the one word it shows.
struct TotalizerCommand {
    const char* label;
    const char* text;
    int code;
};
inline constexpr TotalizerCommand kResetCommand = {kResetText, "reset", kReset};
inline constexpr TotalizerCommand kPresetCommand = {kPresetText, "preset", kPreset};

template <const TotalizerBlock& block, const TotalizerCommand& command>
inline constexpr MethodRow CommandMethod = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = command.label};
template <const TotalizerBlock& block, const TotalizerCommand& command>
int CommandMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                      bool abortFlag, IDDCalculationHost* host) {
    return SendTotalizerCommand(component, context, method, parameter, abortFlag, host, command.text, command.code,
                                block.Item(id::func5_TOT_set_tot), block.Item(id::write_func5_TOT_set_tot));
}

// Run only when the host executes it by its ID: no action list names it.
template <const TotalizerBlock&>
inline constexpr const MethodRow& StatusLimitResetMethod = function_block::StatusLimitResetMethod;
template <const TotalizerBlock& block>
int StatusLimitResetMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                               bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(component, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        StatusLimitReset(run, block.targetMode, block.totalQuality, block.Item(id::func5_TOT_total_status_limit));
    });
}

// After the channel is edited: the unit of the new channel, saved.  Its
// label and help are the description's own.
template <const TotalizerBlock& block>
inline constexpr MethodRow UnitOfChannelMethod = {
    .access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = "yap", .help = "yap"};
template <const TotalizerBlock& block>
int UnitOfChannelMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                            bool abortFlag, IDDCalculationHost* host) {
    return UnitSyncMethod(component, context, method, parameter, abortFlag, host, [](MethodRun& run) {
        const DDLong channel = run.Context().getLongValue(run.Name(block.Item(id::func5_TOT_channel)));
        run.Context().putLongValue(run.Name(block.Item(id::func5_TOT_unit_tot)), UnitOfChannel(channel));
    });
}

// After the channel is written: the unit is written too.
template <const TotalizerBlock& block>
inline constexpr MethodRow WriteUnitMethod = {.access = DD_ACCESS_ONLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};
template <const TotalizerBlock& block>
int WriteUnitMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                        bool abortFlag, IDDCalculationHost* host) {
    return RunMethod(component, context, method, parameter, abortFlag, host,
                     [](MethodRun& run) { run.WriteCommand(block.Item(id::write_func5_TOT_unit_tot)); });
}

// After the unit is read: the channel it depends on is read again.
template <const TotalizerBlock& block>
inline constexpr MethodRow ReadChannelMethod = {.access = DD_ACCESS_OFFLINE, .classes = {DD_CLASS_CONTAINED}, .label = ""};
template <const TotalizerBlock& block>
int ReadChannelMethodBody(CDDAttributeCalculation& component, int context, CDDMethod* method, int parameter,
                          bool abortFlag, IDDCalculationHost* host) {
    static constexpr DDLong kReads[] = {block.Item(id::read_func5_TOT_channel)};
    return RereadMethod(component, context, method, parameter, abortFlag, host, kReads);
}

}  // namespace totalizer
