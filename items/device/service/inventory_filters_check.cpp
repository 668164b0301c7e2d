// The inventory sum, the filter frequencies for steam and gases and the
// sensor check, all valid only at service access; the filter frequencies in
// addition only while a steam or gas fluid is selected.
#include "items/physical_block/identity/identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"

namespace {

using identity::FloatType;
using namespace fluid;

constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// Service access, then one of the steam and gas fluids, in this order.
bool SteamOrGasServiceCondition(RuleContext& rules) {
    return ServiceAccessCondition(rules) &&
           FluidSelectionCondition<kSaturatedSteam, kSuperheatedSteam, kRealGas, kCompressedAir, kNaturalGasNx19,
                                   kGasVolume>(rules);
}

// Readable and writable at every access state; the label names the filter
// opposite to the item's name.
constexpr VariableRow FilterFrequency(const char* label) {
    return {.label = label,
            .classes = kContained,
            .handling = kReadWrite,
            .type = FloatType("7.3f", {}),
            .unit = {.rule = UnitChain<id::trans1_vortex_frequency_units, FrequencyUnitTable>},
            .validity = SteamOrGasServiceCondition};
}

}  // namespace

namespace rows {

// Read only, though the device has a write command for it.
constexpr VariableRow TOTSUMINVENTTOT = {
    .label = "|en|SUM INVENTORY|de|SUMME INVENTAR|fr|TOTAL GENERAL|it|SOMMA INVENTARIO",
    .classes = kContained,
    .handling = kReadOnly,
    .type = FloatType("%G", {}),
    .validity = ServiceAccessCondition,
};

constexpr VariableRow FILTERLOWPASSVALFREQG =
    FilterFrequency("|en|HIGHPASS FILTER|de|HOCHPASSFILTER|fr|FIL. PASSE  HAUT|it|FILTRO PASSA ALT");
constexpr VariableRow FILTERHIGHPASSVALFREQG =
    FilterFrequency("|en|LOWPASS FILTER|de|TIEFPASS FILTER|fr|FILTRE PASSE BAS|it|FILTRO PASSA BAS");

constexpr VariableRow SERVICEVORTEXSENSORCHECK = {
    .label = "Sensor check",
    .classes = kContained,
    .handling = kReadWrite,
    .type = UnsignedType(2),
    .validity = ServiceAccessCondition,
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(TOTSUMINVENTTOT)
DD_VARIABLE_FROM_ROW(FILTERLOWPASSVALFREQG)
DD_VARIABLE_FROM_ROW(FILTERHIGHPASSVALFREQG)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXSENSORCHECK)
