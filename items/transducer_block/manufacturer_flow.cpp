// The manufacturer's flow parameters of the transducer block: the display
// menus, the status placeholder, calibration factor, low-flow cut-off,
// nominal size with its unit and the method that follows that unit, and the
// volume flow and mass flow with their unit selectors and limits.  Units
// follow the selectors the host currently holds.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"
#include "items/rules/method_patterns.h"

namespace rows {

// Top display page. Its first entry opens the Val_pv_display sub-menu, and the actual mode and the
// vortex frequency follow it. Entries are referred to by id and not by the row object itself.
constexpr MenuRow Page_display_trans1 = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Measured Value"
             "  |de|Messwert"
             "  |fr|Valeur de mesure"
             "   |it|Valore di misura"
             "  |es|Valor medido",
    .entries = {{id::Val_pv_display}, {id::trans1_actual_mode}, {id::trans1_vortex_frequency}},
};

// Sub-menu that holds only the volume flow value. Because it is the first entry of
// Page_display_trans1, the flow value sits one level below the top display page.
constexpr MenuRow Val_pv_display = {
    .access = DD_ACCESS_OFFLINE,
    .label = "Measured Value"
             "  |de|Meßwert"
             "  |fr|Valeur de mesure"
             "  |it|Valore di misura"
             "  |es|Valor medido",
    .entries = {{id::trans1_volume_flow_value}},
};

// Takes the status byte that follows a float value in a read command.
constexpr VariableRow DynDummyInt1 = {
    .label = "Dynamic Dummy Integer(1)",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadWrite,
    .type = {.code = DD_TYPE_INTEGER, .size = 1, .displayFormat = "%d", .editFormat = "%d"},
};

// Read-only for the host, so the factor can be shown but not edited through this row. Values are
// bounded to 0 to 1000 and default to 1.0. The unit is a fixed text, not one taken from a selector
// like the flow values below.
constexpr VariableRow trans1_calibration_factor_vn = {
    .label = "Gain Compensation Factor"
             "  |de|Kompensationsfaktor"
             "  |fr|Facteur de compensation"
             "  |it|Fattore di compensazione"
             "  |es|Factor de compensación",
    .help = "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the manufacturer."
            "  |de|Kompensationsfaktor für Durchflußsensorverstärkung, um die vom Hersteller   angegeben Durchflußanzeige einzustellen."
            "  |fr|Facteur de compensation pour amplification du capteur de débit pour   régler l'indication de débit spécifiée par le constructeur."
            "  |it|Fattore di compensazione per rinforzo trasduttore di portata, per   impostare l'indicazione di portata dichiarata dal produttore."
            "  |es|Factor de compensación para la amplificación del sensor de caudal   a fin de graduar la indicación de caudal especificada por el fabricante.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "7.6f",
             .editFormat = "7.6f",
             .ranges = {{Double(0.0), Double(1000.0)}},
             .defaultValue = Double(1.0)},
    .unit = {.constant = "P/L"},
};

// Editable only while WriteAccessCondition holds, and valid only while
// LowFlowCutOffAssignedCondition holds. The unit is not tied to one selector:
// FlowAssignmentUnitRule derives it from what PROCPARAASSIGNLOWFLOW currently holds, so the same
// number can show with a different unit after that assignment changes. The range is 0 to 10000 and
// the default is 0.
constexpr VariableRow trans1_low_flow_cutoff_vn = {
    .label = "Low Flow Cut Off"
             "  |de|Einpkt. Schleichm."
             "  |it|Soppressione delle quantità diffuse"
             "  |es|Supresión de flujo lento",
    .help = "Low flow threshold value underneath which the transmitter indicates   zero flow."
            "  |de|Untere Durchflußschaltschwelle, unterhalb der der Meßumformer keinen   Durchfluß anzeigt."
            "  |fr|Limite inférieure de commutation de débit sous laquelle le transmetteur   affiche un débit nul."
            "  |it|Limite di attivazione inferiore di portata al di sotto del quale   non viene mostrata alcuna portata."
            "  |es|Umbral del caudal lento por debajo del cual el transductor de medida   indica caudal cero. ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "%G",
             .editFormat = "%G",
             .ranges = {{Double(0.0), Int(10000)}},
             .defaultValue = Double(0.0)},
    .unit = {.rule = FlowAssignmentUnitRule<id::PROCPARAASSIGNLOWFLOW>},
    .validity = LowFlowCutOffAssignedCondition,
};

