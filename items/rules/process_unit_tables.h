// The process unit tables: for each code a unit selector can hold, the text a
// unit chain sets as the constant unit and the selector's enumerator texts.
// The two texts of one code differ for some codes; each site uses its own.
// Chains compare and selectors list the codes in table order.
#pragma once

#include "rows.h"

// Each unit text carries an |en| marker that its description lacks, and the help repeats the
// description; code 1003 sets R but lists °R.
inline constexpr UnitEntry TemperatureUnitTable[] = {
    {1000, "|en|K", "K", "K"},
    {1001, "|en|°C", "°C", "°C"},
    {1002, "|en|°F", "°F", "°F"},
    {1003, "|en|R", "°R", "°R"},
};

// Several codes set one text and list another. 1108 and 1430 set unit texts with their code
// appended, so the two stay apart in a chain, while their descriptions read lb/gal and lb/ImpGal.
// 1103 sets kg/l but lists kg/L. Only the first seven entries carry a help text; from 34304 on the
// help is the empty default.
inline constexpr UnitEntry DensityUnitTable[] = {
    {1097, "kg/m³", "kg/m³",
     "Kilograms per cubic meter"
     "  |de|Kilogramm pro Kubikmeter"
     "  |fr|Kilogrammes par mètre cube"
     "  |it|Chilogrammi per metro cubo"
     "  |es|Kilogramos por metro cúbico"},
    {1099, "kg/dm³", "kg/dm³",
     "Kilograms per cubic decimeter"
     "  |de|Kilogramm pro Kubikdezimeter"
     "  |fr|Kilogrammes par décimètre cube"
     "  |it|Chilogrammi per decimetro"
     "  |es|Kilogramos/decímetro cúbico"},
    {1100, "g/cm³", "g/cm³",
     "Grams per cubic centimeter"
     "  |de|Gramm pro Kubikzentimeter"
     "  |fr|Grammes par centimètre cube"
     "  |it|Grammi per centimetro cubo"
     "  |es|Gramos por centímetro cúbico"},
    {1103, "kg/l", "kg/L",
     "Kilograms per liter"
     "  |de|Kilogramm pro Liter"
     "  |fr|Kilogrammes par litre"
     "  |it|Chilogrammi per litro"
     "  |es|Kilogramos por litro"},
    {1107, "lb/ft³", "lb/ft³",
     "Pounds per cubic foot"
     "  |de|Pfund pro Kubikfuß"
     "  |fr|Livres par pied cube"
     "  |it|Grammi per piede cubo"
     "  |es|Libras/pie cúbico"},
    {1108, "lb/gal 1108", "lb/gal",
     "Pounds per US gallon"
     "  |de|Pfund pro Kubikgallone"
     "  |fr|Livre par gallon US"
     "  |it|Libbre per gallone USA"
     "  |es|Libras/galón US"},
    {1430, "lb/gal 1430", "lb/ImpGal",
     "Pound per Imperial gallon"
     "  |de|Pfund pro Imperial gallon"
     "  |fr|Livres par gallon impérial"
     "  |it|Libbre per gallone imperiale"
     "  |es|Libra por galón imperial"},
    {34304, "g/cc", "g/cc"},
    {34305, "SD4°C", "SD4°C"},
    {34306, "SD15°C", "SD15°C"},
    {34307, "SD20°C", "SD20°C"},
    {34308, "SG4°C", "SG4°C"},
    {34309, "SG15°C", "SG15°C"},
    {34310, "SG20°C", "SG20°C"},
    {34311, "llb/US bbl NORM.", "lb/US bbl NORM."},
    {34312, "lb/US bbl BEER", "lb/US bbl BEER"},
    {34313, "lb/US bbl PETR", "lb/US bbl PETR."},
    {34314, "lb/US bbl TANK", "lb/US bbl TANK"},
    {34315, "lb/imp.bbl BEER", "lb/imp.bbl BEER"},
    {34316, "lb/imp.bbl PETR.", "lb/imp.bbl PETR."},
};

// Both texts of each entry carry the |en| marker, and neither entry has a help text.
inline constexpr UnitEntry FlowVelocityUnitTable[] = {
    {1061, "|en|m/s", "|en|m/s"},
    {1067, "|en|ft/s", "|en|ft/s"},
};

