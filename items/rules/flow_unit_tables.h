// The flow unit tables of the transducer block's unit selectors and the rule
// that picks one of the three flow tables by a flow-assignment selector.
// Each entry gives the code, the constant unit a unit chain sets for it, and
// the selector's enumerator text and help; for some codes the unit and the
// enumerator text differ, and both are kept as they are.
#pragma once

#include "catalogue/item_ids.h"
#include "rows.h"
#include "unit_chain.h"
#include "volume_flow_unit_table.h"

// Selector trans1_mass_flow_units_vn.
inline constexpr UnitEntry MassFlowUnitTable[] = {
    {1318, "g/s", "g/s",
     "Gram per second"
     "  |de|Gramm pro Sekunde"
     "  |fr|Grammes par seconde"
     "  |it|Grammi al secondo"
     "  |es|Gramo/segundo"},
    {1319, "g/min", "g/min",
     "Gram per minute"
     "  |de|Gramm pro Minute"
     "  |fr|Grammes par minute"
     "  |it|Grammi al minuto"
     "  |es|Gramo/minuto"},
    {1320, "g/h", "g/h",
     "Gram per hour"
     "  |de|Gramm pro Stunde"
     "  |fr|Grammes par heure"
     "  |it|Grammi all'ora"
     "  |es|Gramo/hora"},
    {1321, "g/day", "g/d",
     "Gram per day"
     "  |de|Gramm pro Tag"
     "  |fr|Gramme par jour"
     "  |it|Grammi al giorno"
     "  |es|Gramo/día"},
    {1322, "kg/s", "kg/s",
     "Kilogram per second"
     "  |de|Kilogramm pro Sekunde"
     "  |fr|Kilogrammes par seconde"
     "  |it|Chilogrammo al secondo"
     "  |es|Kilogramos por segundo"},
    {1323, "kg/min", "kg/min",
     "Kilogram per minute"
     "  |de|Kilogramm pro Minute"
     "  |fr|Kilogrammes par minute"
     "  |it|Chilogrammo al minuto"
     "  |es|Kilogramos por minuto"},
    {1324, "kg/h", "kg/h",
     "Kilogram per hour"
     "  |de|Kilogramm pro Stunde"
     "  |fr|Kilogrammes par heure"
     "  |it|Chilogrammo all'ora"
     "  |es|Kilogramos por hora"},
    {1325, "kg/day", "kg/d",
     "Kilogram per day"
     "  |de|Kilogramm pro Tag"
     "  |fr|Kilogrammes par jour"
     "  |it|Chilogrammo al giorno"
     "  |es|Kilogramo/día"},
    {1326, "t/s", "t/s",
     "Metric ton per second; 1 t = 1000 kg"
     "  |de|Metrische Tonnen pro Sekunden; 1 t = 1000 kg"
     "  |fr|Tonne métrique par seconde ; 1 t = 10³ kg"
     "  |it|Tonnellate metriche al secondo;1 t = 10³ kg"
     "  |es|Tonelada métrica/segundo; 1 t = 1000 kg"},
    {1327, "t/min", "t/min",
     "Metric ton per minute; 1 t = 1000 kg"
     "  |de|Metrische Tonne pro Minute; 1 t = 1000 kg"
     "  |fr|Tonnes métriques par minute"
     "  |it|Tonnellate metriche al minuto"
     "  |es|Tonelada métrica por minuto; 1 t = 1000 kg"},
    {1328, "t/h", "t/h",
     "Metric ton per hour; 1 t = 1000 kg"
     "  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg"
     "  |fr|Tonnes métriques par heure"
     "  |it|Tonnellate metriche all'ora"
     "  |es|Tonelada métrica por hora; 1 t = 1000 kg"},
    {1329, "t/day", "t/d",
     "Metric ton per day"
     "  |de|Metrische Tonne pro Tag"
     "  |fr|Tonnes métriques par jour"
     "  |it|Tonnellate metriche al giorno"
     "  |es|Tonelada métrica por día"},
    {1330, "lb/s", "lb/s",
     "Pound per second"
     "  |de|Pfund pro Sekunde"
     "  |fr|Livres par seconde"
     "  |it|Libbre al secondo"
     "  |es|Libras por segundo"},
    {1331, "lb/min", "lb/min",
     "Pound per minute"
     "  |de|Pfund pro Minute"
     "  |fr|Livres par minute"
     "  |it|Libbre al minuto"
     "  |es|Libras por minuto"},
    {1332, "lb/h", "lb/h",
     "Pound per hour"
     "  |de|Pfund pro Stunde"
     "  |fr|Livres par heure"
     "  |it|Libbre all' ora"
     "  |es|Libras por hora"},
    {1333, "lb/day", "lb/d",
     "Pound per day"
     "  |de|Pfund pro Tag"
     "  |fr|Livres par jour"
     "  |it|Libbre al giorno"
     "  |es|Libra/día"},
    {33280, "oz/s", "oz/s (US)"},
    {33281, "oz/min", "oz/m (US)"},
    {33282, "oz/h", "oz/h (US)"},
    {33283, "oz/day", "oz/d (US)"},
    {33284, "ton/s", "ton/s"},
    {33285, "ton/min", "ton/m"},
    {33286, "ton/h", "ton/h"},
    {33287, "ton/day", "ton/d"},
};

