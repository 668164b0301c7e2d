// The flow transducer block's table with its four sub-tables, settable and
// read only.  The settable tables qualify nothing and leave it to each
// variable's own handling; the read-only ones mark their variable and member
// entries read only (the `readOnly` flag), though not the calibration factor,
// and list the read-only sub-tables.  Fixed content.
#include "menu_entries.h"

namespace rows {

// Shared by the settable and the read-only flow table, so both carry the same heading.
constexpr const char* kFlowLabel = "Flow  |de|Durchfluß  |fr|Débit  |it|Portata  |es|Caudal";

// The settable table has eleven entries and ends with the four settable sub-tables, given by item
// id. Low-flow assignment and hysteresis appear only here, not in the read-only table.
constexpr MenuRow Tab_s_trans1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = kFlowLabel,
    .entries = {{id::trans1_st_rev}, {id::PROCPARAASSIGNLOWFLOW}, {id::trans1_low_flow_cutoff_vn},
                {id::PROCPARALOWFLOWCUTHYST}, {id::trans1_vortex_frequency_units},
                Patch("SENSVORTEXPARANOMINALDIAMETER"), Patch("SYSUNITNOMINALDIAMETER"),
                {id::Tab_s_control_param_trans1}, {id::Tab_s_measrange_trans1}, {id::Tab_s_temperature_trans1},
                {id::Tab_s_density_trans1}},
};

// Nine entries. The sub-table entries take no flag, because each read-only sub-table marks its own
// entries.
constexpr MenuRow Tab_ro_trans1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = kFlowLabel,
    .entries = {RO(id::trans1_st_rev), RO(id::trans1_low_flow_cutoff_vn), RO(id::trans1_vortex_frequency_units),
                PatchRO("SENSVORTEXPARANOMINALDIAMETER"), PatchRO("SYSUNITNOMINALDIAMETER"),
                {id::Tab_ro_control_param_trans1}, {id::Tab_ro_measrange_trans1}, {id::Tab_ro_temperature_trans1},
                {id::Tab_ro_density_trans1}},
};

// One template yields both tables: readOnly false for Tab_s and true for Tab_ro. The calibration
// factor takes no flag, so it behaves the same in both.
template <bool readOnly>
constexpr MenuRow OperationParameterTable = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Operation Parameter"
             "  |de|Betriebsparameter"
             "  |fr|Parametr.Base"
             "  |it|Param.operativo"
             "  |es|Parám.operativos",
    .entries = {{id::trans1_calibration_factor_vn}, Patch("SENSVORTEXPARANOMINALDIAMETER", readOnly),
                Patch("SYSUNITNOMINALDIAMETER", readOnly)},
};
constexpr const MenuRow& Tab_s_control_param_trans1 = OperationParameterTable<false>;
constexpr const MenuRow& Tab_ro_control_param_trans1 = OperationParameterTable<true>;

// Mass flow with its upper limit first, volume flow with its lower limit first.
template <bool readOnly>
constexpr MenuRow MeasuringLimitsTable = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Measuring Limits"
             "  |de|Meßgrenzen"
             "  |fr|Etendue de mesure"
             "  |it|Limiti di misura"
             "  |es|Límites de medida",
    .entries = {{id::trans1_mass_flow_units_vn, readOnly}, {id::trans1_mass_flow_hi_limit, readOnly},
                {id::trans1_mass_flow_lo_limit, readOnly}, {id::trans1_volume_flow_units_vn, readOnly},
                {id::trans1_volume_flow_lower_limit_vn, readOnly}, {id::trans1_volume_flow_upper_limit_vn, readOnly}},
};
constexpr const MenuRow& Tab_s_measrange_trans1 = MeasuringLimitsTable<false>;
constexpr const MenuRow& Tab_ro_measrange_trans1 = MeasuringLimitsTable<true>;

// Temperature and density each hold one patch member, with the flag passed straight to Patch.
template <bool readOnly>
constexpr MenuRow TemperatureTable = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Temperature  |de|Temperatur  |fr|Température  |it|Temperatura  |es|Temperatura",
    .entries = {Patch("trans1_temperature_unit", readOnly)},
};
constexpr const MenuRow& Tab_s_temperature_trans1 = TemperatureTable<false>;
constexpr const MenuRow& Tab_ro_temperature_trans1 = TemperatureTable<true>;

template <bool readOnly>
constexpr MenuRow DensityTable = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Density  |de|Dichte  |fr|Densité  |it|Densità  |es|Densidad",
    .entries = {Patch("trans1_density_units", readOnly)},
};
constexpr const MenuRow& Tab_s_density_trans1 = DensityTable<false>;
constexpr const MenuRow& Tab_ro_density_trans1 = DensityTable<true>;

}  // namespace rows

// Each of the ten rows is passed here once; the read-only measuring-limits table comes after the
// settable sub-tables.
DD_MENU_FROM_ROW(Tab_s_trans1)
DD_MENU_FROM_ROW(Tab_ro_trans1)
DD_MENU_FROM_ROW(Tab_s_control_param_trans1)
DD_MENU_FROM_ROW(Tab_ro_control_param_trans1)
DD_MENU_FROM_ROW(Tab_s_measrange_trans1)
DD_MENU_FROM_ROW(Tab_s_temperature_trans1)
DD_MENU_FROM_ROW(Tab_s_density_trans1)
DD_MENU_FROM_ROW(Tab_ro_measrange_trans1)
DD_MENU_FROM_ROW(Tab_ro_temperature_trans1)
DD_MENU_FROM_ROW(Tab_ro_density_trans1)