// Two entries; only 1142 has a help text, and 34560 sets and lists the same bara.
inline constexpr UnitEntry PressureUnitTable[] = {
    {1142, "psia", "psia",
     "Pounds per square inch absolute; referenced to a vacuum"
     "  |de|Pfund pro Quadratzoll absolut; bezogen auf Vakuum"
     "  |fr|Livres par pouce carré absolu ; rapporté au vide"
     "  |it|Libbre per pollice quadratopressione assoluta riferita al vuoto"
     "  |es|Libras/pulgada cuadrada absoluta; referidas al vacío"},
    {34560, "bara", "bara"},
};

// Up to 1444 the unit is an |en|-marked short form, such as kcal/m for the description kcal/min
// under code 1432, and the help repeats the description. From 34816 on, unit and description are
// the same |en|-marked text and the help is empty. 1190 lists KW for the unit kW.
inline constexpr UnitEntry HeatFlowUnitTable[] = {
    {1189, "|en|MW", "MW", "MW"},
    {1190, "|en|kW", "KW", "KW"},
    {1431, "|en|kcal/s", "kcal/s", "kcal/s"},
    {1432, "|en|kcal/m", "kcal/min", "kcal/min"},
    {1433, "|en|kcal/h", "kcal/h", "kcal/h"},
    {1434, "|en|kcal/d", "kcal/d", "kcal/d"},
    {1435, "|en|Mcal/s", "Mcal/s", "Mcal/s"},
    {1436, "|en|Mcal/m", "Mcal/min", "Mcal/min"},
    {1437, "|en|Mcal/d", "Mcal/d", "Mcal/d"},
    {1438, "|en|kJ/s", "kJ/s", "kJ/s"},
    {1439, "|en|kJ/m", "kJ/min", "kJ/min"},
    {1440, "|en|kJ/h", "kJ/h", "kJ/h"},
    {1441, "|en|kJ/d", "kJ/d", "kJ/d"},
    {1442, "|en|MJ/s", "MJ/s", "MJ/s"},
    {1443, "|en|MJ/m", "MJ/min", "MJ/min"},
    {1444, "|en|MJ/d", "MJ/d", "MJ/d"},
    {34816, "|en|MJ/h", "|en|MJ/h"},
    {34817, "|en|GJ/s", "|en|GJ/s"},
    {34818, "|en|GJ/m", "|en|GJ/m"},
    {34819, "|en|GJ/h", "|en|GJ/h"},
    {34820, "|en|GJ/d", "|en|GJ/d"},
    {34821, "|en|Mcal/h", "|en|Mcal/h"},
    {34822, "|en|Gcal/s", "|en|Gcal/s"},
    {34823, "|en|Gcal/m", "|en|Gcal/m"},
    {34824, "|en|Gcal/h", "|en|Gcal/h"},
    {34825, "|en|Gcal/d", "|en|Gcal/d"},
    {34826, "|en|tons", "|en|tons"},
    {34827, "|en|kBtu/s", "|en|kBtu/s"},
    {34828, "|en|kBtu/m", "|en|kBtu/m"},
    {34829, "|en|kBtu/h", "|en|kBtu/h"},
    {34830, "|en|kBtu/d", "|en|kBtu/d"},
    {34831, "|en|MBtu/s", "|en|MBtu/s"},
    {34832, "|en|MBtu/m", "|en|MBtu/m"},
    {34833, "|en|MBtu/h", "|en|MBtu/h"},
    {34834, "|en|MBtu/d", "|en|MBtu/d"},
    {34835, "|en|GBtu/s", "|en|GBtu/s"},
    {34836, "|en|GBtu/m", "|en|GBtu/m"},
    {34837, "|en|GBtu/h", "|en|GBtu/h"},
    {34838, "|en|GBtu/d", "|en|GBtu/d"},
};

// Not in code order: 35072 stands first, so a selector lists kWh/kg first and a chain compares it
// first. Both texts of each entry are the same.
inline constexpr UnitEntry SpecificEnthalpyUnitTable[] = {
    {35072, "|en|kWh/kg", "|en|kWh/kg"},
    {1208, "|en|kJ/kg", "|en|kJ/kg"},
    {1207, "|en|MJ/kg", "|en|MJ/kg"},
    {35073, "|en|kcal/kg", "|en|kcal/kg"},
    {35074, "|en|Btu/lb", "|en|Btu/lb"},
};

// Four entries whose unit and description texts are equal and whose help is empty.
inline constexpr UnitEntry ExpansionCoefficientUnitTable[] = {
    {36624, "|en|E-4 /°C", "|en|E-4 /°C"},
    {36625, "|en|E-4 /K", "|en|E-4 /K"},
    {36626, "|en|E-4 /°F", "|en|E-4 /°F"},
    {36627, "|en|E-4 /R", "|en|E-4 /R"},
};