// Selector SYSUNITSTDVOLFLOW.
inline constexpr UnitEntry CorrectedVolumeFlowUnitTable[] = {
    {1522, "Nm³/s", "Nm³/s"},
    {1523, "Nm³/min", "Nm³/min"},
    {1524, "Nm³/h", "Nm³/h"},
    {1525, "Nm³/day", "Nm³/day"},
    {1532, "Nl/s", "Nl/s"},
    {1533, "Nl/min", "Nl/min"},
    {1534, "Nl/h", "Nl/h"},
    {1535, "Nl/day", "Nl/day"},
    {33024, "Sm³/s", "Sm³/s"},
    {33025, "Sm³/min", "Sm³/m"},
    {33026, "Sm³/h", "Sm³/h"},
    {33027, "Sm³/day", "Sm³/d"},
    {33028, "Scf/s", "Scf/s"},
    {33029, "Scf/min", "Scf/m"},
    {33030, "Scf/h", "Scf/h"},
    {33031, "Scf/day", "Scf/d"},
};

// Selector trans1_nominal_size_units.
inline constexpr UnitEntry NominalSizeUnitTable[] = {
    {1013, "mm", "mm",
     "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros"},
    {1019, "inch", "inch",
     "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"},
};

// Selector trans1_vortex_frequency_units; 1081 comes before 1080.
inline constexpr UnitEntry FrequencyUnitTable[] = {
    {1077, "Hz", "Hz", "Hertz; 1 Hz = 1 s-1"},
    {1081, "kHz", "kHz", "Kilohertz"},
    {1080, "MHz", "MHz", "Megahertz"},
};

// Codes of a flow-assignment selector.
namespace flow_assignment {
constexpr int kOff = 61440;
constexpr int kMassFlow = 61456;
constexpr int kVolumeFlow = 61457;
constexpr int kCorrectedVolumeFlow = 61458;
}  // namespace flow_assignment

// Sets the constant unit to the empty text, reads the selector once and, by
// its assignment, sets one blank (OFF) or the unit chain of the assigned
// flow's unit item; any other assignment leaves the empty text.
void ApplyFlowAssignmentUnit(RuleContext& rules, CDDVariable& variable, DDLong selector);

// The unit rule of a value that follows a flow-assignment selector, by
// default the low-flow assignment PROCPARAASSIGNLOWFLOW.
template <DDLong selector = id::PROCPARAASSIGNLOWFLOW>
void FlowAssignmentUnitRule(RuleContext& rules, CDDVariable& variable) {
    ApplyFlowAssignmentUnit(rules, variable, selector);
}
