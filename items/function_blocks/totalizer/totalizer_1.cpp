// Totalizer function block 1: the template with the block's own parameters.
#include "commands/command_tables.h"
#include "items/rules/item_macros.h"
#include "totalizer_commands.h"
#include "totalizer_menus.h"
#include "totalizer_methods.h"
#include "totalizer_parameters.h"

namespace totalizer {

// Totalizer 1 is the reference block: offset 0 makes Item() return every totalizer 1 ID unchanged,
// so the template rows name its items as written. Its short alarm window and alarm overview page
// are ONLINE. By fluid, the channel defaults to calculated mass flow for both steams, real gas and
// user-defined liquid, corrected volume flow for compressed air and NX19 natural gas, and volume
// flow for water, gas volume and liquid volume.
inline constexpr TotalizerBlock kTotalizer1 = {
    .number = 5,
    .offset = 0,
    .targetMode = id::func5_TOT_target_mode,
    .totalQuality = id::func5_TOT_total_status_quality,
    .name = "Totalizer 1  |de|Summenzähler 1  |fr|Totalisateur 1  |it|totalizzatore 1  |sp|Totalizador 1",
    .totalLabel = "Totalizer 1 Value"
                  "  |de|Zählwerkausgang 1"
                  "  |fr|Sortie compteur 1"
                  "  |it|Uscita contatore 1"
                  "  |sp|Salida totalizador 1",
    .tabLabel = "Function Block 5 - Totalizer"
                "  |fr|Bloc fonctionnel 5 - Totalisateur"
                "  |it|Blocco funzionale 5- totalizzatore"
                "  |es|Bloque de función 5 - Totalizador",
    .alarmWindowAccess = DD_ACCESS_ONLINE,
    .channelByFluid = {{fluid::kSaturatedSteam, channel::kCalculatedMassFlow},
                       {fluid::kSuperheatedSteam, channel::kCalculatedMassFlow},
                       {fluid::kWater, channel::kVolumeFlow},
                       {fluid::kRealGas, channel::kCalculatedMassFlow},
                       {fluid::kCompressedAir, channel::kCorrectedVolumeFlow},
                       {fluid::kNaturalGasNx19, channel::kCorrectedVolumeFlow},
                       {fluid::kUserDefinedLiquid, channel::kCalculatedMassFlow},
                       {fluid::kGasVolume, channel::kVolumeFlow},
                       {fluid::kLiquidVolume, channel::kVolumeFlow}},
};

}  // namespace totalizer

// The block that totalizer_instance.inc instantiates the template for; it must be defined before
// the include.
#define TOTALIZER_BLOCK totalizer::kTotalizer1
// Picks the first of each name pair, the one written for totalizer 1.
#define TOTALIZER_NAME(totalizer1, totalizer2) totalizer1
#include "totalizer_instance.inc"

// The command table made for this block, published under the block's own name.
const std::span<const CommandEntry> kTotalizer1Commands = kTotalizerCommands;