// Read-only float with default 25.0 and no range. It has no unit rule of its own; the matching
// unit selector is the separate row trans1_nominal_size_units.
constexpr VariableRow trans1_nominal_size = {
    .label = "Normal Size"
             "  |de|Nenndurchmesser"
             "  |fr|Diamètre nominal"
             "   |it|Diametro nominale"
             "  |es|Diámetro nominal",
    .help = "Ideal size of the measuring pipe, or process pipe size for insertion   type flow transmitter."
            "  |de|Ideale Größe des Meßrohrs, oder Größe des Prozessrohrs für Einsteckdurchflußmeßumformer."
            "  |fr|Taille idéale du tuyau de mesure, ou taille du tuyau de processus   pour le transmetteur de débit insérable."
            "  |it|Grandezza ideale del tubo di misurazione oppure grandezza del tubo   di processo per trasduttori di misura portata a innesto."
            "  |es|Diámetro nominal: tamaño ideal del tubo medidor o tamaño del tubo   de proceso para el transductor enchufable de medida ",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(25.0)},
};

// Two-byte enumeration whose choices come from NominalSizeUnitTable. The default 1013 equals the
// nominalSize of the first kLengthUnits row. After each edit, the post-edit list runs
// Method_Synchronize_unit_lenghts, which writes the paired flow-speed and cable-length units.
// Changing this one selector therefore also changes those two other selectors.
constexpr VariableRow trans1_nominal_size_units = {
    .label = "Normal Size Unit"
             "  |de|Einheit Nenndurchmesser"
             "  |fr|Unité Diamètre nominal"
             "  |it|Unità Diametro nominale"
             "  |es|Unidad Diámetro nominal",
    .help = "Unit for the ideal size of the measuring pipe, or process pipe size   for insertion type flow transmitter."
            "  |de|Die Einheit für die ideale Größe des Meßrohrs, oder Größe des Prozessrohrs   für Einsteckdurchflußmeßumformer."
            "  |fr|Unité pour la taille idéale du tuyau de mesure, ou taille du tuyau   de processus pour le transmetteur de débit insérable."
            "  |it|Grandezza ideale del tubo di misurazione oppure grandezza del tubo   di processo per trasduttori di misura portata a innesto."
            "  |es|Unidad-Diámetro nominal: tamaño ideal del tubo medidor o tamaño del   tubo de proceso para el transductor de medida enchufable",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1013),
             .maxEnumIndex = 0,
             .unitEnumerators = NominalSizeUnitTable},
    .postEdit = {.present = true, .methods = {id::Method_Synchronize_unit_lenghts}},
};

// Only the method's attributes are declared here: offline access, the CONTAINED class and its name
// as label. What it does is given by MethodBody_Method_Synchronize_unit_lenghts at the end of the
// file.
constexpr MethodRow Method_Synchronize_unit_lenghts = {
    .access = DD_ACCESS_OFFLINE,
    .classes = {DD_CLASS_CONTAINED},
    .label = "Method_Synchronize_unit_lenghts",
};

// ---------------------------------------------------------------- volume flow

constexpr auto VolumeFlowUnit = UnitChain<id::trans1_volume_flow_units_vn, VolumeFlowUnitTable>;

// This label and the help below are shared by the volume-flow and mass-flow lower limits. A change
// in wording therefore appears on both rows.
constexpr const char* kLowerValueLabel = "Lower Value Min"
                                         "  |de|Anfangswert Min"
                                         "  |fr|Valeur initiale min."
                                         "  |it|Valore iniziale min"
                                         "  |es|Valor inicial mín. ";
constexpr const char* kLowerValueHelp = "Defines the minimum usable value for the measuring range (sensor)."
                                        "  |de|Bestimmt den min. nutzbaren Wert für den Meßbereich (Sensor)."
                                        "  |fr|Définit la valeur min. utilisable pour l'étendue de mesure (capteur)."
                                        "  |it|Determina il valore minimo utilizzabile per il campo di misura (trasduttore)."
                                        "  |es|Define el valor mínimo utilizable para el rango de medida (sensor)";
// The upper label and help are shared the same way, by both flow upper limits.
constexpr const char* kUpperValueLabel = "Upper Value Max"
                                         "  |de|Endwert Max"
                                         "  |fr|Valeur finale max."
                                         "  |it|Valore finale max"
                                         "  |es|Valor final máx";
