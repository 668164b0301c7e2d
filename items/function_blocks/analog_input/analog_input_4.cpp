// Analog input block 4, an instance of the analog input template.  Besides
// its number and numbered texts it differs from block 1 where marked below.
#include "analog_input_items.h"
#include "commands/command_tables.h"
#include "output_unit_table.h"

namespace {

constexpr AnalogInputBlock kAnalogInput4 = {
    .number = 4,
    .title = "Analog Input 4  |fr|Entrée analogique 4  |it|Ingresso analogico 4  |sp|Entrada analógica 4",
    .tabTitle = "Function Block 4 - Analog Input  |fr|Bloc fonctionnel 4 - Entrée analogique"
                "  |it|Blocco funzionale 4 - Ingresso analogico  |es|Bloque de función 4 - Entrada analógica",
    .channelDefault = 285,  // TEMPERATURE (block 1: 273)
    .outValueWritable = ManualModeCondition<id::func4_AI_target_mode>,  // MAN alone, whatever the access state
    .displayGroupShowsAlarmSum = true,     // block 1: false
    .offlineTabListsSetUnitToBus = false,  // block 1: true
};

constexpr CommandEntry kEntries[] = {DD_ANALOG_INPUT_COMMANDS(kAnalogInput4, 4, DD_COMMAND_ENTRY_AS)};

}  // namespace

DD_ANALOG_INPUT_BLOCK(kAnalogInput4, 4, method_set_status_limit_1)  // the one name that does not follow the block's number
DD_VARIABLE_AS(func4_AI_out_unit, rows::AnalogInputOutputUnit)

const std::span<const CommandEntry> kAnalogInput4Commands = kEntries;
