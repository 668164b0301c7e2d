// The flow computer's fluid selection and the fluid parameters that apply to
// one fluid each: dryness fraction (saturated steam), expansion coefficient
// with its tool-only unit (user-defined liquid) and operating Z factor (real gas).
#include "identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/process_unit_tables.h"
#include "items/rules/unit_chain.h"

namespace {

using identity::FloatType;
using identity::UnitSelectorType;
using namespace fluid;

// Not a fluid the selection offers; the dryness fraction's rule accepts it
// all the same.
constexpr int kUnlistedSteamCode = 62279;

// Both parts must hold: service access first, then a fluid test that passes for kUnlistedSteamCode
// as well as kSaturatedSteam. A device reporting that unlisted code therefore still has a valid
// dryness fraction. Any other fluid, water for example, makes it invalid even with service access.
bool DrynessFractionCondition(RuleContext& rules) {
    return ServiceAccessCondition(rules) && FluidSelectionCondition<kUnlistedSteamCode, kSaturatedSteam>(rules);
}

}  // namespace

namespace rows {

// Its value drives the validity of the fluid parameters here and in pressure_heat_enthalpy.cpp, so
// changing an enumerator code changes which rows count as valid for that fluid. The row sets no
// validity of its own. Its default, saturated steam, puts the dryness fraction and the computed
// saturation pressure among the valid rows from the start.
constexpr VariableRow PROCPARASELECTFLUID = {
    .label = "|en|SELECT FLUID|de|WAHL MESSSTOFF|fr|SELECT. FLUIDE|it|SELEZIONE FLUIDO",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(kSaturatedSteam),
             .maxEnumIndex = 0,
             .enumerators = {
                 {kSaturatedSteam, "|en|SATURATED STEAM  |de|SATTDAMPF|fr|VAPEUR SATUREE|it|VAPORE SATURO"},
                 {kSuperheatedSteam, "|en|SUP. STEAM  |de|ÜBERH. DAMPF|fr|VAPEUR SURCHAUF.|it|VAPORE SURRISCAL"},
                 {kWater, "|en|WATER  |de|WASSER|fr|EAU|it|ACQUA"},
                 {kRealGas, "|en|REAL GAS  |de|REALGAS|fr|GAZ PARFAIT|it|GAS REALE"},
                 {kCompressedAir, "|en|COMPRESSED AIR  |de|DRUCKLUFT|fr|AIR COMPRIME|it|ARIA COMPRESSA"},
                 {kNaturalGasNx19, "|en|NAT. GAS NX-19  |de|ERDGAS NX-19|fr|NAT. GAS NX-19|it|GAS NATUR. NX-19"},
                 {kUserDefinedLiquid,
                  "|en|USER DEF. LIQUID  |de|KUNDENDEF. FLÜSS|fr|USER DEF. LIQUID|it|LIQUIDO UTENTE"},
                 {kGasVolume, "|en|GAS VOLUME  |de|GASVOLUMEN|fr|GAS VOLUME|it|VOLUME GAS"},
                 {kLiquidVolume, "|en|LIQUID VOLUME  |de|FLÜSSIGVOLUMEN|fr|LIQUID VOLUME|it|VOLUME LIQUIDO"}}},
};

// The type is spelled out instead of using FloatType because it needs a range: 0 to 100, with the
// constant unit % and one format for both display and edit.
constexpr VariableRow PROCPARADRYNESSFRACTION = {
    .label = "|en|DRYNESS FRACTION|de|DAMPFGEHALT|fr|% VAPEUR SECHE|it|FRAZIONE SECCA",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.4f",
             .editFormat = "5.4f",
             .ranges = {{.min = Double(0.0), .max = Double(100.0)}},
             .defaultValue = Double(0.0)},
    .unit = {.constant = "%"},
    .validity = DrynessFractionCondition,
};

// The unit is not fixed; it follows the choice in PROCPARAEXPCOEFFUNIT through
// ExpansionCoefficientUnitTable. This row and the selector share the user-defined-liquid
// condition, so the value and its unit selector are valid together.
constexpr VariableRow PROCPARAEXPCOEFF = {
    .label = "|en|EXPANSION COEF.|de|AUSDEHNUNGSKOEF.|fr|COEF. EXPANS.|it|COEFF.ESPANSION.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = FloatType("7.4f"),
    .unit = {.rule = UnitChain<id::PROCPARAEXPCOEFFUNIT, ExpansionCoefficientUnitTable>},
    .validity = FluidSelectionCondition<kUserDefinedLiquid>,
};

// It is of local class, and no command in identity_commands.cpp reads or writes it, so its choice
// stays in the tool.
constexpr VariableRow PROCPARAEXPCOEFFUNIT = {
    .label = "|en|EXPANSION COEF.UNIT LOCAL |de|AUSDEHNUNGSKOEF. EINHEIT LOCAL ",
    .classes = {DD_CLASS_LOCAL},
    .handling = WritableIf(WriteAccessCondition),
    .type = UnitSelectorType(ExpansionCoefficientUnitTable, 36624),
    .validity = FluidSelectionCondition<kUserDefinedLiquid>,
};

// Valid only when real gas is selected; its commands at index 140 carry the status placeholder
// after it.
constexpr VariableRow PROCPARAOPNZFACTOR = {
    .label = "|en|OPERATN.Z-FACTOR|de|BETRIEBSZ-FAKTOR|fr|FACT. Z SERVICE|it|FATTORE Z OPERAT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = FloatType("5.4f"),
    .validity = FluidSelectionCondition<kRealGas>,
};

}  // namespace rows

// Each row above becomes its item through this macro; none of them needs a hand-written rule like
// IDENTNUMBER's enumerator.
DD_VARIABLE_FROM_ROW(PROCPARASELECTFLUID)
DD_VARIABLE_FROM_ROW(PROCPARADRYNESSFRACTION)
DD_VARIABLE_FROM_ROW(PROCPARAEXPCOEFF)
DD_VARIABLE_FROM_ROW(PROCPARAEXPCOEFFUNIT)
DD_VARIABLE_FROM_ROW(PROCPARAOPNZFACTOR)