constexpr const char* kUpperValueHelp = "Defines the maximum usable value for the measuring range (sensor)."
                                        "  |de|Bestimmt den max. nutzbaren Wert für den Meßbereich (Sensor)."
                                        "  |fr|Définit la valeur max. utilisable pour l'étendue de mesure (capteur)."
                                        "  |it|Determina il valore massimo utilizzabile per il campo di misura.   (trasduttore)."
                                        "  |es|Determina el máximo valor utilizable para el rango de medida (sensor).";

// Dynamic, read-only reading whose default and initial value are both 0. Its unit comes through
// VolumeFlowUnit, the same chain both volume limits use, so the reading and its limits show the
// unit held by trans1_volume_flow_units_vn.
constexpr VariableRow trans1_volume_flow_value_vn = {
    .label = "VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
    .help = "The measured, corrected and trimmed value at the transmitter output.   The measured value is processed further in the function block."
            "  |de|Der gemessene, korrigierte und abgeglichene Wert am Ausgang des Meßumformers.   Der Meßwert wird im Funktionsblock weiterverarbeitet."
            "  |fr|La valeur mesurée, corrigée et compensée à la sortie du transmetteur.   La valeur de mesure est traitée dans le bloc fonctionnel."
            "  |it|Valore di misura, corretto e adeguato all'uscita del trasduttore.   Il valore di misura viene elaborato ulteriormente nel blocco funzionale."
            "  |es|El valor medido, corregido y calibrado a la salida del transductor   de medida. El valor medido se continúa procesando en el bloque de función.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.2f",
             .editFormat = "5.2f",
             .defaultValue = Double(0.0),
             .initialValue = Double(0.0)},
    .unit = {.rule = VolumeFlowUnit},
};

// The selector that VolumeFlowUnit reads. It is writable under WriteAccessCondition, takes its
// choices from VolumeFlowUnitTable and defaults to 1349. Unlike the nominal-size selector, it has
// no post-edit method, so an edit here triggers no further writes from this row.
constexpr VariableRow trans1_volume_flow_units_vn = {
    .label = "Unit (Volume)|de|Einheit (Volumen)",
    .help = kEngineeringUnitHelp,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1349),
             .maxEnumIndex = 0,
             .unitEnumerators = VolumeFlowUnitTable},
};

// Lower limit with default 0. It carries DD_CLASS_11 besides CONTAINED, which the mass-flow limits
// do not.
constexpr VariableRow trans1_volume_flow_lower_limit_vn = {
    .label = kLowerValueLabel,
    .help = kLowerValueHelp,
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
    .unit = {.rule = VolumeFlowUnit},
};

// The upper limit defaults to 3.40282e38, about the largest finite single-precision float. The
// default upper bound is therefore as high as a float value can go.
constexpr VariableRow trans1_volume_flow_upper_limit_vn = {
    .label = kUpperValueLabel,
    .help = kUpperValueHelp,
    .classes = {DD_CLASS_11, DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(3.40282e38)},
    .unit = {.rule = VolumeFlowUnit},
};

// ---------------------------------------------------------------- mass flow

constexpr auto MassFlowUnit = UnitChain<id::trans1_mass_flow_units_vn, MassFlowUnitTable>;

// Dynamic, read-only mass-flow reading with default 0 and, unlike the volume reading, no initial
// value. Its unit comes through MassFlowUnit, which both mass limits share.
constexpr VariableRow trans1_mass_flow_value_vn = {
    .label = "Mass Flow"
             "  |de|Massedurchfluß"
             "  |fr|Débit massique"
             "  |it|Portata massica"
             "  |es|Caudal másico",
    .help = "Measuring value, rate of the measured mass flow."
            "  |de|Rate des gemessenen Massedurchflusses."
            "  |fr|Rapidité du débit massique mesuré."
            "  |it|Portata massica misurata."
            "  |es|Velocidad del caudal másico medido.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "5.2f", .editFormat = "5.2f", .defaultValue = Double(0.0)},
    .unit = {.rule = MassFlowUnit},
};

// The selector behind MassFlowUnit. It has its own help text instead of kEngineeringUnitHelp,
// takes its choices from MassFlowUnitTable and defaults to 1322.
constexpr VariableRow trans1_mass_flow_units_vn = {
    .label = "Unit (Mass)|de|Einheit (Masse)",
    .help = "Selected engineering unit for the flowrate."
            "  |de|Auswahl der Einheit für den Durchfluß."
            "  |fr|Sélection de l'unité de débit"
            "  |it|Selezione dell'unità per la portata."
            "  |es|Unidad física seleccionada para la velocidad de caudal.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(1322),
             .maxEnumIndex = 0,
             .unitEnumerators = MassFlowUnitTable},
};

