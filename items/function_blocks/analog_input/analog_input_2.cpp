// Analog input block 2, an instance of the analog input template.  Besides
// its number and numbered texts it differs from block 1 where marked below.
#include "analog_input_items.h"
#include "commands/command_tables.h"
#include "output_unit_table.h"

namespace {

constexpr AnalogInputBlock kAnalogInput2 = {
    .number = 2,
    .title = "Analog Input 2  |fr|Entrée analogique 2  |it|Ingresso analogico 2  |sp|Entrada analógica 2",
    .tabTitle = "Function Block 2 - Analog Input  |fr|Bloc fonctionnel 2 - Entrée analogique"
                "  |it|Blocco funzionale 2 - Ingresso analogico  |es|Bloque de función 2 - Entrada analógica",
    .channelDefault = 277,  // CALC. MASS FLOW (block 1: 273)
    .outValueWritable = ManualWriteAccessCondition<id::func2_AI_target_mode>,
    .displayGroupShowsAlarmSum = true,     // block 1: false
    .offlineTabListsSetUnitToBus = false,  // block 1: true
};

constexpr CommandEntry kEntries[] = {DD_ANALOG_INPUT_COMMANDS(kAnalogInput2, 2, DD_COMMAND_ENTRY_AS)};

}  // namespace

DD_ANALOG_INPUT_BLOCK(kAnalogInput2, 2, method_set_status_limit_func2)
DD_VARIABLE_AS(func2_AI_out_unit, rows::AnalogInputOutputUnit)

const std::span<const CommandEntry> kAnalogInput2Commands = kEntries;
