// The channel of a function block: the transducer measurement that feeds it.
// The flow channels are offered by every function block, under the same
// texts; each block lists which channels it offers and its default.
#pragma once

#include "items/rules/block_parameter_texts.h"
#include "items/rules/rows.h"

// Codes of the flow channels.
namespace channel {
inline constexpr int kVolumeFlow = 273;
inline constexpr int kCalculatedMassFlow = 277;
inline constexpr int kCorrectedVolumeFlow = 398;
inline constexpr int kCalculatedHeatFlow = 116;
}  // namespace channel

namespace function_block {

inline constexpr ItemTexts kChannel = {
    .label = "Channel  |de|Kanal  |fr|Voie  |it|Canale  |es|Canal",
    .help = "The number of the channel that is connected to this function   block. It defines the associated "
            "transducer block."
            "  |de|Die Nummer des Kanals der mit diesem Funktionsblock verbunden   ist. Sie bestimmt den zugehörigen "
            "Transducer Block."
            "  |fr|Numéro de la voie du matériel associé à ce bloc fonctionnel. Il détermine   le bloc transmetteur "
            "correspondant."
            "  |it|Il numero del canale collegato a questo blocco funzionale.   Il numero del canale determina il "
            "blocco trasduttore."
            "  |es|El número del canal que esta conectado con este bloque   de funciones. Define el bloque "
            "transductor correspondiente. ",
};

inline constexpr EnumeratorRow kVolumeFlowChannel = {
    channel::kVolumeFlow, "VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"};
inline constexpr EnumeratorRow kCalculatedMassFlowChannel = {
    channel::kCalculatedMassFlow, "CALC. MASS FLOW  |de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC."};
inline constexpr EnumeratorRow kCorrectedVolumeFlowChannel = {
    channel::kCorrectedVolumeFlow, "COR. VOLUME FLOW  |de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD."};
inline constexpr EnumeratorRow kCalculatedHeatFlowChannel = {
    channel::kCalculatedHeatFlow, "CALC. HEAT FLOW  |de|BERECHNETER WÄRMWFLUSS"};

}  // namespace function_block
