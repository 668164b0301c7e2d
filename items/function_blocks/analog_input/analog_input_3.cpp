// Analog input block 3, an instance of the analog input template.  Besides
// its number and numbered texts it differs from block 1 where marked below.
#include "analog_input_items.h"
#include "commands/command_tables.h"
#include "output_unit_table.h"

namespace {

constexpr AnalogInputBlock kAnalogInput3 = {
    .number = 3,
    .title = "Analog Input 3  |fr|Entrée analogique 3  |it|Ingresso analogico 3  |sp|Entrada analógica 3",
    .tabTitle = "Function Block 3 - Analog Input  |fr|Bloc fonctionnel 3 - Entrée analogique"
                "  |it|Blocco funzionale 3 - Ingresso analogico  |es|Bloque de función 3 - Entrada analógica",
    .channelDefault = 398,  // COR. VOLUME FLOW (block 1: 273)
    .outValueWritable = ManualWriteAccessCondition<id::func3_AI_target_mode>,
    .displayGroupShowsAlarmSum = true,     // block 1: false
    .offlineTabListsSetUnitToBus = false,  // block 1: true
};

constexpr CommandEntry kEntries[] = {DD_ANALOG_INPUT_COMMANDS(kAnalogInput3, 3, DD_COMMAND_ENTRY_AS)};

}  // namespace

DD_ANALOG_INPUT_BLOCK(kAnalogInput3, 3, method_set_status_limit_func3)
DD_VARIABLE_AS(func3_AI_out_unit, rows::AnalogInputOutputUnit)

const std::span<const CommandEntry> kAnalogInput3Commands = kEntries;
