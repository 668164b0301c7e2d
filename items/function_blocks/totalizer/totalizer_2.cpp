// Totalizer function block 2: the template again, item by item 144 IDs after
// totalizer 1, with its own target mode and total quality.  It differs from
// totalizer 1 only in what its TotalizerBlock says:
// - the block number 6 and the numbered texts (name, total label, tab label);
// - the short alarm window and the alarm overview page are OFFLINE like
//   every other menu of the block;
// - the channel's default by fluid: steam and water sum the calculated heat
//   flow, every other fluid the volume flow.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"
#include "totalizer_commands.h"
#include "totalizer_menus.h"
#include "totalizer_methods.h"
#include "totalizer_parameters.h"

namespace totalizer {

inline constexpr TotalizerBlock kTotalizer2 = {
    .number = 6,
    .offset = id::func6 - id::func5,
    .targetMode = id::func6_TOT_target_mode,
    .totalQuality = id::func6_TOT_total_status_quality,
    .name = "Totalizer 2  |de|Summenzähler 2  |fr|Totalisateur 2  |it|totalizzatore 2  |sp|Totalizador 2",
    .totalLabel = "Totalizer 2 Value"
                  "  |de|Zählwerkausgang 2"
                  "  |fr|Sortie compteur 2"
                  "  |it|Uscita contatore 2"
                  "  |sp|Salida totalizador 2",
    .tabLabel = "Function Block 6 - Totalizer"
                "  |fr|Bloc fonctionnel 6 - Totalisateur"
                "  |it|Blocco funzionale 6- totalizzatore"
                "  |es|Bloque de función 6 - Totalizador",
    .alarmWindowAccess = DD_ACCESS_OFFLINE,
    .channelByFluid = {{fluid::kSaturatedSteam, channel::kCalculatedHeatFlow},
                       {fluid::kSuperheatedSteam, channel::kCalculatedHeatFlow},
                       {fluid::kWater, channel::kCalculatedHeatFlow},
                       {fluid::kRealGas, channel::kVolumeFlow},
                       {fluid::kCompressedAir, channel::kVolumeFlow},
                       {fluid::kNaturalGasNx19, channel::kVolumeFlow},
                       {fluid::kUserDefinedLiquid, channel::kVolumeFlow},
                       {fluid::kGasVolume, channel::kVolumeFlow},
                       {fluid::kLiquidVolume, channel::kVolumeFlow}},
};
static_assert(kTotalizer2.offset == 144);

}  // namespace totalizer

#define TOTALIZER_BLOCK totalizer::kTotalizer2
#define TOTALIZER_NAME(totalizer1, totalizer2) totalizer2
#include "totalizer_instance.inc"

const std::span<const CommandEntry> kTotalizer2Commands = kTotalizerCommands;
