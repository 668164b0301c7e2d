// Analog input block 1, the first instance of the analog input template.
#include "analog_input_items.h"
#include "commands/command_tables.h"

namespace {

// With number 1, Item adds 165 × 0 and 5 × 0, so block 1 keeps the template's numbering: item 394
// stays 394 and auxiliary item 121 stays 121.
constexpr AnalogInputBlock kAnalogInput1 = {
    .number = 1,
    .title = "Analog Input 1  |fr|Entrée analogique 1  |it|Ingresso analogico 1  |sp|Entrada analógica 1",
    .tabTitle = "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique"
                "  |it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica",
    .channelDefault = 273,  // VOLUME FLOW
    .outValueWritable = ManualWriteAccessCondition<id::func1_AI_target_mode>,
    .displayGroupShowsAlarmSum = false,
    .offlineTabListsSetUnitToBus = true,
};

// The command list that the block macro expands into definitions is expanded here into table
// entries instead.
constexpr CommandEntry kEntries[] = {DD_ANALOG_INPUT_COMMANDS(kAnalogInput1, 1, DD_COMMAND_ENTRY_AS)};

}  // namespace

// Passing the reset name whole makes the body MethodBody_method_set_status_limit_func1.
DD_ANALOG_INPUT_BLOCK(kAnalogInput1, 1, method_set_status_limit_func1)

const std::span<const CommandEntry> kAnalogInput1Commands = kEntries;