// Same settings as the volume-flow lower limit, except for the class list, which has no
// DD_CLASS_11.
constexpr VariableRow trans1_mass_flow_lo_limit = {
    .label = kLowerValueLabel,
    .help = kLowerValueHelp,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(0.0)},
    .unit = {.rule = MassFlowUnit},
};

// Like the volume-flow upper limit, it starts at about the largest finite float, and it also lacks
// DD_CLASS_11.
constexpr VariableRow trans1_mass_flow_hi_limit = {
    .label = kUpperValueLabel,
    .help = kUpperValueHelp,
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT, .displayFormat = "%G", .editFormat = "%G", .defaultValue = Double(3.40282e38)},
    .unit = {.rule = MassFlowUnit},
};

}  // namespace rows

// Menus and the method are registered one at a time. Variables go through the
// MANUFACTURER_FLOW_VARIABLES list below, so a new variable row also needs an entry in that list.
DD_MENU_FROM_ROW(Page_display_trans1)
DD_MENU_FROM_ROW(Val_pv_display)
DD_METHOD_FROM_ROW(Method_Synchronize_unit_lenghts)

#define MANUFACTURER_FLOW_VARIABLES(X) \
    X(DynDummyInt1) \
    X(trans1_calibration_factor_vn) \
    X(trans1_low_flow_cutoff_vn) \
    X(trans1_nominal_size) \
    X(trans1_nominal_size_units) \
    X(trans1_volume_flow_value_vn) \
    X(trans1_volume_flow_units_vn) \
    X(trans1_volume_flow_lower_limit_vn) \
    X(trans1_volume_flow_upper_limit_vn) \
    X(trans1_mass_flow_value_vn) \
    X(trans1_mass_flow_units_vn) \
    X(trans1_mass_flow_lo_limit) \
    X(trans1_mass_flow_hi_limit)

MANUFACTURER_FLOW_VARIABLES(DD_VARIABLE_FROM_ROW)

namespace {

// The flow-speed and cable-length units that go with a nominal-size unit.
struct LengthUnits {
    // The value of trans1_nominal_size_units that selects this row.
    int nominalSize;
    // The value written to SYSUNITFLOWSPEED when this row matches.
    int flowSpeed;
    // The value written to UNIT_LENGHT_CABLE_Local when this row matches.
    int cableLength;
};

// The two nominalSize values are distinct, so at most one row can match. A nominal-size unit
// missing from this table gets no synchronisation.
constexpr LengthUnits kLengthUnits[] = {
    {1013, 1061, 1010},  // mm: m/s and m
    {1019, 1067, 1018},  // inch: ft/s and ft
};

// Callback run by UnitSyncMethod. It reads the selected nominal-size unit and writes the paired
// units. For example, 1019 matches the second row and writes 1067 and 1018. A value found in no
// row leaves both target selectors unchanged and reports nothing.
void SynchronizeLengthUnits(MethodRun& run) {
    const int nominalSizeUnit = GetIntValue(run, id::trans1_nominal_size_units);
    for (const LengthUnits& units : kLengthUnits) {
        // The loop does not break after a match. It writes only once because the nominalSize
        // values in kLengthUnits are distinct.
        if (nominalSizeUnit != units.nominalSize) continue;
        // Both writes go through the same run that the nominal-size unit was read from.
        PutIntValue(run, id::SYSUNITFLOWSPEED, units.flowSpeed);
        PutIntValue(run, id::UNIT_LENGHT_CABLE_Local, units.cableLength);
    }
}

}  // namespace

// The method body for Method_Synchronize_unit_lenghts. It passes its arguments to UnitSyncMethod,
// with SynchronizeLengthUnits as the step that does the unit work, and returns UnitSyncMethod's
// result unchanged.
int CDDAttributeCalculation::MethodBody_Method_Synchronize_unit_lenghts(int context, CDDMethod* method, int parameter,
                                                                        bool abortFlag, IDDCalculationHost* host) {
    return UnitSyncMethod(*this, context, method, parameter, abortFlag, host, SynchronizeLengthUnits);
}
