// The unit list of the analog input blocks' output units: every unit code the
// device knows, with its symbol as the enumerator's description and a help text
// that names the unit in English and, where the entry has them, German, French,
// Italian and Spanish.  The code is the only key: symbols repeat ("bbl/s" stands
// under six codes) and the order, which the host shows, is not ascending (1997
// follows 1999).  Blanks inside the texts belong to them.
#include "output_unit_table.h"

// Defines the fixed list of output unit enumerators as a constant array of rows, each pairing a
// numeric unit code with a display symbol and, for most rows, a help text. The compiler joins the
// adjacent string literals in a row into one string, in which segments tagged with a two-letter
// marker such as |de| or |fr| follow the English text. A few symbols carry such tagged variants as
// well, for example 1022, 1038, 1084, 1465, 1560 and 1996 to 1999. Rows that give only a code and
// a symbol leave every later member value-initialized.
const EnumeratorRow OutputUnitTable[kOutputUnitCount] = {
    // Temperature
    {1000, "K",
     "Kelvin; SI"
     "  |fr|Kelvin ; SI"
     "  |it|Kelvin; SI"
     "  |es|Kelvin ; SI"},
    {1001, "°C",
     "degree Celsius; delta-T 1°C = delta-T 1K"
     "  |de|Grad Celsiuus ; delta-T 1°C = delta-T 1K"
     "  |fr|Degré Celsius ; delta-T 1°C = delta-T 1K"
     "  |it|Gradi Celsius; delta T 1° C= delta T 1 K"
     "  |es|Grado Celsius; delta T 1°C = delta T 1K"},
    {1002, "°F",
     "degree Fahrenheit"
     "  |de|Grad Fahrenheit"
     "  |fr|Degré Fahrenheit"
     "  |it|Gradi Fahrenheit"
     "  |es|Grados Fahrenheit"},
    {1003, "°R",
     "Degree Rankine; delta-T 1°R = delta-T 5/9 K"
     "  |de|Grad Rankine; delta-T 1°R = delta-T 5/9 K"
     "  |fr|Degré Rankine ; delta-T 1°R = delta-T 5/9 K"
     "  |it|Gradi Rankine; delta T 1°R = delta T 5/9 K"
     "  |es|Grado Rankine; delta T 1°R = delta T 5/9 K"},
    // Plane angle
    {1004, "r",
     "Radian; 1 rad = 180°/pi"
     "  |de|Radiant; 1 rad = 180°/pi"
     "  |fr|Radian ; 1 rad = 180°/pi"
     "  |it|Radianti; 1 rad = 180°/pi"
     "  |es|Radián; 1 rad = 180°/pi"},
    {1005, "°",
     "Degree (angle); 1° = pi/180 rad"
     "  |de|Grad (Winkel); 1° = pi/180 rad"
     "  |fr|Degré (angle) ; 1° = pi/180 rad"
     "  |it|Gradi (angolo); 1° = pi/180 rad"
     "  |es|Grado (ángulo); 1° = pi/180 rad"},
    {1006, "'",
     "Minute of arc; 1' = 1/60°"
     "  |de|Winkelminute; 1' = 1/60°"
     "  |fr|Minute d'arc ; 1' = 1/60°"
     "  |it|Primi d'arco; 1' = 1/60°"
     "  |es|Minuto de arco; 1' = 1/60°"},
    {1007, "''",
     "Second of arc; 1'' = 1/60'"
     "  |de|Winkelsekunde; 1'' = 1/60'"
     "  |fr|Seconde d'arc ; 1'' = 1/60'"
     "  |it|Secondi d'arco; 1'' = 1/60'"
     "  |es|Segundo de arco; 1'' = 1/60'"},
    {1008, "gon",
     "Gon; 1 gon = 1/400 revolution"
     "  |fr|Grade ; 1 gon = 1/400 tour"
     "  |it|Gradi centesimali; 1 gon = 1/400 giro"
     "  |es|Grados centesimales; 1 gon = 1/400 vuelta"},
    {1009, "rev",
     "Revolution; 1 rev = 360°"
     "  |de|Umdrehung; 1 rev = 360°"
     "  |fr|Tour ; 1 rev = 360°"
     "  |it|Giro; 1 rev = 360°"
     "  |es|Revolución; 1 rev = 360°"},
    // Length
    {1010, "m",
     "Meter; SI"
     "  |fr|Mètre ; SI"
     "  |it|Metri; SI"
     "  |es|Metros; SI"},
    {1011, "km",
     "Kilometer; 1 km = 1000 m"
     "  |de|Kilometer; 1 km = 1000 m"
     "  |fr|Kilomètre ; 1 km = 1000 m"
     "  |it|Chilometri; 1 km = 1000 m"
     "  |es|Kilómetros; 1 km = 1000 m"},
    {1012, "cm",
     "Centimeter; 1 cm = 0.01 m"
     "  |de|Zentimeter; 1 cm = 0,01 m"
     "  |fr|Centimètre ; 1 cm = 0,01 m"
     "  |it|Centimetri; 1 cm = 0,01 m"
     "  |es|Centímetros; 1 cm = 0,01 m"},
    {1013, "mm",
     "Millimeter"
     "  |fr|Millimètre"
     "  |it|Millimetri"
     "  |es|Milímetros"},
    {1014, "µm",
     "Micrometer"
     "  |fr|Micromètre"
     "  |it|Micrometri"
     "  |es|Micrómetros"},
    {1015, "nm",
     "Nanometer"
     "  |fr|Nanomètre"
     "  |it|Nanometri"
     "  |es|Nanómetros"},
    {1016, "pm",
     "Picometer"
     "  |fr|Picomètre"
     "  |it|Picometri"
     "  |es|Picómetros"},
    {1017, "Å",
     "Angstrom; 1 Å = 0.1 nm"
     "  |fr|Angström ; 1 Å = 0,1 nm"
     "  |it|Ångström; 1 Å = 0,1 nm"
     "  |es|Ángstrom; 1 Å = 0,1 nm"},
    {1018, "ft",
     "Foot; 1 ft = 0.3048 m"
     "  |de|Fuss; 1 ft = 0,3048 m"
     "  |fr|Pied ; 1 ft = 0,3048 m"
     "  |it|Piedi; 1 ft = 0,3048 m"
     "  |es|Pies; 1 ft = 0,3048 m"},
    {1019, "inch",
     "Inch; 1 in = 25.4 mm"
     "  |de|Zoll; 1 in = 25,4 mm"
     "  |fr|Pouce ; 1 in = 25,4 mm"
     "  |it|Pollice (in.); 1 in = 25,4 mm"
     "  |es|Pulgadas; 1 in = 25,4 mm"},
    {1020, "yd",
     "Yard; 1 yd = 0.9144 m"
     "  |de|Yard; 1 yd = 0,9144 m"
     "  |fr|Yard ; 1 yd = 0,9144 m"
     "  |it|Iarde; 1 yd = 0,9144 m"
     "  |es|Yardas; 1 yd = 0,9144 m"},
    {1021, "Mile",
     "1 Mile = 1609 m"
     "  |de|1 Meile = 1609 m"
     "  |fr|1 Mile = 1609 m"
     "  |it|1 Miglio = 1609 m"
     "  |es|1 milla = 1609 m"},
    {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla náutica",
     "Nautical mile; 1 nautical mile = 1852 meters"
     "  |de|Seemeile; 1 Seemeile = 1852 Meter"
     "  |fr|Mile nautique ; 1 Mile nautique = 1852 mètres"
     "  |it|Miglio nautico; 1 Miglio nautico = 1852 metri"
     "  |es|Milla náutica; 1 milla náutica = 1852 metros"},
    // Area
    {1023, "m²",
     "Square meter"
     "  |de|Quadratmeter"
     "  |fr|Mètre carré"
     "  |it|Metri quadrati"
     "  |es|Metros cuadrados"},
    {1024, "km²",
     "Square kilometer"
     "  |de|Quadratkilometer"
     "  |fr|Kilomètre carré"
     "  |it|Chilometri quadrati"
     "  |es|Kilómetros cuadrados"},
    {1025, "cm²",
     "Square centimeter"
     "  |de|Quadratzentimeter"
     "  |fr|Centimètre carré"
     "  |it|Centimetri quadrati"
     "  |es|Centímetros cuadrados"},
    {1026, "dm²",
     "Square decimeter"
     "  |de|Quadratdezimeter"
     "  |fr|Décimètre carré"
     "  |it|Decimetri quadrati"
     "  |es|Decímetros cuadrados"},
    {1027, "mm²",
     "Square millimeter"
     "  |de|Quadratmillimeter"
     "  |fr|Millimètre carré"
     "  |it|Millimetri quadrati"
     "  |es|Milímetros cuadrados"},
    {1028, "a",
     "Are; 1 a = 100 m²"
     "  |de|Ar; 1 a = 100 m²"
     "  |fr|Are ; 1 a = 100 m²"
     "  |it|Ara; 1 a = 100 m²"
     "  |es|Área; 1 a = 100 m²"},
    {1029, "ha",
     "Hectare; 1 ha = 10000 m²"
     "  |de|Hektar; 1 ha = 10000 m²"
     "  |fr|Hectare ; 1 ha = 10000 m²"
     "  |it|Ettari; 1 ha = 10000 m²"
     "  |es|Hectáreas; 1 ha = 10000 m²"},
    {1030, "in²",
     "Square inch"
     "  |de|Quadratzoll"
     "  |fr|Pouce carré"
     "  |it|Pollici quadrati"
     "  |es|Pulgadas cuadradas"},
    {1031, "ft²",
     "Square feet"
     "  |de|Quadratfuss"
     "  |fr|Pied carré"
     "  |it|Piedi quadrati "
     "  |es|Pies cuadrados"},
    {1032, "yd²",
     "Square yard"
     "  |de|Quadratyard"
     "  |fr|Yard carré"
     "  |it|Iarde quadrate"
     "  |es|Yardas cuadradas"},
    {1033, "mile²",
     "Square mile"
     "  |de|Quadratmeile"
     "  |fr|Mile carré"
     "  |it|Miglia quadrate"
     "  |es|Millas cuadradas"},
    // Volume
    {1034, "m³",
     "Cubic meter"
     "  |de|Kubikmeter"
     "  |fr|Mètre cube"
     "  |it|Metri cubi"
     "  |es|Metros cúbicos"},
    {1035, "dm³",
     "Cubic decimeter; 1 dm³ = 1 l"
     "  |de|Kubikdezimeter; 1 dm³ = 1 l"
     "  |fr|Décimètre cube ; 1 dm³ = 1 l"
     "  |it|Decimetri cubi; 1 dm³ = 1 l"
     "  |es|Decímetros cúbicos; 1 dm³ = 1 l"},
    {1036, "cm³",
     "Cubic centimeter; 1 cm³ = 1 ml"
     "  |de|Kubikzentimeter; 1 cm³ = 1 ml"
     "  |fr|Centimètre cube ; 1 cm³ = 1 ml"
     "  |it|Centimetri cubi; 1 cm³ = 1 ml"
     "  |es|Centímetros cúbicos; 1 cm³ = 1 ml"},
    {1037, "mm³",
     "Cubic millimeter"
     "  |de|Kubikmillimeter"
     "  |fr|Millimètre cube"
     "  |it|Millimetri cubi"
     "  |es|Milímetros cúbicos"},
    {1038, "l  |fr|Litre  |it|Litro  |es|L",
     "Liters; 1 L = 10-³ m³"
     "  |de|Liter; 1 l = 10-³ m³"
     "  |fr|Litre ; 1 l = 10-³ m³"
     "  |it|Litri; 1 l = 10-³ m³"
     "  |es|Litros; 1 L = 10-³ m³"},
    {1039, "cl",
     "Centiliter; 1 cl = 10 ml"
     "  |de|Zentiliter; 1 cl = 10 ml"
     "  |fr|Centilitre ; 1 cl = 10 ml"
     "  |it|Centilitri; 1 cl = 10 ml"
     "  |es|Centilitros; 1 cl = 10 ml"},
    {1040, "ml",
     "Milliliter; 1 ml = 10-³ l"
     "  |de|Milliliter; 1 ml = 10-³ l"
     "  |fr|Millilitre ; 1 ml = 10-³ l"
     "  |it|Millilitri; 1 ml = 10-³ l"
     "  |es|Mililitros; 1 ml = 10-³ l"},
    {1041, "hl",
     "Hectoliter; 1 hl = 100 l"
     "  |de|Hektoliter; 1 hl = 100 l"
     "  |fr|Hectolitre ; 1 hl = 100 l"
     "  |it|Ettolitri; 1 hl = 100 l"
     "  |es|Hectolitros; 1 hl = 100 l"},
    {1042, "in³",
     "Cubic inch"
     "  |de|Kubikzoll"
     "  |fr|Pouce cube"
     "  |it|Pollici cubi"
     "  |es|Pulgadas cúbicas"},
    {1043, "ft³",
     "Cubic feet"
     "  |de|Kubikfuss"
     "  |fr|Pied cube"
     "  |it|Piedi cubi"
     "  |es|Pies cúbicos"},
    {1044, "yd³",
     "Cubic yard"
     "  |de|Kubikyard"
     "  |fr|Yard cube"
     "  |it|Iarde cubiche"
     "  |es|Yardas cúbicas"},
    {1045, "mile³",
     "Cubic mile"
     "  |de|Kubikmeile"
     "  |fr|Mile cube"
     "  |it|Miglia cubiche"
     "  |es|Millas cúbicas"},
    {1046, "pint"},
    {1047, "quart"},
    {1048, "gallon",
     "US gallon; 1 US gallon = 3.785 l"
     "  |de|US-Gallone; 1 US-Gallone = 3,785 l"
     "  |fr|Gallon US ; 1 gallon US = 3,785 l"
     "  |it|Galloni USA; 1 gallone USA = 3,785 l"
     "  |es|Galones US; 1 galón US = 3,785 l"},
    {1049, "ImpGal",
     "Imperial gallon; 1 imperial gallon = 4.546 l"
     "  |fr|Gallon impérial ; 1 gallon impérial = 4,546 l"
     "  |it|Galloni imperiali; 1 gallone imperiale = 4,546 l"
     "  |es|Galones imperiales; 1 galón imperial = 4,546 l"},
    {1050, "bushel"},
    {1051, "bbl",
     "Barrel; 1 bbl = 42 US gallons"
     "  |de|Barrel; 1 bbl = 42 US-Gallonen"
     "  |fr|Baril ; 1 bbl = 42 gallons US"
     "  |it|Barili; 1 barile = 42 galloni USA"
     "  |es|Barriles; 1 bbl = 42 galones US"},
    {1052, "bbl (liq) ",
     "Barrel liquid; 1 liquid bbl = 31.5 US gallons"
     "  |fr|Baril liquide ; 1 liquid bbl = 31.5 gallons US"
     "  |it|Barili liquidi; 1 barile liquido=31,5 galloni USA"
     "  |es|Barril líquido; 1 liquid bbl = 31.5 US galones"},
    {1053, "SCF",
     "Standard cubic feet"
     "  |de|Normkubikfuß"
     "  |fr|Pieds cube standard"
     "  |it|Piedi cubi standard"
     "  |es|Pies cúbicos estándar"},
    // Time
    {1054, "s",
     "Second; SI"
     "  |de|Sekunde; SI"
     "  |fr|Seconde ; SI"
     "  |it|Secondi; SI"
     "  |es|Segundos; SI"},
    {1055, "ks",
     "Kilosecond; 1 ks = 1000 s"
     "  |de|Kilosekunde; 1 ks = 1000 s"
     "  |fr|Kiloseconde ; 1 ks = 1000 s"
     "  |it|Chilosecondi; 1 ks = 1000 s"
     "  |es|Kilosegundos; 1 ks = 1000 s"},
    {1056, "ms",
     "Millisecond"
     "  |de|Millisekunde"
     "  |fr|Milliseconde"
     "  |it|Millisecondi"
     "  |es|Milisegundos"},
    {1057, "µs",
     "Microsecond"
     "  |de|Mikrosekunde"
     "  |fr|Microseconde"
     "  |it|Microsecondi"
     "  |es|Microsegundos"},
    {1058, "min",
     "Minute; 1 min = 60 s"
     "  |de|Minute; 1 min = 60 s"
     "  |fr|Minute ; 1 min = 60 s"
     "  |it|Minuti; 1 min = 60 s"
     "  |es|Minutos; 1 min = 60 s"},
    {1059, "h",
     "Hour; 1 h = 60 min"
     "  |de|Stunde; 1 h = 60 min"
     "  |fr|Heure ; 1 h = 60 min"
     "  |it|Ore; 1 h = 60 min"
     "  |es|Horas; 1 h = 60 min"},
    {1060, "d",
     "Day; 1 d = 24 h"
     "  |de|Tag; 1 d = 24 h"
     "  |fr|Jour ; 1 d = 24 h"
     "  |it|Giorni; 1 d = 24 h"
     "  |es|Días; 1 d = 24 h"},
    // Velocity and acceleration
    {1061, "m/s",
     "Meter per second"
     "  |de|Meter pro Sekunde"
     "  |fr|Mètres par seconde"
     "  |it|Metri al secondo"
     "  |es|Metros por segundo"},
    {1062, "mm/s",
     "Millimeter per second"
     "  |de|Millimeter pro Sekunde"
     "  |fr|Millimètres par seconde"
     "  |it|Millimetri al secondo"
     "  |es|Milímetros por segundo"},
    {1063, "m/h",
     "Meter per hour"
     "  |de|Meter pro Stunde"
     "  |fr|Mètres par heure"
     "  |it|Metri all'ora"
     "  |es|Metros por hora"},
    {1064, "km/h",
     "Kilometer per hour"
     "  |de|Kilometer pro Stunde"
     "  |fr|Kilomètres par heure"
     "  |it|Chilometri all'ora"
     "  |es|Kilómetros por hora"},
    {1065, "knot",
     "Knot; 1 knot = 1 nautical mile per hour"
     "  |de|Knoten; 1 Knoten = 1 Seemeile pro Stunde"
     "  |fr|Nœud ; 1 nœud = 1 mile nautique par heure"
     "  |it|Nodi; 1 nodo = 1 miglio nautico all'ora"
     "  |es|Nudos; 1 nudo = 1 milla náutica por hora"},
    {1066, "in/s",
     "Inches per second"
     "  |de|Zoll pro Sekunde"
     "  |fr|Pouces par seconde"
     "  |it|Pollici al secondo"
     "  |es|Pulgadas por segundo"},
    {1067, "ft/s",
     "Feet per second"
     "  |de|Fuss pro Sekunde"
     "  |fr|Pieds par seconde"
     "  |it|Piedi al secondo"
     "  |es|Pies por segundo"},
    {1068, "yd/s",
     "Yards per second"
     "  |de|Yard pro Sekunde"
     "  |fr|Yards par seconde"
     "  |it|Iarde al secondo"
     "  |es|Yardas por segundo"},
    {1069, "in/min",
     "Inches per minute"
     "  |de|Zoll pro Minute"
     "  |fr|Pouces par minute"
     "  |it|Pollici al minuto"
     "  |es|Pulgadas por minuto"},
    {1070, "ft/min",
     "Feet per minute"
     "  |de|Fuss pro Minute"
     "  |fr|Pieds par minute"
     "  |it|Piedi al minuto"
     "  |es|Pies por minuto"},
    {1071, "yd/min",
     "Yards per minute"
     "  |de|Yard pro Minute"
     "  |fr|Yards par minute"
     "  |it|Iarde al minuto"
     "  |es|Yardas por minuto"},
    {1072, "in/h",
     "Inches per hour"
     "  |de|Zoll pro Stunde"
     "  |fr|Pouces par heure"
     "  |it|Pollici all'ora"
     "  |es|Pulgadas por hora"},
    {1073, "ft/h",
     "Feet per hour"
     "  |de|Fuss pro Stunde"
     "  |fr|Pieds par heure"
     "  |it|Piedi all'ora"
     "  |es|Pies por hora"},
    {1074, "yd/h",
     "Yards per hour"
     "  |de|Yard pro Stunde"
     "  |fr|Yards par heure"
     "  |it|Iarde all'ora"
     "  |es|Yardas por hora"},
    {1075, "MPH",
     "Miles per hour"
     "  |de|Meilen pro Stunde"
     "  |fr|Miles par heure"
     "  |it|Miglia all'ora"
     "  |es|Millas por hora"},
    {1076, "m/s²",
     "Meter per second squared"
     "  |de|Meter pro Quadratsekunde"
     "  |fr|Mètres par seconde carrée"
     "  |it|Metri al secondo quadrato"
     "  |es|Metros por segundo al cuadrado"},
    // Frequency, rate and rotational speed
    {1077, "Hz", "Hertz; 1 Hz = 1 s-1"},
    {1078, "THz", "Terahertz"},
    {1079, "GHz", "Gigahertz"},
    {1080, "MHz", "Megahertz"},
    {1081, "kHz", "Kilohertz"},
    {1082, "1/s",
     "Per second"
     "  |de|Pro Sekunde"
     "  |fr|Par seconde"
     "  |it|Al secondo"
     "  |es|Por segundo"},
    {1083, "1/min",
     "Per minute"
     "  |de|Pro Minute"
     "  |fr|Par minute"
     "  |it|Al minuto"
     "  |es|Por minuto"},
    {1084, "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   |es|Vueltas/segundo",
     "Revolutions per second"
     "  |de|Umdrehungen pro Sekunde"
     "  |fr|Rotations par seconde"
     "  |it|Rotazioni al secondo"
     "  |es|Revoluciones por segundo"},
    {1085, "RPM",
     "Revolutions per minute"
     "  |de|Umdrehungen pro Minute"
     "  |fr|Rotations par minute"
     "  |it|Rotazioni al minuto"
     "  |es|Revoluciones por minuto"},
    {1086, "r/s",
     "Radian per second"
     "  |de|Radiant pro Sekunde"
     "  |fr|Radians par seconde"
     "  |it|Radianti al secondo"
     "  |es|Radianes por segundo"},
    {1087, "1/s²",
     "Per second squared"
     "  |de|Pro Quadratsekunde"
     "  |fr|Par seconde carrée"
     "  |it|Al secondo quadrato"
     "  |es|Por segundo al cuadrado"},
    // Mass
    {1088, "kg",
     "Kilogram; SI"
     "  |de|Kilogramm; SI"
     "  |fr|Kilogramme; SI"
     "  |it|Chilogrammo; SI"
     "  |es|Kilogramo; SI"},
    {1089, "g",
     "Gram"
     "  |de|Gramm"
     "  |fr|Gramme"
     "  |it|Grammo"
     "  |es|Gramos"},
    {1090, "mg",
     "Milligram"
     "  |de|Milligramm"
     "  |fr|Milligramme"
     "  |it|Milligrammi"
     "  |es|Miligramos"},
    {1091, "Mg",
     "Megagram; 1 Mg = 1 t"
     "  |de|Megagramm; 1 Mg = 1 t"
     "  |fr|Mégagramme ; 1 Mg = 1 t"
     "  |it|Megagrammi; 1 Mg = 1 t"
     "  |es|Megagramos; 1 Mg = 1 t"},
    {1092, "t",
     "Metric ton; 1 t = 10³kg"
     "  |de|Metrische Tonne; 1 t = 1000 kg"
     "  |fr|Tonne métrique ; 1 t = 10³kg"
     "  |it|Tonnellate metriche; 1 t = 10³kg"
     "  |es|Tonelada métrica; 1 t = 10³kg "},
    {1093, "oz",
     "Ounce"
     "  |de|Unze"
     "  |fr|Once"
     "  |it|Oncia"
     "  |es|Onza"},
    {1094, "lb",
     "Pound (mass)"
     "  |de|Pfund (lb)"
     "  |fr|Livre"
     "  |it|Libbra"
     "  |es|Libra (masa)"},
    {1095, "STon",
     "Short ton; 1 STon = 2000 lb"
     "  |de|Short ton (amerikanische Tonne); 1 STon = 2000 lb"
     "  |fr|Tonne courte ; 1 STon = 2000 lb"
     "  |it|Tonnellate corte; 1 STon = 2000 lb"
     "  |es|Toneladas cortas; 1 STon = 2000 lb"},
    {1096, "LTon",
     "Long ton; 1 LTon = 2240 lb"
     "  |de|Long ton (britische Tonne); 1 LTon = 2240 lb"
     "  |fr|Tonne longue ; 1 LTon = 2240 lb"
     "  |it|Tonnellate lunghe; 1 LTon = 2240 lb"
     "  |es|Toneladas largas; 1 LTon = 2240 lb"},
    // Density and specific gravity
    {1097, "kg/m³",
     "Kilograms per cubic meter"
     "  |de|Kilogramm pro Kubikmeter"
     "  |fr|Kilogrammes par mètre cube"
     "  |it|Chilogrammi per metro cubo"
     "  |es|Kilogramos por metro cúbico"},
    {1098, "Mg/m³",
     "Megagrams per cubic meter"
     "  |de|Megagramm pro Kubikmeter"
     "  |fr|Mégagrammes par mètre cube"
     "  |it|Megagrammi per metro cubo"
     "  |es|Megagramos por metro cúbico"},
    {1099, "kg/dm³",
     "Kilograms per cubic decimeter"
     "  |de|Kilogramm pro Kubikdezimeter"
     "  |fr|Kilogrammes par décimètre cube"
     "  |it|Chilogrammi per decimetro cubo"
     "  |es|Kilogramos/decímetro cúbico"},
    {1100, "g/cm³",
     "Grams per cubic centimeter"
     "  |de|Gramm pro Kubikzentimeter"
     "  |fr|Grammes par centimètre cube"
     "  |it|Grammi per centimetro cubo"
     "  |es|Gramos por centímetro cúbico"},
    {1101, "g/m³",
     "Grams per cubic meter"
     "  |de|Gramm pro Kubikmeter"
     "  |fr|Grammes par mètre cube"
     "  |it|Grammi per metro cubo"
     "  |es|Gramos por metro cúbico"},
    {1102, "t/m³",
     "Metric tons per cubic meter"
     "  |de|Metrische Tonnen pro Kubikmeter"
     "  |fr|Tonnes métriques par mètre cube"
     "  |it|Tonnellate metriche per metro cubo"
     "  |es|Toneladas métricas por metro cúbico"},
    {1103, "kg/L",
     "Kilograms per liter"
     "  |de|Kilogramm pro Liter"
     "  |fr|Kilogrammes par litre"
     "  |it|Chilogrammi per litro"
     "  |es|Kilogramos por litro"},
    {1104, "g/ml",
     "Grams per milliliter"
     "  |de|Gramm pro Milliliter"
     "  |fr|Grammes par millilitre"
     "  |it|Grammi per millilitro"
     "  |es|Gramos por mililitro"},
    {1105, "g/L",
     "Grams per liter"
     "  |de|Gramm pro Liter"
     "  |fr|Grammes par litre"
     "  |it|Grammi per litro"
     "  |es|Gramos por litro"},
    {1106, "lb/in³",
     "Pounds per cubic inch"
     "  |de|Pfund pro Kubikzoll"
     "  |fr|Livres par pouce cube"
     "  |it|Libbre per pollice cubo"
     "  |es|Libras por pulgada cúbica"},
    {1107, "lb/ft³",
     "Pounds per cubic foot"
     "  |de|Pfund pro Kubikfuß"
     "  |fr|Livres par pied cube"
     "  |it|Libbre per piede cubo"
     "  |es|Libras/pie cúbico"},
    {1108, "lb/gal",
     "Pounds per US gallon"
     "  |de|Pfund pro US-Gallone"
     "  |fr|Livre par gallon US"
     "  |it|Libbre per gallone USA"
     "  |es|Libras/galón US"},
    {1109, "STon/yd³",
     "Short tons per cubic yard"
     "  |de|Short tons pro Kubikyard"
     "  |fr|Tonnes courtes par yard cube"
     "  |it|Tonnellate corte per iarda cubica"
     "  |es|Toneladas cortas por yarda cúbica"},
    {1110, "degTwad",
     "Degree Twaddell; specific gravity scale"
     "  |fr|Degré Twaddell ; échelle de densité"
     "  |it|Gradi Twaddell; scala del peso specifico"
     "  |es|Grados Twaddell; escala de densidad relativa"},
    {1111, "degBaum hv",
     "Degree Baumé heavy; for liquids heavier than water"
     "  |fr|Degré Baumé lourd ; pour liquides plus lourds que l'eau"
     "  |it|Gradi Baumé pesante; per liquidi più pesanti dell'acqua"
     "  |es|Grados Baumé pesado; para líquidos más pesados que el agua"},
    {1112, "degBaum lt",
     "Degree Baumé light; for liquids lighter than water"
     "  |fr|Degré Baumé léger ; pour liquides plus légers que l'eau"
     "  |it|Gradi Baumé leggero; per liquidi più leggeri dell'acqua"
     "  |es|Grados Baumé ligero; para líquidos más ligeros que el agua"},
    {1113, "degAPI",
     "Degree API; density scale of petroleum liquids"
     "  |fr|Degré API ; échelle de densité des produits pétroliers"
     "  |it|Gradi API; scala di densità dei prodotti petroliferi"
     "  |es|Grados API; escala de densidad de productos petrolíferos"},
    {1114, "SGU",
     "Specific gravity units"
     "  |fr|Unités de densité relative"
     "  |it|Unità di peso specifico"
     "  |es|Unidades de densidad relativa"},
    // Linear and area density, momentum, force and torque
    {1115, "kg/m",
     "Kilograms per meter"
     "  |de|Kilogramm pro Meter"
     "  |fr|Kilogrammes par mètre"
     "  |it|Chilogrammi per metro"
     "  |es|Kilogramos por metro"},
    {1116, "mg/m",
     "Milligrams per meter"
     "  |de|Milligramm pro Meter"
     "  |fr|Milligrammes par mètre"
     "  |it|Milligrammi per metro"
     "  |es|Miligramos por metro"},
    {1117, "tex",
     "Tex; linear density, 1 tex = 1 g/km"
     "  |fr|Tex ; masse linéique, 1 tex = 1 g/km"
     "  |it|Tex; titolo lineare, 1 tex = 1 g/km"
     "  |es|Tex; densidad lineal, 1 tex = 1 g/km"},
    {1118, "kg/m²",
     "Kilograms per square meter"
     "  |de|Kilogramm pro Quadratmeter"
     "  |fr|Kilogrammes par mètre carré"
     "  |it|Chilogrammi per metro quadrato"
     "  |es|Kilogramos por metro cuadrado"},
    {1119, "kg m/s",
     "Kilogram meter per second; momentum"
     "  |de|Kilogramm mal Meter pro Sekunde; Impuls"
     "  |fr|Kilogramme mètre par seconde ; quantité de mouvement"
     "  |it|Chilogrammo metro al secondo; quantità di moto"
     "  |es|Kilogramo metro por segundo; cantidad de movimiento"},
    {1120, "N", "Newton; 1 N = 1 kg m/s²"},
    {1121, "MN", "Meganewton"},
    {1122, "kN", "Kilonewton"},
    {1123, "mN", "Millinewton"},
    {1124, "µN", "Micronewton"},
    {1125, "kg-m²/s",
     "Kilogram square meter per second; angular momentum"
     "  |de|Kilogramm mal Quadratmeter pro Sekunde; Drehimpuls"
     "  |fr|Kilogramme mètre carré par seconde ; moment cinétique"
     "  |it|Chilogrammo metro quadrato al secondo; momento angolare"
     "  |es|Kilogramo metro cuadrado por segundo; momento angular"},
    {1126, "Nm",
     "Newton meter; torque"
     "  |de|Newtonmeter; Drehmoment"
     "  |fr|Newton mètre ; couple"
     "  |it|Newton metro; coppia"
     "  |es|Newton metro; par"},
    {1127, "MNm",
     "Meganewton meter"
     "  |fr|Méganewton mètre"
     "  |it|Meganewton metro"
     "  |es|Meganewton metro"},
    {1128, "kNm",
     "Kilonewton meter"
     "  |de|Kilonewtonmeter"
     "  |fr|Kilonewton mètre"
     "  |it|Chilonewton metro"
     "  |es|Kilonewton metro"},
    {1129, "mNm",
     "Millinewton meter"
     "  |de|Millinewtonmeter"
     "  |fr|Millinewton mètre"
     "  |it|Millinewton metro"
     "  |es|Milinewton metro"},
    // Pressure
    {1130, "Pa", "Pascal; 1 Pa = 1 N/m²"},
    {1131, "GPa", "Gigapascal"},
    {1132, "MPa", "Megapascal"},
    {1133, "kPa", "Kilopascal"},
    {1134, "mPa", "Millipascal"},
    {1135, "µPa", "Micropascal"},
    {1136, "hPa",
     "Hectopascal; 1 hPa = 100 Pa"
     "  |de|Hektopascal; 1 hPa = 100 Pa"
     "  |fr|Hectopascal ; 1 hPa = 100 Pa"
     "  |it|Ettopascal; 1 hPa = 100 Pa"
     "  |es|Hectopascal; 1 hPa = 100 Pa"},
    {1137, "bar", "bar; 1 bar = 100 kPa"},
    {1138, "mbar", "Millibar; 1 mbar = 1 hPa"},
    {1139, "torr"},
    {1140, "atm",
     "Standard atmosphere; 1 atm = 101.325 kPa"
     "  |de|Physikalische Atmosphäre; 1 atm = 101,325 kPa"
     "  |fr|Atmosphère normale ; 1 atm = 101,325 kPa"
     "  |it|Atmosfere standard; 1 atm = 101,325 kPa"
     "  |es|Atmósferas estándar; 1 atm = 101,325 kPa"},
    {1141, "psi",
     "Pounds per square inch"
     "  |de|Pfund pro Quadratzoll"
     "  |fr|Livres par pouce carré"
     "  |it|Libbre per pollice quadrato"
     "  |es|Libras por pulgada cuadrada"},
    {1142, "psia",
     "Pounds per square inch absolute; referenced to a vacuum"
     "  |de|Pfund pro Quadratzoll absolut; bezogen auf Vakuum"
     "  |fr|Livres par pouce carré absolu ; rapporté au vide"
     "  |it|Libbre per pollice quadrato; pressione assoluta riferita al vuoto"
     "  |es|Libras/pulgada cuadrada absoluta; referidas al vacío"},
    {1143, "psig",
     "Pounds per square inch gauge; referenced to ambient pressure"
     "  |de|Pfund pro Quadratzoll relativ; bezogen auf Umgebungsdruck"
     "  |fr|Livres par pouce carré relatif ; rapporté à la pression ambiante"
     "  |it|Libbre per pollice quadrato; pressione relativa riferita alla pressione ambiente"
     "  |es|Libras/pulgada cuadrada manométrica; referidas a la presión ambiente"},
    {1144, "g/cm²",
     "Grams per square centimeter"
     "  |de|Gramm pro Quadratzentimeter"
     "  |fr|Grammes par centimètre carré"
     "  |it|Grammi per centimetro quadrato"
     "  |es|Gramos por centímetro cuadrado"},
    {1145, "kg/cm²",
     "Kilograms per square centimeter"
     "  |de|Kilogramm pro Quadratzentimeter"
     "  |fr|Kilogrammes par centimètre carré"
     "  |it|Chilogrammi per centimetro quadrato"
     "  |es|Kilogramos por centímetro cuadrado"},
    {1146, "inH2O",
     "Inches of water"
     "  |de|Zoll Wassersäule"
     "  |fr|Pouces de colonne d'eau"
     "  |it|Pollici (in.) colonna d'acqua"
     "  |es|Pulgadas de agua"},
    {1147, "inH2O (4°C)",
     "Inches of water at 4°C"
     "  |de|Zoll Wassersäule bei 4°C"
     "  |fr|Pouces de colonne d'eau à 4°C"
     "  |it|Pollici (in.) colonna d'acqua a 4°C"
     "  |es|Pulgadas de agua a 4°C"},
    {1148, "inH2O (68°F)",
     "Inches of water at 68°F"
     "  |de|Zoll Wassersäule bei 68°F"
     "  |fr|Pouces de colonne d'eau à 68°F"
     "  |it|Pollici (in.) colonna d'acqua a 68°F"
     "  |es|Pulgadas de agua a 68°F"},
    {1149, "mmH2O",
     "Millimeters of water"
     "  |de|Millimeter Wassersäule"
     "  |fr|Millimètres de colonne d'eau"
     "  |it|Millimetri colonna d'acqua"
     "  |es|Milímetros de agua"},
    {1150, "mmH2O (4°C)",
     "Millimeters of water at 4°C"
     "  |de|Millimeter Wassersäule bei 4°C"
     "  |fr|Millimètres de colonne d'eau à 4°C"
     "  |it|Millimetri colonna d'acqua a 4°C"
     "  |es|Milímetros de agua a 4°C"},
    {1151, "mmH2O (68°F)",
     "Millimeters of water at 68°F"
     "  |de|Millimeter Wassersäule bei 68°F"
     "  |fr|Millimètres de colonne d'eau à 68°F"
     "  |it|Millimetri colonna d'acqua a 68°F"
     "  |es|Milímetros de agua a 68°F"},
    {1152, "ftH2O",
     "Feet of water"
     "  |de|Fuss Wassersäule"
     "  |fr|Pieds de colonne d'eau"
     "  |it|Piedi colonna d'acqua"
     "  |es|Pies de agua"},
    {1153, "ftH2O (4°C)",
     "Feet of water at 4°C"
     "  |de|Fuss Wassersäule bei 4°C"
     "  |fr|Pieds de colonne d'eau à 4°C"
     "  |it|Piedi colonna d'acqua a 4°C"
     "  |es|Pies de agua a 4°C"},
    {1154, "ftH2O (68°F)",
     "Feet of water at 68°F"
     "  |de|Fuss Wassersäule bei 68°F"
     "  |fr|Pieds de colonne d'eau à 68°F"
     "  |it|Piedi colonna d'acqua a 68°F"
     "  |es|Pies de agua a 68°F"},
    {1155, "inHg",
     "Inches of mercury"
     "  |de|Zoll Quecksilbersäule"
     "  |fr|Pouces de colonne de mercure"
     "  |it|Pollici (in.) colonna di mercurio"
     "  |es|Pulgadas de mercurio"},
    {1156, "inHg (0°C) ",
     "Inches of mercury at 0°C"
     "  |de|Zoll Quecksilbersäule bei 0°C"
     "  |fr|Pouces de de colonne mercure à 0°C"
     "  |it|Pollici (in.) colonna di mercurio a 0° C"
     "  |es|Pulgadas de mercurio a 0°C "},
    {1157, "mmHg",
     "Millimeters of mercury"
     "  |de|Millimeter Quecksilbersäule"
     "  |fr|Millimètres de colonne de mercure"
     "  |it|Millimetri colonna di mercurio"
     "  |es|Milímetros de mercurio"},
    {1158, "mmHg (0°C)",
     "Millimeters of mercury at 0°C"
     "  |de|Millimeter Quecksilbersäule bei 0°C"
     "  |fr|Millimètres de colonne de mercure à 0°C"
     "  |it|Millimetri colonna di mercurio a 0°C"
     "  |es|Milímetros de mercurio a 0°C"},
    // Viscosity and surface tension
    {1159, "Pa-s",
     "Pascal second; dynamic viscosity"
     "  |de|Pascalsekunde; dynamische Viskosität"
     "  |fr|Pascal seconde ; viscosité dynamique"
     "  |it|Pascal secondo; viscosità dinamica"
     "  |es|Pascal segundo; viscosidad dinámica"},
    {1160, "m²/s",
     "Square meter per second; kinematic viscosity"
     "  |de|Quadratmeter pro Sekunde; kinematische Viskosität"
     "  |fr|Mètre carré par seconde ; viscosité cinématique"
     "  |it|Metri quadrati al secondo; viscosità cinematica"
     "  |es|Metros cuadrados por segundo; viscosidad cinemática"},
    {1161, "P",
     "Poise; 1 P = 0.1 Pa-s"
     "  |fr|Poise ; 1 P = 0,1 Pa-s"
     "  |it|Poise; 1 P = 0,1 Pa-s"
     "  |es|Poise; 1 P = 0,1 Pa-s"},
    {1162, "cP",
     "Centipoise; 1 cP = 1 mPa-s"
     "  |fr|Centipoise ; 1 cP = 1 mPa-s"
     "  |it|Centipoise; 1 cP = 1 mPa-s"
     "  |es|Centipoise; 1 cP = 1 mPa-s"},
    {1163, "St",
     "Stokes; 1 St = 1 cm²/s"
     "  |fr|Stokes ; 1 St = 1 cm²/s"
     "  |it|Stokes; 1 St = 1 cm²/s"
     "  |es|Stokes; 1 St = 1 cm²/s"},
    {1164, "cSt",
     "Centistokes; 1 cSt = 1 mm²/s"
     "  |fr|Centistokes ; 1 cSt = 1 mm²/s"
     "  |it|Centistokes; 1 cSt = 1 mm²/s"
     "  |es|Centistokes; 1 cSt = 1 mm²/s"},
    {1165, "N/m",
     "Newton per meter; surface tension"
     "  |de|Newton pro Meter; Oberflächenspannung"
     "  |fr|Newton par mètre ; tension superficielle"
     "  |it|Newton per metro; tensione superficiale"
     "  |es|Newton por metro; tensión superficial"},
    {1166, "mN/m",
     "Millinewton per meter"
     "  |de|Millinewton pro Meter"
     "  |fr|Millinewton par mètre"
     "  |it|Millinewton per metro"
     "  |es|Milinewton por metro"},
    // Energy
    {1167, "J",
     "Joule; 1 J = 1 N m"
     "  |fr|Joule ; 1 J = 1 N m"
     "  |it|Joule; 1 J = 1 N m"
     "  |es|Julio; 1 J = 1 N m"},
    {1168, "EJ", "Exajoules"},
    {1169, "PJ", "Petajoules"},
    {1170, "TJ", "Terajoules"},
    {1171, "GJ", "Gigajoules"},
    {1172, "MJ", "Megajoules"},
    {1173, "kJ", "Kilojoules"},
    {1174, "mJ", "Millijoules"},
    {1175, "WH",
     "Watt hour; 1 Wh = 3600 J"
     "  |de|Wattstunde; 1 Wh = 3600 J"
     "  |fr|Wattheure ; 1 Wh = 3600 J"
     "  |it|Wattora; 1 Wh = 3600 J"
     "  |es|Vatio hora; 1 Wh = 3600 J"},
    {1176, "TWH",
     "Terawatt hour"
     "  |de|Terawattstunde"
     "  |fr|Térawattheure"
     "  |it|Terawattora"
     "  |es|Teravatio hora"},
    {1177, "GWH",
     "Gigawatt hour"
     "  |de|Gigawattstunde"
     "  |fr|Gigawattheure"
     "  |it|Gigawattora"
     "  |es|Gigavatio hora"},
    {1178, "MWH",
     "Megawatt hour"
     "  |de|Megawattstunde"
     "  |fr|Mégawattheure"
     "  |it|Megawattora"
     "  |es|Megavatio hora"},
    {1179, "KWH",
     "Kilowatt hour; 1 kWh = 3.6 MJ"
     "  |de|Kilowattstunde; 1 kWh = 3,6 MJ"
     "  |fr|Kilowattheure ; 1 kWh = 3,6 MJ"
     "  |it|Chilowattora; 1 kWh = 3,6 MJ"
     "  |es|Kilovatio hora; 1 kWh = 3,6 MJ"},
    {1180, "cal",
     "Calorie; 1 cal = 4.1868 J"
     "  |de|Kalorie; 1 cal = 4,1868 J"
     "  |fr|Calorie ; 1 cal = 4,1868 J"
     "  |it|Calorie; 1 cal = 4,1868 J"
     "  |es|Calorías; 1 cal = 4,1868 J"},
    {1181, "kcal",
     "Kilocalorie; 1 kcal = 1000 cal"
     "  |de|Kilokalorie; 1 kcal = 1000 cal"
     "  |fr|Kilocalorie ; 1 kcal = 1000 cal"
     "  |it|Chilocalorie; 1 kcal = 1000 cal"
     "  |es|Kilocalorías; 1 kcal = 1000 cal"},
    {1182, "Mcal",
     "Megacalorie; 1 Mcal = 1000 kcal"
     "  |de|Megakalorie; 1 Mcal = 1000 kcal"
     "  |fr|Mégacalorie ; 1 Mcal = 1000 kcal"
     "  |it|Megacalorie; 1 Mcal = 1000 kcal"
     "  |es|Megacalorías; 1 Mcal = 1000 kcal"},
    {1183, "Btu",
     "British thermal unit; 1 Btu = 1055 J"
     "  |fr|British thermal unit ; 1 Btu = 1055 J"
     "  |it|Unità termica britannica; 1 Btu = 1055 J"
     "  |es|Unidad térmica británica; 1 Btu = 1055 J"},
    {1184, "decatherm"},
    {1185, "ft-lb",
     "Foot pound; 1 ft-lb = 1.356 J"
     "  |de|Fuss-Pfund; 1 ft-lb = 1,356 J"
     "  |fr|Pied-livre ; 1 ft-lb = 1,356 J"
     "  |it|Piede-libbra; 1 ft-lb = 1,356 J"
     "  |es|Pie-libra; 1 ft-lb = 1,356 J"},
    // Power
    {1186, "W", "Watt; 1 W = 1 J/s"},
    {1187, "TW", "Terawatt"},
    {1188, "GW", "Gigawatt"},
    {1189, "MW", "Megawatt"},
    {1190, "KW",
     "Kilowatt; 1 kW = 1000 W"
     "  |de|Kilowatt; 1 kW = 1000 W"
     "  |fr|Kilowatt ; 1 kW = 1000 W"
     "  |it|Chilowatt; 1 kW = 1000 W"
     "  |es|Kilovatio; 1 kW = 1000 W"},
    {1191, "mW", "Milliwatt"},
    {1192, "µW", "Microwatt"},
    {1193, "nW", "Nanowatt"},
    {1194, "pW", "Picowatt"},
    {1195, "Mcal/h",
     "Megacalorie per hour"
     "  |de|Megakalorien pro Stunde"
     "  |fr|Mégacalories par heure"
     "  |it|Megacalorie all'ora"
     "  |es|Megacalorías por hora"},
    {1196, "MJ/h",
     "Megajoule per hour"
     "  |de|Megajoule pro Stunde"
     "  |fr|Mégajoules par heure"
     "  |it|Megajoule all'ora"
     "  |es|Megajulios por hora"},
    {1197, "Btu/h",
     "British thermal unit per hour"
     "  |de|British thermal units pro Stunde"
     "  |fr|British thermal units par heure"
     "  |it|Unità termiche britanniche all'ora"
     "  |es|Unidades térmicas británicas por hora"},
    {1198, "hp",
     "Horsepower; 1 hp = 745.7 W"
     "  |de|Horsepower (britische Pferdestärke); 1 hp = 745,7 W"
     "  |fr|Cheval-vapeur britannique ; 1 hp = 745,7 W"
     "  |it|Cavallo vapore britannico; 1 hp = 745,7 W"
     "  |es|Caballo de fuerza; 1 hp = 745,7 W"},
    // Heat transfer, heat capacity and specific energy
    {1199, "W/(m-K)",
     "Watt per meter kelvin; thermal conductivity"
     "  |de|Watt pro Meter und Kelvin; Wärmeleitfähigkeit"
     "  |fr|Watt par mètre kelvin ; conductivité thermique"
     "  |it|Watt per metro kelvin; conducibilità termica"
     "  |es|Vatio por metro kelvin; conductividad térmica"},
    {1200, "W/(m²-K)",
     "Watt per square meter kelvin; heat transfer coefficient"
     "  |de|Watt pro Quadratmeter und Kelvin; Wärmeübergangskoeffizient"
     "  |fr|Watt par mètre carré kelvin ; coefficient de transfert thermique"
     "  |it|Watt per metro quadrato kelvin; coefficiente di scambio termico"
     "  |es|Vatio por metro cuadrado kelvin; coeficiente de transmisión térmica"},
    {1201, "m²-K/W",
     "Square meter kelvin per watt; thermal resistance"
     "  |de|Quadratmeter mal Kelvin pro Watt; Wärmedurchlasswiderstand"
     "  |fr|Mètre carré kelvin par watt ; résistance thermique"
     "  |it|Metro quadrato kelvin per watt; resistenza termica"
     "  |es|Metro cuadrado kelvin por vatio; resistencia térmica"},
    {1202, "J/K",
     "Joule per kelvin; heat capacity"
     "  |de|Joule pro Kelvin; Wärmekapazität"
     "  |fr|Joule par kelvin ; capacité thermique"
     "  |it|Joule per kelvin; capacità termica"
     "  |es|Julio por kelvin; capacidad calorífica"},
    {1203, "kJ/K",
     "Kilojoule per kelvin"
     "  |de|Kilojoule pro Kelvin"
     "  |fr|Kilojoule par kelvin"
     "  |it|Chilojoule per kelvin"
     "  |es|Kilojulio por kelvin"},
    {1204, "J/(kg-K)",
     "Joule per kilogram kelvin; specific heat capacity"
     "  |de|Joule pro Kilogramm und Kelvin; spezifische Wärmekapazität"
     "  |fr|Joule par kilogramme kelvin ; capacité thermique massique"
     "  |it|Joule per chilogrammo kelvin; calore specifico"
     "  |es|Julio por kilogramo kelvin; capacidad calorífica específica"},
    {1205, "kJ/(kg-K)",
     "Kilojoule per kilogram kelvin"
     "  |de|Kilojoule pro Kilogramm und Kelvin"
     "  |fr|Kilojoule par kilogramme kelvin"
     "  |it|Chilojoule per chilogrammo kelvin"
     "  |es|Kilojulio por kilogramo kelvin"},
    {1206, "J/kg",
     "Joule per kilogram; specific energy"
     "  |de|Joule pro Kilogramm; spezifische Energie"
     "  |fr|Joule par kilogramme ; énergie massique"
     "  |it|Joule per chilogrammo; energia specifica"
     "  |es|Julio por kilogramo; energía específica"},
    {1207, "MJ/kg",
     "Megajoule per kilogram"
     "  |de|Megajoule pro Kilogramm"
     "  |fr|Mégajoule par kilogramme"
     "  |it|Megajoule per chilogrammo"
     "  |es|Megajulio por kilogramo"},
    {1208, "kJ/kg",
     "Kilojoule per kilogram"
     "  |de|Kilojoule pro Kilogramm"
     "  |fr|Kilojoule par kilogramme"
     "  |it|Chilojoule per chilogrammo"
     "  |es|Kilojulio por kilogramo"},
    // Electricity and magnetism
    {1209, "A",
     "Ampere; SI"
     "  |fr|Ampère ; SI"
     "  |it|Ampere; SI"
     "  |es|Amperios; SI"},
    {1210, "kA",
     "Kiloampere"
     "  |de|Kiloampere"
     "  |fr|Kiloampère"
     "  |it|Chiloampere"
     "  |es|Kiloamperios"},
    {1211, "mA",
     "Milliampere"
     "  |fr|Milliampère"
     "  |it|Milliampere"
     "  |es|Miliamperios"},
    {1212, "µA",
     "Microampere"
     "  |fr|Microampère"
     "  |it|Microampere"
     "  |es|Microamperios"},
    {1213, "nA",
     "Nanoampere"
     "  |fr|Nanoampère"
     "  |it|Nanoampere"
     "  |es|Nanoamperios"},
    {1214, "pA",
     "Picoampere"
     "  |fr|Picoampère"
     "  |it|Picoampere"
     "  |es|Picoamperios"},
    {1215, "C", "Coulomb; 1 C = 1 A-s"},
    {1216, "MC",
     "Megacoulomb"
     "  |fr|Mégacoulomb"
     "  |it|Megacoulomb"
     "  |es|Megaculombios"},
    {1217, "kC",
     "Kilocoulomb"
     "  |fr|Kilocoulomb"
     "  |it|Chilocoulomb"
     "  |es|Kiloculombios"},
    {1218, "µC", "Microcoulomb"},
    {1219, "nC", "Nanocoulomb"},
    {1220, "pC", "Picocoulomb"},
    {1221, "Ah",
     "Ampere hour; 1 Ah = 3600 C"
     "  |de|Amperestunde; 1 Ah = 3600 C"
     "  |fr|Ampère-heure ; 1 Ah = 3600 C"
     "  |it|Amperora; 1 Ah = 3600 C"
     "  |es|Amperio hora; 1 Ah = 3600 C"},
    {1222, "C/m³",
     "Coulomb per cubic meter; volume charge density"
     "  |de|Coulomb pro Kubikmeter; Raumladungsdichte"
     "  |fr|Coulomb par mètre cube ; densité volumique de charge"
     "  |it|Coulomb per metro cubo; densità di carica volumica"
     "  |es|Culombio por metro cúbico; densidad volúmica de carga"},
    {1223, "C/mm³",
     "Coulomb per cubic millimeter"
     "  |de|Coulomb pro Kubikmillimeter"
     "  |fr|Coulomb par millimètre cube"
     "  |it|Coulomb per millimetro cubo"
     "  |es|Culombio por milímetro cúbico"},
    {1224, "C/cm³",
     "Coulomb per cubic centimeter"
     "  |de|Coulomb pro Kubikzentimeter"
     "  |fr|Coulomb par centimètre cube"
     "  |it|Coulomb per centimetro cubo"
     "  |es|Culombio por centímetro cúbico"},
    {1225, "kC/m³",
     "Kilocoulomb per cubic meter"
     "  |de|Kilocoulomb pro Kubikmeter"
     "  |fr|Kilocoulomb par mètre cube"
     "  |it|Chilocoulomb per metro cubo"
     "  |es|Kiloculombio por metro cúbico"},
    {1226, "mC/m³",
     "Millicoulomb per cubic meter"
     "  |de|Millicoulomb pro Kubikmeter"
     "  |fr|Millicoulomb par mètre cube"
     "  |it|Millicoulomb per metro cubo"
     "  |es|Miliculombio por metro cúbico"},
    {1227, "µC/m³",
     "Microcoulomb per cubic meter"
     "  |de|Mikrocoulomb pro Kubikmeter"
     "  |fr|Microcoulomb par mètre cube"
     "  |it|Microcoulomb per metro cubo"
     "  |es|Microculombio por metro cúbico"},
    {1228, "C/m²",
     "Coulomb per square meter; surface charge density"
     "  |de|Coulomb pro Quadratmeter; Flächenladungsdichte"
     "  |fr|Coulomb par mètre carré ; densité surfacique de charge"
     "  |it|Coulomb per metro quadrato; densità di carica superficiale"
     "  |es|Culombio por metro cuadrado; densidad superficial de carga"},
    {1229, "C/mm²",
     "Coulomb per square millimeter"
     "  |de|Coulomb pro Quadratmillimeter"
     "  |fr|Coulomb par millimètre carré"
     "  |it|Coulomb per millimetro quadrato"
     "  |es|Culombio por milímetro cuadrado"},
    {1230, "C/cm²",
     "Coulomb per square centimeter"
     "  |de|Coulomb pro Quadratzentimeter"
     "  |fr|Coulomb par centimètre carré"
     "  |it|Coulomb per centimetro quadrato"
     "  |es|Culombio por centímetro cuadrado"},
    {1231, "kC/m²",
     "Kilocoulomb per square meter"
     "  |de|Kilocoulomb pro Quadratmeter"
     "  |fr|Kilocoulomb par mètre carré"
     "  |it|Chilocoulomb per metro quadrato"
     "  |es|Kiloculombio por metro cuadrado"},
    {1232, "mC/m²",
     "Millicoulomb per square meter"
     "  |de|Millicoulomb pro Quadratmeter"
     "  |fr|Millicoulomb par mètre carré"
     "  |it|Millicoulomb per metro quadrato"
     "  |es|Miliculombio por metro cuadrado"},
    {1233, "µC/m²",
     "Microcoulomb per square meter"
     "  |de|Mikrocoulomb pro Quadratmeter"
     "  |fr|Microcoulomb par mètre carré"
     "  |it|Microcoulomb per metro quadrato"
     "  |es|Microculombio por metro cuadrado"},
    {1234, "V/m",
     "Volt per meter; electric field strength"
     "  |de|Volt pro Meter; elektrische Feldstärke"
     "  |fr|Volt par mètre ; champ électrique"
     "  |it|Volt per metro; intensità di campo elettrico"
     "  |es|Voltio por metro; intensidad de campo eléctrico"},
    {1235, "MV/m",
     "Megavolt per meter"
     "  |de|Megavolt pro Meter"
     "  |fr|Mégavolt par mètre"
     "  |it|Megavolt per metro"
     "  |es|Megavoltio por metro"},
    {1236, "KV/m",
     "Kilovolt per meter"
     "  |de|Kilovolt pro Meter"
     "  |fr|Kilovolt par mètre"
     "  |it|Chilovolt per metro"
     "  |es|Kilovoltio por metro"},
    {1237, "V/cm",
     "Volt per centimeter"
     "  |de|Volt pro Zentimeter"
     "  |fr|Volt par centimètre"
     "  |it|Volt per centimetro"
     "  |es|Voltio por centímetro"},
    {1238, "mV/m",
     "Millivolt per meter"
     "  |de|Millivolt pro Meter"
     "  |fr|Millivolt par mètre"
     "  |it|Millivolt per metro"
     "  |es|Milivoltio por metro"},
    {1239, "µV/m",
     "Microvolt per meter"
     "  |de|Mikrovolt pro Meter"
     "  |fr|Microvolt par mètre"
     "  |it|Microvolt per metro"
     "  |es|Microvoltio por metro"},
    {1240, "V",
     "Volt; 1 V = 1 W/A"
     "  |de|Volt; 1 V = 1 W/A"
     "  |fr|Volt ; 1 V = 1 W/A"
     "  |it|Volt; 1 V = 1 W/A"
     "  |es|Voltio; 1 V = 1 W/A"},
    {1241, "MV",
     "Megavolt"
     "  |de|Megavolt"
     "  |fr|Mégavolt"
     "  |it|Megavolt"
     "  |es|Megavoltios"},
    {1242, "KV",
     "Kilovolt"
     "  |de|Kilovolt"
     "  |fr|Kilovolt"
     "  |it|Chilovolt"
     "  |es|Kilovoltios"},
    {1243, "mV", "Millivolt"},
    {1244, "µV", "Microvolt"},
    {1245, "F", "Farad; 1 F = 1 C/V"},
    {1246, "mF", "Millifarad"},
    {1247, "µF", "Microfarad"},
    {1248, "nF", "Nanofarad"},
    {1249, "pF", "Picofarad"},
    {1250, "F/m",
     "Farad per meter; permittivity"
     "  |de|Farad pro Meter; Permittivität"
     "  |fr|Farad par mètre ; permittivité"
     "  |it|Farad per metro; permittività"
     "  |es|Faradio por metro; permitividad"},
    {1251, "µF/m",
     "Microfarad per meter"
     "  |de|Mikrofarad pro Meter"
     "  |fr|Microfarad par mètre"
     "  |it|Microfarad per metro"
     "  |es|Microfaradio por metro"},
    {1252, "nF/m",
     "Nanofarad per meter"
     "  |de|Nanofarad pro Meter"
     "  |fr|Nanofarad par mètre"
     "  |it|Nanofarad per metro"
     "  |es|Nanofaradio por metro"},
    {1253, "pF/m",
     "Picofarad per meter"
     "  |de|Picofarad pro Meter"
     "  |fr|Picofarad par mètre"
     "  |it|Picofarad per metro"
     "  |es|Picofaradio por metro"},
    {1254, "C-m",
     "Coulomb meter; electric dipole moment"
     "  |de|Coulombmeter; elektrisches Dipolmoment"
     "  |fr|Coulomb mètre ; moment dipolaire électrique"
     "  |it|Coulomb metro; momento di dipolo elettrico"
     "  |es|Culombio metro; momento dipolar eléctrico"},
    {1255, "A/m²",
     "Ampere per square meter; current density"
     "  |de|Ampere pro Quadratmeter; Stromdichte"
     "  |fr|Ampère par mètre carré ; densité de courant"
     "  |it|Ampere per metro quadrato; densità di corrente"
     "  |es|Amperio por metro cuadrado; densidad de corriente"},
    {1256, "MA/m²",
     "Megaampere per square meter"
     "  |de|Megaampere pro Quadratmeter"
     "  |fr|Mégaampère par mètre carré"
     "  |it|Megaampere per metro quadrato"
     "  |es|Megaamperio por metro cuadrado"},
    {1257, "A/cm²",
     "Ampere per square centimeter"
     "  |de|Ampere pro Quadratzentimeter"
     "  |fr|Ampère par centimètre carré"
     "  |it|Ampere per centimetro quadrato"
     "  |es|Amperio por centímetro cuadrado"},
    {1258, "kA/m²",
     "Kiloampere per square meter"
     "  |de|Kiloampere pro Quadratmeter"
     "  |fr|Kiloampère par mètre carré"
     "  |it|Chiloampere per metro quadrato"
     "  |es|Kiloamperio por metro cuadrado"},
    {1259, "A/m",
     "Ampere per meter; magnetic field strength"
     "  |de|Ampere pro Meter; magnetische Feldstärke"
     "  |fr|Ampère par mètre ; champ magnétique"
     "  |it|Ampere per metro; intensità di campo magnetico"
     "  |es|Amperio por metro; intensidad de campo magnético"},
    {1260, "KA/m",
     "Kiloampere per meter"
     "  |de|Kiloampere pro Meter"
     "  |fr|Kiloampère par mètre"
     "  |it|Chiloampere per metro"
     "  |es|Kiloamperio por metro"},
    {1261, "A/cm",
     "Ampere per centimeter"
     "  |de|Ampere pro Zentimeter"
     "  |fr|Ampère par centimètre"
     "  |it|Ampere per centimetro"
     "  |es|Amperio por centímetro"},
    {1262, "T",
     "Tesla; 1 T = 1 Wb/m²"
     "  |fr|Tesla ; 1 T = 1 Wb/m²"
     "  |it|Tesla; 1 T = 1 Wb/m²"
     "  |es|Tesla; 1 T = 1 Wb/m²"},
    {1263, "mT",
     "Millitesla"
     "  |fr|Millitesla"
     "  |it|Millitesla"
     "  |es|Militesla"},
    {1264, "µT",
     "Microtesla"
     "  |fr|Microtesla"
     "  |it|Microtesla"
     "  |es|Microtesla"},
    {1265, "nT",
     "Nanotesla"
     "  |fr|Nanotesla"
     "  |it|Nanotesla"
     "  |es|Nanotesla"},
    {1266, "Wb",
     "Weber; 1 Wb = 1 V-s"
     "  |fr|Weber ; 1 Wb = 1 V-s"
     "  |it|Weber; 1 Wb = 1 V-s"
     "  |es|Weber; 1 Wb = 1 V-s"},
    {1267, "mWb",
     "Milliweber"
     "  |fr|Milliweber"
     "  |it|Milliweber"
     "  |es|Miliweber"},
    {1268, "Wb/m",
     "Weber per meter; magnetic vector potential"
     "  |de|Weber pro Meter; magnetisches Vektorpotential"
     "  |fr|Weber par mètre ; potentiel vecteur magnétique"
     "  |it|Weber per metro; potenziale vettore magnetico"
     "  |es|Weber por metro; potencial vector magnético"},
    {1269, "KWb/m",
     "Kiloweber per meter"
     "  |de|Kiloweber pro Meter"
     "  |fr|Kiloweber par mètre"
     "  |it|Chiloweber per metro"
     "  |es|Kiloweber por metro"},
    {1270, "H",
     "Henry; 1 H = 1 Wb/A"
     "  |fr|Henry ; 1 H = 1 Wb/A"
     "  |it|Henry; 1 H = 1 Wb/A"
     "  |es|Henrio; 1 H = 1 Wb/A"},
    {1271, "mH",
     "Millihenry"
     "  |de|Millihenry"
     "  |fr|Millihenry"
     "  |it|Millihenry"
     "  |es|Milihenrio"},
    {1272, "µH",
     "Microhenry"
     "  |fr|Microhenry"
     "  |it|Microhenry"
     "  |es|Microhenrio"},
    {1273, "nH",
     "Nanohenry"
     "  |fr|Nanohenry"
     "  |it|Nanohenry"
     "  |es|Nanohenrio"},
    {1274, "pH",
     "Picohenry"
     "  |fr|Picohenry"
     "  |it|Picohenry"
     "  |es|Picohenrio"},
    {1275, "H/m",
     "Henry per meter; permeability"
     "  |de|Henry pro Meter; Permeabilität"
     "  |fr|Henry par mètre ; perméabilité"
     "  |it|Henry per metro; permeabilità"
     "  |es|Henrio por metro; permeabilidad"},
    {1276, "µH/m",
     "Microhenry per meter"
     "  |de|Mikrohenry pro Meter"
     "  |fr|Microhenry par mètre"
     "  |it|Microhenry per metro"
     "  |es|Microhenrio por metro"},
    {1277, "nH/m",
     "Nanohenry per meter"
     "  |de|Nanohenry pro Meter"
     "  |fr|Nanohenry par mètre"
     "  |it|Nanohenry per metro"
     "  |es|Nanohenrio por metro"},
    {1278, "Am²",
     "Ampere square meter; magnetic moment"
     "  |de|Ampere mal Quadratmeter; magnetisches Moment"
     "  |fr|Ampère mètre carré ; moment magnétique"
     "  |it|Ampere metro quadrato; momento magnetico"
     "  |es|Amperio metro cuadrado; momento magnético"},
    {1279, "Nm²/A",
     "Newton square meter per ampere; magnetic dipole moment"
     "  |de|Newton mal Quadratmeter pro Ampere; magnetisches Dipolmoment"
     "  |fr|Newton mètre carré par ampère ; moment dipolaire magnétique"
     "  |it|Newton metro quadrato per ampere; momento di dipolo magnetico"
     "  |es|Newton metro cuadrado por amperio; momento dipolar magnético"},
    {1280, "Wb-m",
     "Weber meter; magnetic dipole moment"
     "  |de|Weber mal Meter; magnetisches Dipolmoment"
     "  |fr|Weber mètre ; moment dipolaire magnétique"
     "  |it|Weber metro; momento di dipolo magnetico"
     "  |es|Weber metro; momento dipolar magnético"},
    {1281, "Ohm",
     "Ohm; 1 Ohm = 1 V/A"
     "  |de|Ohm; 1 Ohm = 1 V/A"
     "  |fr|Ohm ; 1 Ohm = 1 V/A"
     "  |it|Ohm; 1 Ohm = 1 V/A"
     "  |es|Ohmio; 1 Ohm = 1 V/A"},
    {1282, "GOhm",
     "Gigaohm"
     "  |de|Gigaohm"
     "  |fr|Gigaohm"
     "  |it|Gigaohm"
     "  |es|Gigaohmio"},
    {1283, "MOhm",
     "Megaohm"
     "  |de|Megaohm"
     "  |fr|Mégaohm"
     "  |it|Megaohm"
     "  |es|Megaohmio"},
    {1284, "kOhm",
     "Kiloohm"
     "  |de|Kiloohm"
     "  |fr|Kiloohm"
     "  |it|Chiloohm"
     "  |es|Kiloohmio"},
    {1285, "mOhm",
     "Milliohm"
     "  |de|Milliohm"
     "  |fr|Milliohm"
     "  |it|Milliohm"
     "  |es|Miliohmio"},
    {1286, "µOhm",
     "Microohm"
     "  |de|Mikroohm"
     "  |fr|Microohm"
     "  |it|Microohm"
     "  |es|Microohmio"},
    {1287, "S",
     "Siemens; 1 S = 1/Ohm"
     "  |fr|Siemens ; 1 S = 1/Ohm"
     "  |it|Siemens; 1 S = 1/Ohm"
     "  |es|Siemens; 1 S = 1/Ohm"},
    {1288, "kS",
     "Kilosiemens"
     "  |de|Kilosiemens"
     "  |fr|Kilosiemens"
     "  |it|Chilosiemens"
     "  |es|Kilosiemens"},
    {1289, "mS",
     "Millisiemens"
     "  |de|Millisiemens"
     "  |fr|Millisiemens"
     "  |it|Millisiemens"
     "  |es|Milisiemens"},
    {1290, "µS",
     "Microsiemens"
     "  |fr|Microsiemens"
     "  |it|Microsiemens"
     "  |es|Microsiemens"},
    {1291, "Ohm-m",
     "Ohm meter; resistivity"
     "  |de|Ohm mal Meter; spezifischer Widerstand"
     "  |fr|Ohm mètre ; résistivité"
     "  |it|Ohm metro; resistività"
     "  |es|Ohmio metro; resistividad"},
    {1292, "GOhm-m",
     "Gigaohm meter"
     "  |de|Gigaohm mal Meter"
     "  |fr|Gigaohm mètre"
     "  |it|Gigaohm metro"
     "  |es|Gigaohmio metro"},
    {1293, "MOhm-m",
     "Megaohm meter"
     "  |de|Megaohm mal Meter"
     "  |fr|Mégaohm mètre"
     "  |it|Megaohm metro"
     "  |es|Megaohmio metro"},
    {1294, "kOhm-m",
     "Kiloohm meter"
     "  |de|Kiloohm mal Meter"
     "  |fr|Kiloohm mètre"
     "  |it|Chiloohm metro"
     "  |es|Kiloohmio metro"},
    {1295, "Ohm-cm",
     "Ohm centimeter"
     "  |de|Ohm mal Zentimeter"
     "  |fr|Ohm centimètre"
     "  |it|Ohm centimetro"
     "  |es|Ohmio centímetro"},
    {1296, "mOhm-m",
     "Milliohm meter"
     "  |de|Milliohm mal Meter"
     "  |fr|Milliohm mètre"
     "  |it|Milliohm metro"
     "  |es|Miliohmio metro"},
    {1297, "µOhm m",
     "Microohm meter"
     "  |de|Mikroohm mal Meter"
     "  |fr|Microohm mètre"
     "  |it|Microohm metro"
     "  |es|Microohmio metro"},
    {1298, "nOhm m",
     "Nanoohm meter"
     "  |de|Nanoohm mal Meter"
     "  |fr|Nanoohm mètre"
     "  |it|Nanoohm metro"
     "  |es|Nanoohmio metro"},
    {1299, "S/m",
     "Siemens per meter; conductivity"
     "  |de|Siemens pro Meter; Leitfähigkeit"
     "  |fr|Siemens par mètre ; conductivité"
     "  |it|Siemens per metro; conducibilità"
     "  |es|Siemens por metro; conductividad"},
    {1300, "MS/m",
     "Megasiemens per meter"
     "  |de|Megasiemens pro Meter"
     "  |fr|Mégasiemens par mètre"
     "  |it|Megasiemens per metro"
     "  |es|Megasiemens por metro"},
    {1301, "kS/m",
     "Kilosiemens per meter"
     "  |de|Kilosiemens pro Meter"
     "  |fr|Kilosiemens par mètre"
     "  |it|Chilosiemens per metro"
     "  |es|Kilosiemens por metro"},
    {1302, "mS/cm",
     "Millisiemens per centimeter"
     "  |de|Millisiemens pro Zentimeter"
     "  |fr|Millisiemens par centimètre"
     "  |it|Millisiemens per centimetro"
     "  |es|Milisiemens por centímetro"},
    {1303, "mS/mm",
     "Millisiemens per millimeter"
     "  |de|Millisiemens pro Millimeter"
     "  |fr|Millisiemens par millimètre"
     "  |it|Millisiemens per millimetro"
     "  |es|Milisiemens por milímetro"},
    {1304, "1/H",
     "Per henry; reluctance"
     "  |de|Pro Henry; magnetischer Widerstand"
     "  |fr|Par henry ; réluctance"
     "  |it|Per henry; riluttanza"
     "  |es|Por henrio; reluctancia"},
    // Radiometry and photometry
    {1305, "sr",
     "Steradian; solid angle"
     "  |fr|Stéradian ; angle solide"
     "  |it|Steradianti; angolo solido"
     "  |es|Estereorradián; ángulo sólido"},
    {1306, "W/sr",
     "Watt per steradian; radiant intensity"
     "  |de|Watt pro Steradiant; Strahlstärke"
     "  |fr|Watt par stéradian ; intensité énergétique"
     "  |it|Watt per steradiante; intensità radiante"
     "  |es|Vatio por estereorradián; intensidad radiante"},
    {1307, "W/(sr-m²)",
     "Watt per steradian square meter; radiance"
     "  |de|Watt pro Steradiant und Quadratmeter; Strahldichte"
     "  |fr|Watt par stéradian mètre carré ; luminance énergétique"
     "  |it|Watt per steradiante metro quadrato; radianza"
     "  |es|Vatio por estereorradián metro cuadrado; radiancia"},
    {1308, "W/(m²)",
     "Watt per square meter"
     "  |de|Watt pro Quadratmeter"
     "  |fr|Watt par mètre carré"
     "  |it|Watt per metro quadrato"
     "  |es|Vatio por metro cuadrado"},
    {1309, "lm",
     "Lumen; 1 lm = 1 cd-sr"
     "  |fr|Lumen ; 1 lm = 1 cd-sr"
     "  |it|Lumen; 1 lm = 1 cd-sr"
     "  |es|Lumen; 1 lm = 1 cd-sr"},
    {1310, "lm-s",
     "Lumen second; quantity of light"
     "  |de|Lumensekunde; Lichtmenge"
     "  |fr|Lumen seconde ; quantité de lumière"
     "  |it|Lumen secondo; quantità di luce"
     "  |es|Lumen segundo; cantidad de luz"},
    {1311, "lm-h",
     "Lumen hour; 1 lm-h = 3600 lm-s"
     "  |de|Lumenstunde; 1 lm-h = 3600 lm-s"
     "  |fr|Lumen heure ; 1 lm-h = 3600 lm-s"
     "  |it|Lumen ora; 1 lm-h = 3600 lm-s"
     "  |es|Lumen hora; 1 lm-h = 3600 lm-s"},
    {1312, "lm/m²",
     "Lumen per square meter; luminous exitance"
     "  |de|Lumen pro Quadratmeter; spezifische Lichtausstrahlung"
     "  |fr|Lumen par mètre carré ; exitance lumineuse"
     "  |it|Lumen per metro quadrato; emittenza luminosa"
     "  |es|Lumen por metro cuadrado; exitancia luminosa"},
    {1313, "lm/W",
     "Lumen per watt; luminous efficacy"
     "  |de|Lumen pro Watt; Lichtausbeute"
     "  |fr|Lumen par watt ; efficacité lumineuse"
     "  |it|Lumen per watt; efficienza luminosa"
     "  |es|Lumen por vatio; eficacia luminosa"},
    {1314, "lx",
     "Lux; 1 lx = 1 lm/m²"
     "  |fr|Lux ; 1 lx = 1 lm/m²"
     "  |it|Lux; 1 lx = 1 lm/m²"
     "  |es|Lux; 1 lx = 1 lm/m²"},
    {1315, "lx-s",
     "Lux second; light exposure"
     "  |de|Luxsekunde; Belichtung"
     "  |fr|Lux seconde ; lumination"
     "  |it|Lux secondo; esposizione luminosa"
     "  |es|Lux segundo; exposición luminosa"},
    {1316, "cd",
     "Candela; SI"
     "  |fr|Candela ; SI"
     "  |it|Candela; SI"
     "  |es|Candela; SI"},
    {1317, "cd/m²",
     "Candela per square meter; luminance"
     "  |de|Candela pro Quadratmeter; Leuchtdichte"
     "  |fr|Candela par mètre carré ; luminance"
     "  |it|Candela per metro quadrato; luminanza"
     "  |es|Candela por metro cuadrado; luminancia"},
    // Mass flow
    {1318, "g/s",
     "Gram per second"
     "  |de|Gramm pro Sekunde"
     "  |fr|Grammes par seconde"
     "  |it|Grammi al secondo"
     "  |es|Gramo/segundo"},
    {1319, "g/min",
     "Gram per minute"
     "  |de|Gramm pro Minute"
     "  |fr|Grammes par minute"
     "  |it|Grammi al minuto"
     "  |es|Gramo/minuto"},
    {1320, "g/h",
     "Gram per hour"
     "  |de|Gramm pro Stunde"
     "  |fr|Grammes par heure"
     "  |it|Grammi all'ora"
     "  |es|Gramo/hora"},
    {1321, "g/d",
     "Gram per day"
     "  |de|Gramm pro Tag"
     "  |fr|Gramme par jour"
     "  |it|Grammi al giorno"
     "  |es|Gramo/día"},
    {1322, "kg/s",
     "Kilogram per second"
     "  |de|Kilogramm pro Sekunde"
     "  |fr|Kilogrammes par seconde"
     "  |it|Chilogrammo al secondo"
     "  |es|Kilogramos por segundo"},
    {1323, "kg/min",
     "Kilogram per minute"
     "  |de|Kilogramm pro Minute"
     "  |fr|Kilogrammes par minute"
     "  |it|Chilogrammo al minuto"
     "  |es|Kilogramos por minuto"},
    {1324, "kg/h",
     "Kilogram per hour"
     "  |de|Kilogramm pro Stunde"
     "  |fr|Kilogrammes par heure"
     "  |it|Chilogrammo all'ora"
     "  |es|Kilogramos por hora"},
    {1325, "kg/d",
     "Kilogram per day"
     "  |de|Kilogramm pro Tag"
     "  |fr|Kilogrammes par jour"
     "  |it|Chilogrammo al giorno"
     "  |es|Kilogramo/día"},
    {1326, "t/s",
     "Metric ton per second; 1 t = 1000 kg"
     "  |de|Metrische Tonnen pro Sekunde; 1 t = 1000 kg"
     "  |fr|Tonne métrique par seconde ; 1 t = 10³ kg"
     "  |it|Tonnellate metriche al secondo; 1 t = 10³ kg"
     "  |es|Tonelada métrica/segundo; 1 t = 1000 kg"},
    {1327, "t/min",
     "Metric ton per minute; 1 t = 1000 kg"
     "  |de|Metrische Tonne pro Minute; 1 t = 1000 kg"
     "  |fr|Tonnes métriques par minute"
     "  |it|Tonnellate metriche al minuto"
     "  |es|Tonelada métrica por minuto; 1 t = 1000 kg"},
    {1328, "t/h",
     "Metric ton per hour; 1 t = 1000 kg"
     "  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg"
     "  |fr|Tonnes métriques par heure"
     "  |it|Tonnellate metriche all'ora"
     "  |es|Tonelada métrica por hora; 1 t = 1000 kg"},
    {1329, "t/d",
     "Metric ton per day"
     "  |de|Metrische Tonne pro Tag"
     "  |fr|Tonnes métriques par jour"
     "  |it|Tonnellate metriche al giorno"
     "  |es|Tonelada métrica por día"},
    {1330, "lb/s",
     "Pound per second"
     "  |de|Pfund pro Sekunde"
     "  |fr|Livres par seconde"
     "  |it|Libbre al secondo"
     "  |es|Libras por segundo"},
    {1331, "lb/min",
     "Pound per minute"
     "  |de|Pfund pro Minute"
     "  |fr|Livres par minute"
     "  |it|Libbre al minuto"
     "  |es|Libras por minuto"},
    {1332, "lb/h",
     "Pound per hour"
     "  |de|Pfund pro Stunde"
     "  |fr|Livres par heure"
     "  |it|Libbre all'ora"
     "  |es|Libras por hora"},
    {1333, "lb/d",
     "Pound per day"
     "  |de|Pfund pro Tag"
     "  |fr|Livres par jour"
     "  |it|Libbre al giorno"
     "  |es|Libra/día"},
    {1334, "STon/s",
     "Short ton per second"
     "  |de|Short tons pro Sekunde"
     "  |fr|Tonnes courtes par seconde"
     "  |it|Tonnellate corte al secondo"
     "  |es|Toneladas cortas por segundo"},
    {1335, "STon/min",
     "Short ton per minute"
     "  |de|Short tons pro Minute"
     "  |fr|Tonnes courtes par minute"
     "  |it|Tonnellate corte al minuto"
     "  |es|Toneladas cortas por minuto"},
    {1336, "STon/h",
     "Short ton per hour"
     "  |de|Short tons pro Stunde"
     "  |fr|Tonnes courtes par heure"
     "  |it|Tonnellate corte all'ora"
     "  |es|Toneladas cortas por hora"},
    {1337, "STon/d",
     "Short ton per day"
     "  |de|Short tons pro Tag"
     "  |fr|Tonnes courtes par jour"
     "  |it|Tonnellate corte al giorno"
     "  |es|Toneladas cortas por día"},
    {1338, "LTon/s",
     "Long ton per second"
     "  |de|Long tons pro Sekunde"
     "  |fr|Tonnes longues par seconde"
     "  |it|Tonnellate lunghe al secondo"
     "  |es|Toneladas largas por segundo"},
    {1339, "LTon/min",
     "Long ton per minute"
     "  |de|Long tons pro Minute"
     "  |fr|Tonnes longues par minute"
     "  |it|Tonnellate lunghe al minuto"
     "  |es|Toneladas largas por minuto"},
    {1340, "LTon/h",
     "Long ton per hour"
     "  |de|Long tons pro Stunde"
     "  |fr|Tonnes longues par heure"
     "  |it|Tonnellate lunghe all'ora"
     "  |es|Toneladas largas por hora"},
    {1341, "LTon/d",
     "Long ton per day"
     "  |de|Long tons pro Tag"
     "  |fr|Tonnes longues par jour"
     "  |it|Tonnellate lunghe al giorno"
     "  |es|Toneladas largas por día"},
    // Percentages
    {1342, "%",
     "Percent"
     "  |de|Prozent"
     "  |fr|Pourcent"
     "  |it|Percento"
     "  |es|Por ciento"},
    {1343, "% sol/wt",
     "Percent solids by weight"
     "  |de|Gewichtsprozent Feststoff"
     "  |fr|Pourcentage de matières solides en poids"
     "  |it|Percentuale di solidi in peso"
     "  |es|Porcentaje de sólidos en peso"},
    {1344, "% sol/vol",
     "Percent solids by volume"
     "  |de|Volumenprozent Feststoff"
     "  |fr|Pourcentage de matières solides en volume"
     "  |it|Percentuale di solidi in volume"
     "  |es|Porcentaje de sólidos en volumen"},
    {1345, "% stm qual",
     "Percent steam quality"
     "  |de|Prozent  Dampf Qualität"
     "  |fr|Percent steam quality"
     "  |it|Percentuale qualità vapore"
     "  |es|Porcentaje calidad vapor "},
    {1346, "% plato",
     "Percent Plato; extract content of wort"
     "  |de|Prozent Plato; Extraktgehalt der Würze"
     "  |fr|Pourcentage Plato ; teneur en extrait du moût"
     "  |it|Percentuale Plato; contenuto di estratto del mosto"
     "  |es|Porcentaje Plato; contenido de extracto del mosto"},
    // Volume flow
    {1347, "m³/s",
     "Cubic meter per second"
     "  |de|Kubikmeter pro Sekunde"
     "  |fr|Mètres cube par seconde"
     "  |it|Metri cubi al secondo"
     "  |es|Metros cúbicos por segundo"},
    {1348, "m³/min",
     "Cubic meter per minute"
     "  |de|Kubikmeter pro Minute"
     "  |fr|Mètres cube par minute"
     "  |it|Metri cubi al minuto"
     "  |es|Metros cúbicos por minuto"},
    {1349, "m³/h",
     "Cubic meter per hour"
     "  |de|Kubikmeter pro Stunde"
     "  |fr|Mètres cube par heure"
     "  |it|Metri cubi all'ora"
     "  |es|Metros cúbicos por hora"},
    {1350, "m³/d",
     "Cubic meter per day"
     "  |de|Kubikmeter pro Tag"
     "  |fr|Mètres cube par jour"
     "  |it|Metri cubi al giorno"
     "  |es|Metros cúbicos por día"},
    {1351, "l/s",
     "Liter per second"
     "  |de|Liter pro Sekunde"
     "  |fr|Litres par seconde"
     "  |it|Litri al secondo"
     "  |es|Litros por segundo"},
    {1352, "l/min",
     "Liter per minute"
     "  |de|Liter pro Minute"
     "  |fr|Litres par minute"
     "  |it|Litri al minuto"
     "  |es|Litros por minuto"},
    {1353, "l/h",
     "Liter per hour"
     "  |de|Liter pro Stunde"
     "  |fr|Litres par heure"
     "  |it|Litri all'ora"
     "  |es|Litros por hora"},
    {1354, "l/d",
     "Liter per day"
     "  |de|Liter pro Tag"
     "  |fr|Litres par jour"
     "  |it|Litri al giorno"
     "  |es|Litros por día"},
    {1355, "Ml/d",
     "Megaliter per day"
     "  |de|Megaliter pro Tag"
     "  |fr|Mégalitres par jour"
     "  |it|Megalitri al giorno"
     "  |es|Megalitros por día"},
    {1356, "CFS",
     "Cubic feet per second"
     "  |de|Kubikfuss pro Sekunde"
     "  |fr|Pieds cube par seconde"
     "  |it|Piedi cubi al secondo "
     "  |es|Pies cúbicos por segundo"},
    {1357, "CFM",
     "Cubic feet per minute"
     "  |de|Kubikfuss pro Minute"
     "  |fr|Pieds cube par minute"
     "  |it|Piedi cubi al minuto"
     "  |es|Pies cúbicos por minuto"},
    {1358, "CFH",
     "Cubic feet per hour"
     "  |de|Kubikfuss pro Stunde"
     "  |fr|Pieds cube par heure"
     "  |it|Piedi cubi all'ora"
     "  |es|Pies cúbicos por hora"},
    {1359, "ft³/d",
     "Cubic feet per day"
     "  |de|Kubikfuss pro Tag"
     "  |fr|Pieds cube par jour"
     "  |it|Piedi cubi al giorno"
     "  |es|Pies cúbicos por día"},
    {1360, "SCFM",
     "Standard cubic feet per minute"
     "  |de|Normkubikfuß pro Minute "
     "  |fr|Pieds cube standard par minute"
     "  |it|Piedi cubi standard al minuto"
     "  |es|Pies cúbicos estándar por minuto"},
    {1361, "SCFH",
     "Standard cubic feet per hour"
     "  |de|Normkubikfuß pro Stunde"
     "  |fr|Pieds cube standard par heure"
     "  |it|Piedi cubi standard all'ora"
     "  |es|Pies cúbicos estándar por hora"},
    {1362, "gal/s",
     "US gallon per second"
     "  |de|US Gallonen pro Sekunde"
     "  |fr|Gallons US par seconde"
     "  |it|Gallone USA al secondo"
     "  |es|Galones US por segundo"},
    {1363, "GPM",
     "US gallon per minute"
     "  |de|US Gallonen pro Minute"
     "  |fr|Gallons US par minute"
     "  |it|Gallone USA al minuto"
     "  |es|Galones US por minuto"},
    {1364, "gal/h",
     "US gallon per hour"
     "  |de|US Gallonen pro Stunde"
     "  |fr|Gallons US par heure"
     "  |it|Gallone USA all'ora"
     "  |es|Galones US por hora"},
    {1365, "gal/d",
     "US gallon per day"
     "  |de|US Gallonen pro Tag"
     "  |fr|Gallons US par jour"
     "  |it|Gallone USA al giorno"
     "  |es|Galones US por día"},
    {1366, "Mgal/d",
     "Mega US gallon per day"
     "  |de|Mega-US-Gallonen pro Tag"
     "  |fr|Mégagallons US par jour"
     "  |it|Megagallone USA al giorno"
     "  |es|Megagalones US por día"},
    {1367, "ImpGal/s",
     "Imperial gallon per second"
     "  |de|Imperiale Gallonen pro Sekunde"
     "  |fr|Gallons impériaux par seconde"
     "  |it|Gallone imperiale al secondo"
     "  |es|Galones imperiales/segundo"},
    {1368, "ImpGal/min",
     "Imperial gallon per minute"
     "  |de|Imperiale Gallonen pro Minute"
     "  |fr|Gallons impériaux par minute"
     "  |it|Gallone imperiale al minuto"
     "  |es|Galones imperiales/minuto"},
    {1369, "ImpGal/h",
     "Imperial gallon per hour"
     "  |de|Imperiale Gallonen pro Stunde"
     "  |fr|Gallons impériaux par heure"
     "  |it|Gallone imperiale all'ora"
     "  |es|Galones imperiales/hora"},
    {1370, "ImpGal/d",
     "Imperial gallon per day"
     "  |de|Imperiale Gallonen pro Tag"
     "  |fr|Gallons impériaux par jour"
     "  |it|Gallone imperiale al giorno"
     "  |es|Galones imperiales/día"},
    {1371, "bbl/s",
     "Barrel per second"
     "  |de|Barrel pro Sekunde"
     "  |fr|Barils par seconde"
     "  |it|Barili al secondo"
     "  |es|Barriles por segundo"},
    {1372, "bbl/min",
     "Barrel per minute"
     "  |de|Barrel pro Minute"
     "  |fr|Barils par minute"
     "  |it|Barili al minuto"
     "  |es|Barriles por minuto"},
    {1373, "bbl/h",
     "Barrel per hour"
     "  |de|Barrel pro Stunde"
     "  |fr|Barils par heure"
     "  |it|Barili all'ora"
     "  |es|Barriles por hora"},
    {1374, "bbl/d",
     "Barrel per day"
     "  |de|Barrel pro Tag"
     "  |fr|Barils par jour"
     "  |it|Barili al giorno"
     "  |es|Barriles por día"},
    // Irradiance, acoustics and level
    {1375, "W/m²",
     "Watt per square meter; irradiance"
     "  |de|Watt pro Quadratmeter; Bestrahlungsstärke"
     "  |fr|Watt par mètre carré ; éclairement énergétique"
     "  |it|Watt per metro quadrato; irradianza"
     "  |es|Vatio por metro cuadrado; irradiancia"},
    {1376, "mW/m²",
     "Milliwatt per square meter"
     "  |de|Milliwatt pro Quadratmeter"
     "  |fr|Milliwatt par mètre carré"
     "  |it|Milliwatt per metro quadrato"
     "  |es|Milivatio por metro cuadrado"},
    {1377, "µW/m²",
     "Microwatt per square meter"
     "  |de|Mikrowatt pro Quadratmeter"
     "  |fr|Microwatt par mètre carré"
     "  |it|Microwatt per metro quadrato"
     "  |es|Microvatio por metro cuadrado"},
    {1378, "pW/m²",
     "Picowatt per square meter"
     "  |de|Picowatt pro Quadratmeter"
     "  |fr|Picowatt par mètre carré"
     "  |it|Picowatt per metro quadrato"
     "  |es|Picovatio por metro cuadrado"},
    {1379, "Pa-s/m³",
     "Pascal second per cubic meter; acoustic impedance"
     "  |de|Pascalsekunde pro Kubikmeter; akustische Impedanz"
     "  |fr|Pascal seconde par mètre cube ; impédance acoustique"
     "  |it|Pascal secondo per metro cubo; impedenza acustica"
     "  |es|Pascal segundo por metro cúbico; impedancia acústica"},
    {1380, "N-s/m",
     "Newton second per meter; mechanical impedance"
     "  |de|Newtonsekunde pro Meter; mechanische Impedanz"
     "  |fr|Newton seconde par mètre ; impédance mécanique"
     "  |it|Newton secondo per metro; impedenza meccanica"
     "  |es|Newton segundo por metro; impedancia mecánica"},
    {1381, "Pa-s/m",
     "Pascal second per meter; specific acoustic impedance"
     "  |de|Pascalsekunde pro Meter; spezifische akustische Impedanz"
     "  |fr|Pascal seconde par mètre ; impédance acoustique spécifique"
     "  |it|Pascal secondo per metro; impedenza acustica specifica"
     "  |es|Pascal segundo por metro; impedancia acústica específica"},
    {1382, "B",
     "Bel; 1 B = 10 dB"
     "  |de|Bel; 1 B = 10 dB"
     "  |fr|Bel ; 1 B = 10 dB"
     "  |it|Bel; 1 B = 10 dB"
     "  |es|Belio; 1 B = 10 dB"},
    {1383, "dB",
     "Decibel; 1 dB = 0.1 B"
     "  |de|Dezibel; 1 dB = 0,1 B"
     "  |fr|Décibel ; 1 dB = 0,1 B"
     "  |it|Decibel; 1 dB = 0,1 B"
     "  |es|Decibelio; 1 dB = 0,1 B"},
    // Amount of substance and concentration
    {1384, "mol",
     "Mole; SI"
     "  |de|Mol; SI"
     "  |fr|Mole ; SI"
     "  |it|Moli; SI"
     "  |es|Moles; SI"},
    {1385, "kmol",
     "Kilomole; 1 kmol = 1000 mol"
     "  |de|Kilomol; 1 kmol = 1000 mol"
     "  |fr|Kilomole ; 1 kmol = 1000 mol"
     "  |it|Chilomoli; 1 kmol = 1000 mol"
     "  |es|Kilomoles; 1 kmol = 1000 mol"},
    {1386, "mmol",
     "Millimole"
     "  |de|Millimol"
     "  |fr|Millimole"
     "  |it|Millimoli"
     "  |es|Milimoles"},
    {1387, "µmol",
     "Micromole"
     "  |de|Mikromol"
     "  |fr|Micromole"
     "  |it|Micromoli"
     "  |es|Micromoles"},
    {1388, "kg/mol",
     "Kilogram per mole; molar mass"
     "  |de|Kilogramm pro Mol; molare Masse"
     "  |fr|Kilogramme par mole ; masse molaire"
     "  |it|Chilogrammi per mole; massa molare"
     "  |es|Kilogramos por mol; masa molar"},
    {1389, "g/mol",
     "Gram per mole"
     "  |de|Gramm pro Mol"
     "  |fr|Grammes par mole"
     "  |it|Grammi per mole"
     "  |es|Gramos por mol"},
    {1390, "m³/mol",
     "Cubic meter per mole; molar volume"
     "  |de|Kubikmeter pro Mol; molares Volumen"
     "  |fr|Mètre cube par mole ; volume molaire"
     "  |it|Metri cubi per mole; volume molare"
     "  |es|Metros cúbicos por mol; volumen molar"},
    {1391, "dm³/mol",
     "Cubic decimeter per mole"
     "  |de|Kubikdezimeter pro Mol"
     "  |fr|Décimètre cube par mole"
     "  |it|Decimetri cubi per mole"
     "  |es|Decímetros cúbicos por mol"},
    {1392, "cm³/mol",
     "Cubic centimeter per mole"
     "  |de|Kubikzentimeter pro Mol"
     "  |fr|Centimètre cube par mole"
     "  |it|Centimetri cubi per mole"
     "  |es|Centímetros cúbicos por mol"},
    {1393, "L/mol",
     "Liter per mole"
     "  |de|Liter pro Mol"
     "  |fr|Litres par mole"
     "  |it|Litri per mole"
     "  |es|Litros por mol"},
    {1394, "J/mol",
     "Joule per mole; molar energy"
     "  |de|Joule pro Mol; molare Energie"
     "  |fr|Joule par mole ; énergie molaire"
     "  |it|Joule per mole; energia molare"
     "  |es|Julios por mol; energía molar"},
    {1395, "kJ/mol",
     "Kilojoule per mole"
     "  |de|Kilojoule pro Mol"
     "  |fr|Kilojoules par mole"
     "  |it|Chilojoule per mole"
     "  |es|Kilojulios por mol"},
    {1396, "J/(mol-K)",
     "Joule per mole kelvin; molar heat capacity"
     "  |de|Joule pro Mol und Kelvin; molare Wärmekapazität"
     "  |fr|Joule par mole kelvin ; capacité thermique molaire"
     "  |it|Joule per mole kelvin; capacità termica molare"
     "  |es|Julios por mol kelvin; capacidad calorífica molar"},
    {1397, "mol/m³",
     "Mole per cubic meter; concentration"
     "  |de|Mol pro Kubikmeter; Stoffmengenkonzentration"
     "  |fr|Mole par mètre cube ; concentration"
     "  |it|Moli per metro cubo; concentrazione"
     "  |es|Moles por metro cúbico; concentración"},
    {1398, "mol/dm³",
     "Mole per cubic decimeter"
     "  |de|Mol pro Kubikdezimeter"
     "  |fr|Moles par décimètre cube"
     "  |it|Moli per decimetro cubo"
     "  |es|Moles por decímetro cúbico"},
    {1399, "mol/l",
     "Mole per liter"
     "  |de|Mol pro Liter"
     "  |fr|Moles par litre"
     "  |it|Moli per litro"
     "  |es|Moles por litro"},
    {1400, "mol/kg",
     "Mole per kilogram; molality"
     "  |de|Mol pro Kilogramm; Molalität"
     "  |fr|Mole par kilogramme ; molalité"
     "  |it|Moli per chilogrammo; molalità"
     "  |es|Moles por kilogramo; molalidad"},
    {1401, "mmol/kg",
     "Millimole per kilogram"
     "  |de|Millimol pro Kilogramm"
     "  |fr|Millimoles par kilogramme"
     "  |it|Millimoli per chilogrammo"
     "  |es|Milimoles por kilogramo"},
    // Radioactivity, dose and further physical units
    {1402, "Bq",
     "Becquerel; 1 Bq = 1 s-1"
     "  |fr|Becquerel ; 1 Bq = 1 s-1"
     "  |it|Becquerel; 1 Bq = 1 s-1"
     "  |es|Becquerelio; 1 Bq = 1 s-1"},
    {1403, "MBq",
     "Megabecquerel"
     "  |fr|Mégabecquerel"
     "  |it|Megabecquerel"
     "  |es|Megabecquerelio"},
    {1404, "kBq",
     "Kilobecquerel"
     "  |de|Kilobecquerel"
     "  |fr|Kilobecquerel"
     "  |it|Chilobecquerel"
     "  |es|Kilobecquerelio"},
    {1405, "Bq/kg",
     "Becquerel per kilogram; specific activity"
     "  |de|Becquerel pro Kilogramm; spezifische Aktivität"
     "  |fr|Becquerel par kilogramme ; activité massique"
     "  |it|Becquerel per chilogrammo; attività specifica"
     "  |es|Becquerelio por kilogramo; actividad específica"},
    {1406, "kBq/kg",
     "Kilobecquerel per kilogram"
     "  |de|Kilobecquerel pro Kilogramm"
     "  |fr|Kilobecquerel par kilogramme"
     "  |it|Chilobecquerel per chilogrammo"
     "  |es|Kilobecquerelio por kilogramo"},
    {1407, "MBq/kg",
     "Megabecquerel per kilogram"
     "  |de|Megabecquerel pro Kilogramm"
     "  |fr|Mégabecquerel par kilogramme"
     "  |it|Megabecquerel per chilogrammo"
     "  |es|Megabecquerelio por kilogramo"},
    {1408, "Gy",
     "Gray; absorbed dose, 1 Gy = 1 J/kg"
     "  |fr|Gray ; dose absorbée, 1 Gy = 1 J/kg"
     "  |it|Gray; dose assorbita, 1 Gy = 1 J/kg"
     "  |es|Gray; dosis absorbida, 1 Gy = 1 J/kg"},
    {1409, "mGy",
     "Milligray"
     "  |de|Milligray"
     "  |fr|Milligray"
     "  |it|Milligray"
     "  |es|Miligray"},
    {1410, "rad",
     "Rad; absorbed dose, 1 rad = 0.01 Gy"
     "  |fr|Rad ; dose absorbée, 1 rad = 0,01 Gy"
     "  |it|Rad; dose assorbita, 1 rad = 0,01 Gy"
     "  |es|Rad; dosis absorbida, 1 rad = 0,01 Gy"},
    {1411, "Sv",
     "Sievert; equivalent dose, 1 Sv = 1 J/kg"
     "  |fr|Sievert ; équivalent de dose, 1 Sv = 1 J/kg"
     "  |it|Sievert; dose equivalente, 1 Sv = 1 J/kg"
     "  |es|Sievert; dosis equivalente, 1 Sv = 1 J/kg"},
    {1412, "mSv",
     "Millisievert"
     "  |fr|Millisievert"
     "  |it|Millisievert"
     "  |es|Milisievert"},
    {1413, "rem",
     "Rem; equivalent dose, 1 rem = 0.01 Sv"
     "  |fr|Rem ; équivalent de dose, 1 rem = 0,01 Sv"
     "  |it|Rem; dose equivalente, 1 rem = 0,01 Sv"
     "  |es|Rem; dosis equivalente, 1 rem = 0,01 Sv"},
    {1414, "C/kg",
     "Coulomb per kilogram; exposure"
     "  |de|Coulomb pro Kilogramm; Ionendosis"
     "  |fr|Coulomb par kilogramme ; exposition"
     "  |it|Coulomb per chilogrammo; esposizione"
     "  |es|Culombio por kilogramo; exposición"},
    {1415, "mC/kg",
     "Millicoulomb per kilogram"
     "  |de|Millicoulomb pro Kilogramm"
     "  |fr|Millicoulomb par kilogramme"
     "  |it|Millicoulomb per chilogrammo"
     "  |es|Miliculombio por kilogramo"},
    {1416, "R",
     "Roentgen; exposure, 1 R = 0.258 mC/kg"
     "  |fr|Röntgen ; exposition, 1 R = 0,258 mC/kg"
     "  |it|Roentgen; esposizione, 1 R = 0,258 mC/kg"
     "  |es|Roentgen; exposición, 1 R = 0,258 mC/kg"},
    {1417, "1/J-m³"},
    {1418, "e/V-m³"},
    {1419, "m³/C",
     "Cubic meter per coulomb; Hall coefficient"
     "  |de|Kubikmeter pro Coulomb; Hall-Koeffizient"
     "  |fr|Mètre cube par coulomb ; coefficient de Hall"
     "  |it|Metri cubi per coulomb; coefficiente di Hall"
     "  |es|Metros cúbicos por culombio; coeficiente de Hall"},
    {1420, "V/K",
     "Volt per kelvin; Seebeck coefficient"
     "  |de|Volt pro Kelvin; Seebeck-Koeffizient"
     "  |fr|Volt par kelvin ; coefficient Seebeck"
     "  |it|Volt per kelvin; coefficiente di Seebeck"
     "  |es|Voltio por kelvin; coeficiente Seebeck"},
    {1421, "mV/K",
     "Millivolt per kelvin"
     "  |de|Millivolt pro Kelvin"
     "  |fr|Millivolt par kelvin"
     "  |it|Millivolt per kelvin"
     "  |es|Milivoltio por kelvin"},
    // pH, proportion, sugar and alcohol scales and a density unit
    {1422, "pH",
     "pH value; acidity or alkalinity"
     "  |de|pH-Wert; Säuregrad oder Alkalität"
     "  |fr|Valeur pH ; acidité ou alcalinité"
     "  |it|Valore pH; acidità o alcalinità"
     "  |es|Valor pH; acidez o alcalinidad"},
    {1423, "ppm",
     "Parts per million"
     "  |fr|Parties par million"
     "  |it|Parti per milione"
     "  |es|Partes por millón"},
    {1424, "ppb",
     "Parts per billion"
     "  |fr|Parties par milliard"
     "  |it|Parti per miliardo"
     "  |es|Partes por mil millones"},
    {1425, "ppt",
     "Parts per thousand"
     "  |fr|Parties pour mille"
     "  |it|Parti per mille"
     "  |es|Partes por mil"},
    {1426, "degBrix",
     "Degree Brix; sugar content in percent by mass"
     "  |de|Grad Brix; Zuckergehalt in Massenprozent"
     "  |fr|Degré Brix ; teneur en sucre en pourcentage massique"
     "  |it|Gradi Brix; contenuto zuccherino in percentuale di massa"
     "  |es|Grados Brix; contenido de azúcar en porcentaje de masa"},
    {1427, "degBall",
     "Degree Balling; extract content of wort in percent by mass"
     "  |de|Grad Balling; Extraktgehalt der Würze in Massenprozent"
     "  |fr|Degré Balling ; teneur en extrait du moût en pourcentage massique"
     "  |it|Gradi Balling; contenuto di estratto del mosto in percentuale di massa"
     "  |es|Grados Balling; contenido de extracto del mosto en porcentaje de masa"},
    {1428, "proof/vol",
     "Proof by volume; alcohol content"
     "  |de|Proof nach Volumen; Alkoholgehalt"
     "  |fr|Proof en volume ; teneur en alcool"
     "  |it|Proof in volume; gradazione alcolica"
     "  |es|Proof en volumen; contenido de alcohol"},
    {1429, "proof/mass",
     "Proof by mass; alcohol content"
     "  |de|Proof nach Masse; Alkoholgehalt"
     "  |fr|Proof en masse ; teneur en alcool"
     "  |it|Proof in massa; gradazione alcolica"
     "  |es|Proof en masa; contenido de alcohol"},
    {1430, "lb/ImpGal",
     "Pound per Imperial gallon"
     "  |de|Pfund pro Imperial gallon"
     "  |fr|Livres par gallon impérial"
     "  |it|Libbre per gallone imperiale"
     "  |es|Libra por galón imperial"},
    // Heat flow
    {1431, "kcal/s",
     "Kilocalorie per second"
     "  |de|Kilokalorien pro Sekunde"
     "  |fr|Kilocalories par seconde"
     "  |it|Chilocalorie al secondo"
     "  |es|Kilocalorías por segundo"},
    {1432, "kcal/min",
     "Kilocalorie per minute"
     "  |de|Kilokalorien pro Minute"
     "  |fr|Kilocalories par minute"
     "  |it|Chilocalorie al minuto"
     "  |es|Kilocalorías por minuto"},
    {1433, "kcal/h",
     "Kilocalorie per hour"
     "  |de|Kilokalorien pro Stunde"
     "  |fr|Kilocalories par heure"
     "  |it|Chilocalorie all'ora"
     "  |es|Kilocalorías por hora"},
    {1434, "kcal/d",
     "Kilocalorie per day"
     "  |de|Kilokalorien pro Tag"
     "  |fr|Kilocalories par jour"
     "  |it|Chilocalorie al giorno"
     "  |es|Kilocalorías por día"},
    {1435, "Mcal/s",
     "Megacalorie per second"
     "  |de|Megakalorien pro Sekunde"
     "  |fr|Mégacalories par seconde"
     "  |it|Megacalorie al secondo"
     "  |es|Megacalorías por segundo"},
    {1436, "Mcal/min",
     "Megacalorie per minute"
     "  |de|Megakalorien pro Minute"
     "  |fr|Mégacalories par minute"
     "  |it|Megacalorie al minuto"
     "  |es|Megacalorías por minuto"},
    {1437, "Mcal/d",
     "Megacalorie per day"
     "  |de|Megakalorien pro Tag"
     "  |fr|Mégacalories par jour"
     "  |it|Megacalorie al giorno"
     "  |es|Megacalorías por día"},
    {1438, "kJ/s",
     "Kilojoule per second"
     "  |de|Kilojoule pro Sekunde"
     "  |fr|Kilojoules par seconde"
     "  |it|Chilojoule al secondo"
     "  |es|Kilojulios por segundo"},
    {1439, "kJ/min",
     "Kilojoule per minute"
     "  |de|Kilojoule pro Minute"
     "  |fr|Kilojoules par minute"
     "  |it|Chilojoule al minuto"
     "  |es|Kilojulios por minuto"},
    {1440, "kJ/h",
     "Kilojoule per hour"
     "  |de|Kilojoule pro Stunde"
     "  |fr|Kilojoules par heure"
     "  |it|Chilojoule all'ora"
     "  |es|Kilojulios por hora"},
    {1441, "kJ/d",
     "Kilojoule per day"
     "  |de|Kilojoule pro Tag"
     "  |fr|Kilojoules par jour"
     "  |it|Chilojoule al giorno"
     "  |es|Kilojulios por día"},
    {1442, "MJ/s",
     "Megajoule per second"
     "  |de|Megajoule pro Sekunde"
     "  |fr|Mégajoules par seconde"
     "  |it|Megajoule al secondo"
     "  |es|Megajulios por segundo"},
    {1443, "MJ/min",
     "Megajoule per minute"
     "  |de|Megajoule pro Minute"
     "  |fr|Mégajoules par minute"
     "  |it|Megajoule al minuto"
     "  |es|Megajulios por minuto"},
    {1444, "MJ/d",
     "Megajoule per day"
     "  |de|Megajoule pro Tag"
     "  |fr|Mégajoules par jour"
     "  |it|Megajoule al giorno"
     "  |es|Megajulios por día"},
    {1445, "Btu/s",
     "British thermal unit per second"
     "  |de|British thermal units pro Sekunde"
     "  |fr|British thermal units par seconde"
     "  |it|Unità termiche britanniche al secondo"
     "  |es|Unidades térmicas británicas por segundo"},
    {1446, "Btu/min",
     "British thermal unit per minute"
     "  |de|British thermal units pro Minute"
     "  |fr|British thermal units par minute"
     "  |it|Unità termiche britanniche al minuto"
     "  |es|Unidades térmicas británicas por minuto"},
    {1447, "Btu/day",
     "British thermal unit per day"
     "  |de|British thermal units pro Tag"
     "  |fr|British thermal units par jour"
     "  |it|Unità termiche britanniche al giorno"
     "  |es|Unidades térmicas británicas por día"},
    // Volume flow in scaled units
    {1448, "µgal/s",
     "Micro US gallon per second"
     "  |de|Mikro-US-Gallonen pro Sekunde"
     "  |fr|Microgallons US par seconde"
     "  |it|Microgalloni USA al secondo"
     "  |es|Microgalones US por segundo"},
    {1449, "mgal/s",
     "Milli US gallon per second"
     "  |de|Milli-US-Gallonen pro Sekunde"
     "  |fr|Milligallons US par seconde"
     "  |it|Milligalloni USA al secondo"
     "  |es|Miligalones US por segundo"},
    {1450, "kgal/s",
     "Kilo US gallon per second"
     "  |de|Kilo-US-Gallonen pro Sekunde"
     "  |fr|Kilogallons US par seconde"
     "  |it|Chilogalloni USA al secondo"
     "  |es|Kilogalones US por segundo"},
    {1451, "Mgal/s",
     "Mega US gallon per second"
     "  |de|Mega-US-Gallonen pro Sekunde"
     "  |fr|Mégagallons US par seconde"
     "  |it|Megagalloni USA al secondo"
     "  |es|Megagalones US por segundo"},
    {1452, "µgal/min",
     "Micro US gallon per minute"
     "  |de|Mikro-US-Gallonen pro Minute"
     "  |fr|Microgallons US par minute"
     "  |it|Microgalloni USA al minuto"
     "  |es|Microgalones US por minuto"},
    {1453, "mgal/min",
     "Milli US gallon per minute"
     "  |de|Milli-US-Gallonen pro Minute"
     "  |fr|Milligallons US par minute"
     "  |it|Milligalloni USA al minuto"
     "  |es|Miligalones US por minuto"},
    {1454, "kgal/min",
     "Kilo US gallon per minute"
     "  |de|Kilo-US-Gallonen pro Minute"
     "  |fr|Kilogallons US par minute"
     "  |it|Chilogalloni USA al minuto"
     "  |es|Kilogalones US por minuto"},
    {1455, "Mgal/min",
     "Mega US gallon per minute"
     "  |de|Mega-US-Gallonen pro Minute"
     "  |fr|Mégagallons US par minute"
     "  |it|Megagalloni USA al minuto"
     "  |es|Megagalones US por minuto"},
    {1456, "µgal/h",
     "Micro US gallon per hour"
     "  |de|Mikro-US-Gallonen pro Stunde"
     "  |fr|Microgallons US par heure"
     "  |it|Microgalloni USA all'ora"
     "  |es|Microgalones US por hora"},
    {1457, "mgal/h",
     "Milli US gallon per hour"
     "  |de|Milli-US-Gallonen pro Stunde"
     "  |fr|Milligallons US par heure"
     "  |it|Milligalloni USA all'ora"
     "  |es|Miligalones US por hora"},
    {1458, "kgal/h",
     "Kilo US gallon per hour"
     "  |de|Kilo-US-Gallonen pro Stunde"
     "  |fr|Kilogallons US par heure"
     "  |it|Chilogalloni USA all'ora"
     "  |es|Kilogalones US por hora"},
    {1459, "Mgal/h",
     "Mega US gallon per hour"
     "  |de|Mega-US-Gallonen pro Stunde"
     "  |fr|Mégagallons US par heure"
     "  |it|Megagalloni USA all'ora"
     "  |es|Megagalones US por hora"},
    {1460, "µgal/d",
     "Micro US gallon per day"
     "  |de|Mikro-US-Gallonen pro Tag"
     "  |fr|Microgallons US par jour"
     "  |it|Microgalloni USA al giorno"
     "  |es|Microgalones US por día"},
    {1461, "mgal/d",
     "Milli US gallon per day"
     "  |de|Milli-US-Gallonen pro Tag"
     "  |fr|Milligallons US par jour"
     "  |it|Milligalloni USA al giorno"
     "  |es|Miligalones US por día"},
    {1462, "kgal/d",
     "Kilo US gallon per day"
     "  |de|Kilo-US-Gallonen pro Tag"
     "  |fr|Kilogallons US par jour"
     "  |it|Chilogalloni USA al giorno"
     "  |es|Kilogalones US por día"},
    {1463, "µImpGal/s",
     "Micro imperial gallon per second"
     "  |de|Imperiale Mikrogallonen pro Sekunde"
     "  |fr|Microgallons impériaux par seconde"
     "  |it|Microgalloni imperiali al secondo"
     "  |es|Microgalones imperiales por segundo"},
    {1464, "mImpGal/s",
     "Milli imperial gallon per second"
     "  |fr|Milligallons impériaux par seconde"
     "  |it|Milligalloni imperiali al secondo"
     "  |es|Miligalones imperiales por segundo"},
    {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s",
     "Kilo imperial gallon per second"
     "  |fr|Kilogallons impériaux par seconde"
     "  |it|Chilogalloni imperiali al secondo"
     "  |es|Kilogalones imperiales/segundo"},
    {1466, "MImpGal/s",
     "Mega imperial gallon per second"
     "  |fr|Mégagallons impériaux par seconde"
     "  |it|Megagalloni imperiali al secondo"
     "  |es|Megagalones imperiales por segundo"},
    {1467, "µImpGal/min",
     "Micro imperial gallon per minute"
     "  |fr|Microgallons impériaux par minute"
     "  |it|Microgalloni imperiali al minuto"
     "  |es|Microgalones imperiales por minuto"},
    {1468, "mImpGal/min",
     "Milli imperial gallon per minute"
     "  |fr|Milligallons impériaux par minute"
     "  |it|Milligalloni imperiali al minuto"
     "  |es|Miligalones imperiales por minuto"},
    {1469, "kImpGal/min",
     "Kilo imperial gallon per minute"
     "  |fr|Kilogallons impériaux par minute"
     "  |it|Chilogalloni imperiali al minuto"
     "  |es|Kilogalones imperiales por minuto"},
    {1470, "MImpGal/min",
     "Mega imperial gallon per minute"
     "  |fr|Mégagallons impériaux par minute"
     "  |it|Megagalloni imperiali al minuto"
     "  |es|Megagalones imperiales por minuto"},
    {1471, "µImpGal/h",
     "Micro imperial gallon per hour"
     "  |de|Imperiale Mikrogallonen pro Stunde"
     "  |fr|Microgallons impériaux par heure"
     "  |it|Microgalloni imperiali all'ora"
     "  |es|Microgalones imperiales por hora"},
    {1472, "mImpGal/h",
     "Milli imperial gallon per hour"
     "  |de|Imperiale Milligallonen pro Stunde"
     "  |fr|Milligallons impériaux par heure"
     "  |it|Milligalloni imperiali all'ora"
     "  |es|Miligalones imperiales por hora"},
    {1473, "kImpGal/h",
     "Kilo imperial gallon per hour"
     "  |fr|Kilogallons impériaux par heure"
     "  |it|Chilogalloni imperiali all'ora"
     "  |es|Kilogalones imperiales por hora"},
    {1474, "MImpGal/h",
     "Mega imperial gallon per hour"
     "  |fr|Mégagallons impériaux par heure"
     "  |it|Megagalloni imperiali all'ora"
     "  |es|Megagalones imperiales por hora"},
    {1475, "µImpGal/d",
     "Micro imperial gallon per day"
     "  |fr|Microgallons impériaux par jour"
     "  |it|Microgalloni imperiali al giorno"
     "  |es|Microgalones imperiales por día"},
    {1476, "mImpGal/d",
     "Milli imperial gallon per day"
     "  |de|Imperiale Milligallonen pro Tag"
     "  |fr|Milligallons impériaux par jour"
     "  |it|Milligalloni imperiali al giorno"
     "  |es|Miligalones imperiales por día"},
    {1477, "kImpGal/d",
     "Kilo imperial gallon per day"
     "  |de|Imperiale Kilogallonen pro Tag"
     "  |fr|Kilogallons impériaux par jour"
     "  |it|Chilogalloni imperiali al giorno"
     "  |es|Kilogalones imperiales por día"},
    {1478, "MImpGal/d",
     "Mega imperial gallon per day"
     "  |fr|Mégagallons impériaux par jour"
     "  |it|Megagalloni imperiali al giorno"
     "  |es|Megagalones imperiales por día"},
    {1479, "µbbl/s",
     "Micro barrel per second"
     "  |de|Mikrobarrel pro Sekunde"
     "  |fr|Microbarils par seconde"
     "  |it|Microbarili al secondo"
     "  |es|Microbarriles por segundo"},
    {1480, "mbbl/s",
     "Milli barrel per second"
     "  |de|Millibarrel pro Sekunde"
     "  |fr|Millibarils par seconde"
     "  |it|Millibarili al secondo"
     "  |es|Milibarriles por segundo"},
    {1481, "kbbl/s",
     "Kilo barrel per second"
     "  |de|Kilobarrel pro Sekunde"
     "  |fr|Kilobarils par seconde"
     "  |it|Chilobarili al secondo"
     "  |es|Kilobarriles por segundo"},
    {1482, "Mbbl/s",
     "Mega barrel per second"
     "  |de|Megabarrel pro Sekunde"
     "  |fr|Mégabarils par seconde"
     "  |it|Megabarili al secondo"
     "  |es|Megabarriles por segundo"},
    {1483, "µbbl/min",
     "Micro barrel per minute"
     "  |de|Mikrobarrel pro Minute"
     "  |fr|Microbarils par minute"
     "  |it|Microbarili al minuto"
     "  |es|Microbarriles por minuto"},
    {1484, "mbbl/min",
     "Milli barrel per minute"
     "  |de|Millibarrel pro Minute"
     "  |fr|Millibarils par minute"
     "  |it|Millibarili al minuto"
     "  |es|Milibarriles por minuto"},
    {1485, "kbbl/min",
     "Kilo barrel per minute"
     "  |de|Kilobarrel pro Minute"
     "  |fr|Kilobarils par minute"
     "  |it|Chilobarili al minuto"
     "  |es|Kilobarriles por minuto"},
    {1486, "Mbbl/min",
     "Mega barrel per minute"
     "  |de|Megabarrel pro Minute"
     "  |fr|Mégabarils par minute"
     "  |it|Megabarili al minuto"
     "  |es|Megabarriles por minuto"},
    {1487, "µbbl/h",
     "Micro barrel per hour"
     "  |de|Mikrobarrel pro Stunde"
     "  |fr|Microbarils par heure"
     "  |it|Microbarili all'ora"
     "  |es|Microbarriles por hora"},
    {1488, "mbbl/h",
     "Milli barrel per hour"
     "  |de|Millibarrel pro Stunde"
     "  |fr|Millibarils par heure"
     "  |it|Millibarili all'ora"
     "  |es|Milibarriles por hora"},
    {1489, "kbbl/h",
     "Kilo barrel per hour"
     "  |de|Kilobarrel pro Stunde"
     "  |fr|Kilobarils par heure"
     "  |it|Chilobarili all'ora"
     "  |es|Kilobarriles por hora"},
    {1490, "Mbbl/h",
     "Mega barrel per hour"
     "  |de|Megabarrel pro Stunde"
     "  |fr|Mégabarils par heure"
     "  |it|Megabarili all'ora"
     "  |es|Megabarriles por hora"},
    {1491, "µbbl/d",
     "Micro barrel per day"
     "  |de|Mikrobarrel pro Tag"
     "  |fr|Microbarils par jour"
     "  |it|Microbarili al giorno"
     "  |es|Microbarriles por día"},
    {1492, "mbbl/d",
     "Milli barrel per day"
     "  |de|Millibarrel pro Tag"
     "  |fr|Millibarils par jour"
     "  |it|Millibarili al giorno"
     "  |es|Milibarriles por día"},
    {1493, "kbbl/d",
     "Kilo barrel per day"
     "  |de|Kilobarrel pro Tag"
     "  |fr|Kilobarils par jour"
     "  |it|Chilobarili al giorno"
     "  |es|Kilobarriles por día"},
    {1494, "Mbbl/d",
     "Mega barrel per day"
     "  |de|Megabarrel pro Tag"
     "  |fr|Mégabarils par jour"
     "  |it|Megabarili al giorno"
     "  |es|Megabarriles por día"},
    {1495, "µm³/s",
     "Micro cubic meter per second"
     "  |de|Millionstel Kubikmeter pro Sekunde"
     "  |fr|Millionièmes de mètre cube par seconde"
     "  |it|Milionesimi di metro cubo al secondo"
     "  |es|Millonésimas de metro cúbico por segundo"},
    {1496, "mm³/s",
     "Milli cubic meter per second"
     "  |de|Tausendstel Kubikmeter pro Sekunde"
     "  |fr|Millièmes de mètre cube par seconde"
     "  |it|Millesimi di metro cubo al secondo"
     "  |es|Milésimas de metro cúbico por segundo"},
    {1497, "km³/s",
     "Kilo cubic meter per second"
     "  |de|Tausend Kubikmeter pro Sekunde"
     "  |fr|Milliers de mètres cubes par seconde"
     "  |it|Migliaia di metri cubi al secondo"
     "  |es|Miles de metros cúbicos por segundo"},
    {1498, "Mm³/s",
     "Mega cubic meter per second"
     "  |de|Millionen Kubikmeter pro Sekunde"
     "  |fr|Millions de mètres cubes par seconde"
     "  |it|Milioni di metri cubi al secondo"
     "  |es|Millones de metros cúbicos por segundo"},
    {1499, "µm³/min ",
     "Micro cubic meter per minute"
     "  |de|Millionstel Kubikmeter pro Minute"
     "  |fr|Millionièmes de mètre cube par minute"
     "  |it|Milionesimi di metro cubo al minuto"
     "  |es|Millonésimas de metro cúbico por minuto"},
    {1500, "mm³/min",
     "Milli cubic meter per minute"
     "  |de|Tausendstel Kubikmeter pro Minute"
     "  |fr|Millièmes de mètre cube par minute"
     "  |it|Millesimi di metro cubo al minuto"
     "  |es|Milésimas de metro cúbico por minuto"},
    {1501, "km³/min",
     "Kilo cubic meter per minute"
     "  |de|Tausend Kubikmeter pro Minute"
     "  |fr|Milliers de mètres cubes par minute"
     "  |it|Migliaia di metri cubi al minuto"
     "  |es|Miles de metros cúbicos por minuto"},
    {1502, "Mm³/min",
     "Mega cubic meter per minute"
     "  |de|Millionen Kubikmeter pro Minute"
     "  |fr|Millions de mètres cubes par minute"
     "  |it|Milioni di metri cubi al minuto"
     "  |es|Millones de metros cúbicos por minuto"},
    {1503, "µm³/h",
     "Micro cubic meter per hour"
     "  |de|Millionstel Kubikmeter pro Stunde"
     "  |fr|Millionièmes de mètre cube par heure"
     "  |it|Milionesimi di metro cubo all'ora"
     "  |es|Millonésimas de metro cúbico por hora"},
    {1504, "mm³/h",
     "Milli cubic meter per hour"
     "  |de|Tausendstel Kubikmeter pro Stunde"
     "  |fr|Millièmes de mètre cube par heure"
     "  |it|Millesimi di metro cubo all'ora"
     "  |es|Milésimas de metro cúbico por hora"},
    {1505, "km³/h",
     "Kilo cubic meter per hour"
     "  |de|Tausend Kubikmeter pro Stunde"
     "  |fr|Milliers de mètres cubes par heure"
     "  |it|Migliaia di metri cubi all'ora"
     "  |es|Miles de metros cúbicos por hora"},
    {1506, "Mm³/h",
     "Mega cubic meter per hour"
     "  |de|Millionen Kubikmeter pro Stunde"
     "  |fr|Millions de mètres cubes par heure"
     "  |it|Milioni di metri cubi all'ora"
     "  |es|Millones de metros cúbicos por hora"},
    {1507, "µm³/d",
     "Micro cubic meter per day"
     "  |de|Millionstel Kubikmeter pro Tag"
     "  |fr|Millionièmes de mètre cube par jour"
     "  |it|Milionesimi di metro cubo al giorno"
     "  |es|Millonésimas de metro cúbico por día"},
    {1508, "mm³/d",
     "Milli cubic meter per day"
     "  |de|Tausendstel Kubikmeter pro Tag"
     "  |fr|Millièmes de mètre cube par jour"
     "  |it|Millesimi di metro cubo al giorno"
     "  |es|Milésimas de metro cúbico por día"},
    {1509, "km³/d",
     "Kilo cubic meter per day"
     "  |de|Tausend Kubikmeter pro Tag"
     "  |fr|Milliers de mètres cubes par jour"
     "  |it|Migliaia di metri cubi al giorno"
     "  |es|Miles de metros cúbicos por día"},
    {1510, "Mm³/d",
     "Mega cubic meter per day"
     "  |de|Millionen Kubikmeter pro Tag"
     "  |fr|Millions de mètres cubes par jour"
     "  |it|Milioni di metri cubi al giorno"
     "  |es|Millones de metros cúbicos por día"},
    {1511, "cm³/s",
     "Cubic centimeter per second"
     "  |de|Kubikzentimeter pro Sekunde"
     "  |fr|Centimètres cubes par seconde"
     "  |it|Centimetri cubi al secondo"
     "  |es|Centímetros cúbicos por segundo"},
    {1512, "cm³/min",
     "Cubic centimeter per minute"
     "  |de|Kubikzentimeter pro Minute"
     "  |fr|Centimètres cubes par minute"
     "  |it|Centimetri cubi al minuto"
     "  |es|Centímetros cúbicos por minuto"},
    {1513, "cm³/h",
     "Cubic centimeter per hour"
     "  |de|Kubikzentimeter pro Stunde"
     "  |fr|Centimètres cubes par heure"
     "  |it|Centimetri cubi all'ora"
     "  |es|Centímetros cúbicos por hora"},
    {1514, "cm³/d",
     "Cubic centimeter per day"
     "  |de|Kubikzentimeter pro Tag"
     "  |fr|Centimètres cubes par jour"
     "  |it|Centimetri cubi al giorno"
     "  |es|Centímetros cúbicos por día"},
    // Specific energy and kilolitre units
    {1515, "kcal/kg",
     "Kilocalorie per kilogram; specific energy"
     "  |de|Kilokalorien pro Kilogramm; spezifische Energie"
     "  |fr|Kilocalories par kilogramme ; énergie massique"
     "  |it|Chilocalorie per chilogrammo; energia specifica"
     "  |es|Kilocalorías por kilogramo; energía específica"},
    {1516, "Btu/lb",
     "British thermal unit per pound; specific energy"
     "  |de|British thermal units pro Pfund; spezifische Energie"
     "  |fr|British thermal units par livre ; énergie massique"
     "  |it|Unità termiche britanniche per libbra; energia specifica"
     "  |es|Unidades térmicas británicas por libra; energía específica"},
    {1517, "kl",
     "Kiloliter; 1 kl = 1 m³"
     "  |de|Kiloliter; 1 kl = 1 m³"
     "  |fr|Kilolitre ; 1 kl = 1 m³"
     "  |it|Chilolitri; 1 kl = 1 m³"
     "  |es|Kilolitros; 1 kl = 1 m³"},
    {1518, "kl/min",
     "Kiloliter per minute"
     "  |de|Kiloliter pro Minute"
     "  |fr|Kilolitres par minute"
     "  |it|Chilolitri al minuto"
     "  |es|Kilolitros por minuto"},
    {1519, "kl/h",
     "Kiloliter per hour"
     "  |de|Kiloliter pro Stunde"
     "  |fr|Kilolitres par heure"
     "  |it|Chilolitri all'ora"
     "  |es|Kilolitros por hora"},
    {1520, "kl/d",
     "Kiloliter per day"
     "  |de|Kiloliter pro Tag"
     "  |fr|Kilolitres par jour"
     "  |it|Chilolitri al giorno"
     "  |es|Kilolitros por día"},
    // Normal volume flow
    {1522, "Nm³/s"},
    {1523, "Nm³/min"},
    {1524, "Nm³/h"},
    {1525, "Nm³/day"},
    {1532, "Nl/s"},
    {1533, "Nl/min"},
    {1534, "Nl/h"},
    {1535, "Nl/day"},
    // Analysis
    {1551, "S/cm",
     "Siemens per centimeter"
     "  |de|Siemens pro Zentimeter"
     "  |fr|Siemens par centimètre"
     "  |it|Siemens per centimetro"
     "  |es|Siemens por centímetro"},
    {1552, "µS/cm",
     "Microsiemens per centimeter"
     "  |de|Mikrosiemens pro Zentimeter"
     "  |fr|Microsiemens par centimètre"
     "  |it|Microsiemens per centimetro"
     "  |es|Microsiemens por centímetro"},
    {1553, "mS/m",
     "Millisiemens per meter"
     "  |de|Millisiemens pro Meter"
     "  |fr|Millisiemens par mètre"
     "  |it|Millisiemens per metro"
     "  |es|Milisiemens por metro"},
    {1554, "µS/m",
     "Microsiemens per meter"
     "  |de|Mikrosiemens pro Meter"
     "  |fr|Microsiemens par mètre"
     "  |it|Microsiemens per metro"
     "  |es|Microsiemens por metro"},
    {1555, "MOHM*cm",
     "Mega Ohm times centimeter"
     "  |de|Mega Ohm mal Zentimeter"
     "  |fr|Mégaohms par centimètre"
     "  |it|Megaohm per centimetri"},
    {1556, "kOHM*cm",
     "Kilo Ohm times centimeter"
     "  |de|Kilo Ohm mal Zentimeter"
     "  |fr|Kiloohm par centimètre"
     "  |it|Chiloohm per centimetri"},
    {1557, "Gew%",
     "Percent of weight"
     "  |de|Gewichtsprozent"
     "  |fr|Pourcentage de poids"
     "  |it|Peso"},
    {1558, "mg/l",
     "Milligram per liter"
     "  |de|Milligramm pro Liter"
     "  |fr|Milligrammes par litre"
     "  |it|Milligrammi per litro"},
    {1559, "µg/l",
     "Microgram per Liter"
     "  |de|Mikrogramm pro Liter"
     "  |fr|Microgrammes par litre"
     "  |it|Microgrammi per litro"},
    {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione",
     "Percent saturation"
     "  |de|Prozent Sättigung"
     "  |fr|Pourcentage de saturation"
     "  |it|Saturazione in percentuale"},
    {1561, "vpm"},
    {1562, "%vol",
     "Volume percent"
     "  |de|Volumenprozent"
     "  |fr|Pourcentage de volume"
     "  |it|Volume"},
    {1563, "ml/min",
     "Milliliter per minute"
     "  |de|Milliliter pro Minute"
     "  |fr|Millimètres par minute"
     "  |it|Millilitri al minuto"},
    {1564, "mg/dm3",
     "Milligram per cubic decimeter"
     "  |de|Milligramm pro Kubikdezimeter"
     "  |fr|Milligrammes par décimètre cube"
     "  |it|Milligrammi per decimetro cubo"},
    {1565, "mg/l",
     "Milligram per Liter"
     "  |de|Milligramm pro Liter"
     "  |fr|Milligramme par litre"
     "  |it|Milligrammi per litro"},
    {1566, "mg/m³",
     "Milligram per cubic meter"
     "  |de|Milligramm pro Kubikmeter"
     "  |fr|Milligramme par mètre cube"
     "  |it|Milligrammi per metro cubo"},
    // Special codes; 1997 stands after 1999
    {1996, "Not used  |de|Nicht verwendet  |fr|Non utilisé  |it|Non utilizzato  |es|No utilizado"},
    {1998, "Unknown  |de|Unbekannt  |fr|Inconnu  |it|Sconosciuto  |es|Desconocido"},
    {1999, "Special  |de|Sonder  |fr|Spécial  |it|Speciale  |es|Especial"},
    {1997, ""},
    // Further volume flow units
    {32768, "dm³/s"},
    {32769, "dm³/min"},
    {32770, "dm³/h"},
    {32771, "dm³/day"},
    {32772, "ml/s"},
    {32773, "ml/min"},
    {32774, "ml/h"},
    {32775, "ml/day"},
    {32776, "hl/s"},
    {32777, "hl/min"},
    {32778, "hl/h"},
    {32779, "hl/day"},
    {32780, "Ml/s"},
    {32781, "Ml/min"},
    {32782, "Ml/h"},
    {32783, "cc/s"},
    {32784, "cc/min"},
    {32785, "cc/h"},
    {32786, "cc/day"},
    {32787, "af/s"},
    {32788, "af/min"},
    {32789, "af/h"},
    {32790, "af/day"},
    {32791, "ozf/s"},
    {32792, "ozf/min"},
    {32793, "ozf/h"},
    {32794, "ozf/day"},
    {32795, "bbl/s"},
    {32796, "bbl/min"},
    {32797, "bbl/h"},
    {32798, "bbl/day"},
    {32799, "bbl/s"},
    {32800, "bbl/min"},
    {32801, "bbl/h"},
    {32802, "bbl/day"},
    {32803, "bbl/s"},
    {32804, "bbl/min"},
    {32805, "bbl/h"},
    {32806, "bbl/day"},
    {32807, "bbl/s"},
    {32808, "bbl/min"},
    {32809, "bbl/h"},
    {32810, "bbl/day"},
    {32811, "bbl/s"},
    {32812, "bbl/min"},
    {32813, "bbl/h"},
    {32814, "bbl/day"},
    // Standard volume flow
    {33024, "Sm³/s"},
    {33025, "Sm³/m"},
    {33026, "Sm³/h"},
    {33027, "Sm³/d"},
    {33028, "Scf/s"},
    {33029, "Scf/m"},
    {33030, "Scf/h"},
    {33031, "Scf/d"},
    // Further mass flow units
    {33280, "oz/s (US)"},
    {33281, "oz/m (US)"},
    {33282, "oz/h (US)"},
    {33283, "oz/d (US)"},
    {33284, "ton/s"},
    {33285, "ton/m"},
    {33286, "ton/h"},
    {33287, "ton/d"},
    // Density per barrel
    {34311, "lb/US bbl NORM."},
    {34312, "lb/US bbl BEER"},
    {34313, "lb/US bbl PETR."},
    {34314, "lb/US bbl TANK"},
    {34315, "lb/imp.bbl BEER"},
    {34316, "lb/imp.bbl PETR."},
    // Custom units and the closing entry
    {57355, "CUSTOM UNIT/s"},
    {57356, "CUSTOM UNIT/m"},
    {57357, "CUSTOM UNIT/h"},
    {57358, "CUSTOM UNIT/d"},
    {57364, ""},
};
