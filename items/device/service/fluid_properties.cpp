// The fluid's properties as the device reports them at service access
// (viscosities, Reynolds number, thermal conductivity), each value invalid for
// the fluids it does not apply to, and the three unit selectors of the values.
#include "items/physical_block/identity/identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"
#include "items/rules/unit_chain.h"

namespace {

using identity::FloatType;
using identity::UnitSelectorType;
using namespace fluid;

constexpr std::initializer_list<int> kContained = {DD_CLASS_CONTAINED};

// Selector SYSUNIT_VISCOSITY_DYNAMIC, in its enumeration order.  Its chain
// compares 1161 before 1162; with one text per code the order does not show.
constexpr UnitEntry DynamicViscosityUnitTable[] = {
    {1130, "|en|Pas", "|en|Pas"},
    {1134, "|en|mPas", "|en|mPas"},
    {1162, "|en|cP", "|en|cP"},
    {1161, "|en|P", "|en|P"},
};

// Selector SYSUNIT_VISCOSITY_KINETIC.
constexpr UnitEntry KinematicViscosityUnitTable[] = {
    {1160, "|en|m²/s", "|en|m²/s"},
    {1164, "|en|cSt", "|en|cSt"},
    {1163, "|en|St", "|en|St"},
    {36096, "|en|mm²/s", "|en|mm²/s"},
};
constexpr int kSquareMetrePerSecond = 1160;

// Selector SYSUNITTHERMCONDUCT; the value's unit for 1199 has no parentheses.
constexpr UnitEntry ThermalConductivityUnitTable[] = {
    {1199, "|en|W/m*K", "|en|W/(m*K)"},
    {36640, "|en|Btu/fthF", "|en|Btu/fthF"},
};

// The only one of the three chains with a default: the text of m²/s.
void KinematicViscosityUnitRule(RuleContext& rules, CDDVariable& variable) {
    if (!ApplyUnitChain(rules, variable, id::SYSUNIT_VISCOSITY_KINETIC, KinematicViscosityUnitTable))
        variable.putConstantUnit(KinematicViscosityUnitTable[0].unit);
}

// Service access, then the fluid is none of the codes.
template <int... fluids>
bool ServiceAccessExceptFluidsCondition(RuleContext& rules) {
    return ServiceAccessCondition(rules) && FluidNotSelectedCondition<fluids...>(rules);
}

constexpr auto kNotForLiquids = ServiceAccessExceptFluidsCondition<kUserDefinedLiquid, kGasVolume, kLiquidVolume>;

constexpr VariableRow FluidValue(const char* label, const char* format, UnitRow unit,
                                 Condition validity = kNotForLiquids) {
    return {.label = label,
            .classes = kContained,
            .handling = kReadOnly,
            .type = FloatType(format, {}),
            .unit = unit,
            .validity = validity};
}

constexpr VariableRow UnitSelector(const char* label, std::span<const UnitEntry> table, int defaultCode) {
    return {.label = label,
            .classes = kContained,
            .handling = kReadWrite,
            .type = UnitSelectorType(table, defaultCode),
            .validity = ServiceAccessCondition};
}

}  // namespace

namespace rows {

constexpr VariableRow SERVICEVORTEXDYNVISCOSITY =
    FluidValue("|en|DYN.VISCOSITY|de|DYN.VISKOSITÄT|fr|VISCOSITE DYN.|it|VISCOSITA'DINAM.", "7.4f",
               {.rule = UnitChain<id::SYSUNIT_VISCOSITY_DYNAMIC, DynamicViscosityUnitTable>});
constexpr VariableRow SERVICEVORTEXREYNOLDSNO =
    FluidValue("|en|REYNOLDS-NO.|de|REYNOLDS-ZAHL|fr|NBRE REYNOLDS|it|N° REYNOLDS", "8.0f", {});
constexpr VariableRow SERVICEVORTEXTHERMCONDUCTIVITY =
    FluidValue("|en|TH. CONDUCTIVITY|de|TH. LEITFÄHIGKT|fr|CONDUCTIVITE TH.|it|CONDUCIB.TERMICA", "7.4f",
               {.rule = UnitChain<id::SYSUNITTHERMCONDUCT, ThermalConductivityUnitTable>});
// Valid for the user-defined liquid as well.
constexpr VariableRow SERVICEVORTEXKINVISCOSITY =
    FluidValue("|en|KIN.VISCOSITY|de|KIN.VISKOSITÄT|fr|VISCOSITE CINEM.|it|VISCOSITA'CINEM.", "7.4f",
               {.rule = KinematicViscosityUnitRule},
               ServiceAccessExceptFluidsCondition<kGasVolume, kLiquidVolume>);

constexpr VariableRow SYSUNIT_VISCOSITY_DYNAMIC =
    UnitSelector("|en|UNIT DYN.VISC.|de|EINH.DYN.VISK.|fr|UNIT.VISC.DYN.|it|UNITA'VISC.DINAM",
                 DynamicViscosityUnitTable, 1134);
constexpr VariableRow SYSUNIT_VISCOSITY_KINETIC =
    UnitSelector("|en|UNIT KIN.VISC|de|EINHEIT KIN.VISK|fr|UNIT.VISC.CINEM.|it|UNITA'VISC.CINEM",
                 KinematicViscosityUnitTable, kSquareMetrePerSecond);
constexpr VariableRow SYSUNITTHERMCONDUCT =
    UnitSelector("|en|UNIT TH.CONDUCT.|de|UNIT TH.CONDUCT.|fr|UNIT TH.CONDUCT.|it|UNIT TH.CONDUCT.",
                 ThermalConductivityUnitTable, 1199);

}  // namespace rows

DD_VARIABLE_FROM_ROW(SERVICEVORTEXDYNVISCOSITY)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXREYNOLDSNO)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXTHERMCONDUCTIVITY)
DD_VARIABLE_FROM_ROW(SERVICEVORTEXKINVISCOSITY)
DD_VARIABLE_FROM_ROW(SYSUNIT_VISCOSITY_DYNAMIC)
DD_VARIABLE_FROM_ROW(SYSUNIT_VISCOSITY_KINETIC)
DD_VARIABLE_FROM_ROW(SYSUNITTHERMCONDUCT)
