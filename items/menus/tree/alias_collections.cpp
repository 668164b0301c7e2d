// The alias collections: variables of other blocks under a second name, with
// a description and help of the member's own, under which menus list them.
// Data only; every request builds the whole member set anew.
#include "items/rules/block_parameter_texts.h"
#include "items/rules/item_macros.h"

namespace rows {

// Both collections carry this label, so editing it changes the label of `patch` and of `pc`
// together.
constexpr const char* kEliminatesRedundancies = "Eliminates Redundancies";

// Each member lists, in order, its member name, the item it aliases, its label and its help. Menu
// entries reach a member only through `Patch`/`PatchRO`, which pass this name string, so renaming
// a member means editing every matching call, for example "MEASVARVOLFLOW" in the display and
// measurement menus or "WRITE_LOCKING" in the communication menus. A member name need not match
// its item's id: "MEASVARVOLFLOW" and "MEASVARVOLFLOW_lc" both alias `trans1_volume_flow_value_vn`
// under different texts. The TOT_1_ members point at func5 items and the TOT_2_ members at func6
// items.
constexpr CollectionRow patch = {
    .label = kEliminatesRedundancies,
    .members = {
        {"MEASVARFLOW", id::func1_AI_out_value,
         "FLOW AI  |de|DURCHFLUSS AI|fr|DEBIT AI|it|PORTATA AI",
         "FLOW|de|DURCHFLUSS|fr|DEBIT|it|PORTATA"},
        {"MEASVARFREQ", id::trans1_vortex_frequency_value,
         "VORTEX FREQUENCY  |de|VORTEX FREQUENZ|fr|FREQUENCE VORTEX|it|FREQUENZA VORTIC",
         "VORTEX FREQUENCY|de|VORTEX FREQUENZ|fr|FREQUENCE VORTEX|it|FREQUENZA VORTIC"},
        {"MEASVARMASSFLOW", id::trans1_mass_flow_value_vn,
         "CALC. MASS FLOW  |de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC.",
         "CALC. MASS FLOW|de|BERECHN.MASSEFL.|fr|DEBIT MASS.CALC.|it|PORT.MASS. CALC."},
        {"MEASVARVOLFLOW", id::trans1_volume_flow_value_vn,
         "VOLUME FLOW  |de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR",
         "VOLUME FLOW|de|VOLUMENFLUSS|fr|DEBIT VOLUMIQUE|it|PORTATA VOLUMETR"},
        {"MEASVARVOLFLOW_lc", id::trans1_volume_flow_value_vn,
         "Volume Flow  |de|Volumenfluss  |fr|Debit Volumique  |it|Portata Volumetr",
         "Volume Flow  |de|Volumenfluss  |fr|Debit Volumique  |it|Portata Volumetr"},
        {"PB_IDENT_NUMBER_SELECTOR", id::phys_ident_number,
         "PROFIBUS IDENT NUMBER"
         "  |fr|NUMÉRO D'INDENTIFICATION PROFIBUS"
         "|it|NUMERO DI IDENTIFICAZIONE PROFIBUS",
         "PROFIBUS IDENT NUMBER"
         "|fr|NUMÉRO D'INDENTIFICATION PROFIBUS"
         "|it|NUMERO DI IDENTIFICAZIONE PROFIBUS"},
        {"PROCPARALOWFLOWCUTONVAL", id::trans1_low_flow_cutoff_vn,
         "ON-VAL.LF-CUTOFF  |de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.PORT",
         "ON-VAL.LF-CUTOFF|de|EINPKT SCHLEICHM|fr|VAL.ON.DEBI.FUIT|it|VAL.ECC.T.B.PORT"},
        {"SENSVORTEXPARACOMPENSATEDCALF", id::trans1_calibration_factor_vn,
         "K-FACTOR COMPENS  |de|K-FAKTOR KOMPENS|fr|FACTEUR K COMP.|it|K-FACTOR COMP.",
         "Gain compensation value for the flow sensor, so that flow indication   is accurate as specified by the manufacturer."
         "  |de|Kompensationsfaktor für Durchflußsensorverstärkung, um die vom Hersteller   angegeben Durchflußanzeige einzustellen."
         "  |fr|Facteur de compensation pour amplification du capteur de débit pour   régler l'indication de débit spécifiée par le constructeur."
         "  |it|Fattore di compensazione per rinforzo trasduttore di portata, per   impostare l'indicazione di portata dichiarata dal produttore."
         "  |es|Factor de compensación para la amplificación del sensor de caudal   a fin de graduar la indicación de caudal especificada por el fabricante."},
        {"SENSVORTEXPARANOMINALDIAMETER", id::trans1_nominal_size,
         "NOMINAL DIAMETER  |de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN.",
         "NOMINAL DIAMETER|de|NENNWEITE|fr|DIAMETRE NOMINAL|it|DIAMETRO NOMIN."},
        {"SYSUNITMASSFLOW", id::trans1_mass_flow_units_vn,
         "UNIT MASS FLOW"
         "  |de|EINHEIT MASSEFLUSS"
         "|fr|UNITE DEBIT MASS. CALC."
         "|it|UNITA' PORTATA MASS.CALC.",
         "UNIT FLOW|de|EINHEIT DURCHFL.|fr|UNITE DEBIT|it|UNITA' PORTATA"},
        {"SYSUNITNOMINALDIAMETER", id::trans1_nominal_size_units,
         "UNIT LENGTH  |de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA'LUNGHEZZA",
         "UNIT LENGTH|de|EINHEIT LÄNGE|fr|UNITE LONGUEUR|it|UNITA'LUNGHEZZA"},
        {"SYSUNITVOLFLOW", id::trans1_volume_flow_units_vn,
         "UNIT VOLUME FLOW"
         "  |de|EINHEIT VOLUMENFLUSS"
         "|fr|UNITE DEBIT VOLUMIQUE"
         "|it|UNITA' PORTATA VOLUMETR",
         "UNIT FLOW|de|EINHEIT DURCHFL.|fr|UNITE DEBIT|it|UNITA' PORTATA"},
        {"TOT_1_ASSIGN", id::func5_TOT_channel,
         "ASSIGN TOTALIZER  |de|ZUORDNUNG SUMMENZÄHLER",
         "ASSIGN TOTALIZER|de|ZUORDNUNG SUMMENZÄHLER"},
        {"TOT_1_FAILSAFEMODE", id::func5_TOT_fail_tot,
         "FAILSAFE MODE  |de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA",
         "FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA"},
        {"TOT_1_SUM", id::func5_TOT_total_value,
         "SUM TOTALIZER 1  |de|SUMME SUMMENZÄHL 1|fr|SOMME 1|it|SOMMA 1",
         "SUM|de|SUMME|fr|SOMME|it|SOMMA"},
        {"TOT_1_UNIT", id::func5_TOT_unit_tot,
         "UNIT TOTALIZER  |de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA' TOTALIZZ.",
         "UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA' TOTALIZZ."},
        {"TOT_1_SET", id::func5_TOT_set_tot,
         "SET TOTALIZER",
         ""},
        {"TOT_1_PRESET", id::func5_TOT_preset_tot,
         "PRESET TOTALIZER",
         ""},
        {"TOT_1_MODE", id::func5_TOT_mode_tot,
         "TOTALIZER MODE  |de|ZÄHLERMODUS",
         ""},
        {"TOT_2_ASSIGN", id::func6_TOT_channel,
         "ASSIGN TOTALIZER  |de|ZUORDNUNG SUMMENZÄHLER",
         "ASSIGN TOTALIZER|de|ZUORDNUNG SUMMENZÄHLER"},
        {"TOT_2_FAILSAFEMODE", id::func6_TOT_fail_tot,
         "FAILSAFE MODE  |de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA",
         "FAILSAFE MODE|de|FEHLERVERHALTEN|fr|MODE DEFAUT|it|MODO SICUREZZA"},
        {"TOT_2_SUM", id::func6_TOT_total_value,
         "SUM TOTALIZER 2  |de|SUMME SUMMENZÄHL 2|fr|SOMME 2|it|SOMMA 2",
         "SUM|de|SUMME|fr|SOMME|it|SOMMA"},
        {"TOT_2_UNIT", id::func6_TOT_unit_tot,
         "UNIT TOTALIZER  |de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA' TOTALIZZ.",
         "UNIT TOTALIZER|de|EINH.SUMMENZÄHL.|fr|UNITE.TOTALISAT.|it|UNITA' TOTALIZZ."},
        {"TOT_2_SET", id::func6_TOT_set_tot,
         "SET TOTALIZER",
         ""},
        {"TOT_2_PRESET", id::func6_TOT_preset_tot,
         "PRESET TOTALIZER",
         ""},
        {"TOT_2_MODE", id::func6_TOT_mode_tot,
         "TOTALIZER MODE  |de|ZÄHLERMODUS",
         ""},
        {"trans1_density_units", id::SYSUNITDENSITY,
         "Unit (Density)"
         "  |de|Einheit (Dichte)"
         "  |fr|Unité (densité)"
         "  |it|Unità (Densità)"
         "  |es|Unidad (densidad)",
         "Selected engineering unit for density."
         "  |de|Auswahl der physikalischen Einheit der Dichte."
         "  |fr|Sélection de l'unité physique de la densité."
         "  |it|Selezione dell'unità fisica della densità."
         "  |es|Unidad física seleccionada para la densidad. "},
        {"trans1_temperature_unit", id::SYSUNITTEMPERATURE,
         "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad",
         kEngineeringUnitHelp},
        {"WRITE_LOCKING", id::phys_write_locking,
         "WRITE LOCKING"
         "  |de|SCHREIBVERRIEGELUNG"
         "|fr|VERROUILLAGE DE SÉCURITÉ"
         "|it|CHIUSURA DI SICUREZZA",
         "WRITE LOCKING"
         "|de|SCHREIBVERRIEGELUNG"
         "|fr|VERROUILLAGE DE SÉCURITÉ"
         "|it|CHIUSURA DI SICUREZZA"},
    },
};

// These two members use the same name as the item they alias, and they are reached through `Pc`
// rather than `Patch`. The supervision menu lists `SUPERVISIONPRESENTSYSCONDSTRING` and
// `SUPERVISIONOPERATIONHOURS` directly with `RO`, so it does not go through these members and
// ignores their labels. In each text, a segment after a `|de|`, `|fr|` or `|it|` tag is that
// language's version, and the untagged segment at the front is the default.
constexpr CollectionRow pc = {
    .label = kEliminatesRedundancies,
    .members = {
        {"SUPERVISIONOPERATIONHOURS", id::SUPERVISIONOPERATIONHOURS,
         "Operation Hours|de|Betriebsstunden|fr|Temps De Foncti.|it|Ore Di Lavoro",
         "Operation Hours|de|Betriebsstunden|fr|Temps De Foncti.|it|Ore Di Lavoro"},
        {"SUPERVISIONPRESENTSYSCONDSTRING", id::SUPERVISIONPRESENTSYSCONDSTRING,
         "Actual Sys.Cond|de|Akt.Syst.Zustand|fr|Condit.Sys.Actu.|it|Cond.Att.Sistema",
         "Actual Sys.Cond|de|Akt.Syst.Zustand|fr|Condit.Sys.Actu.|it|Cond.Att.Sistema"},
    },
};

}  // namespace rows

// `Patch` and `Pc` write the ids `id::patch` and `id::pc` into their entries, and these two rows
// carry the same names. A member named in a menu must therefore exist in the row registered under
// that name.
DD_COLLECTION_FROM_ROW(patch)
DD_COLLECTION_FROM_ROW(pc)
