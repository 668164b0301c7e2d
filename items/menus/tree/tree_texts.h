// Labels that several items of the menu tree carry, kept once.
#pragma once

namespace rows {

// Namespace-scope constexpr variables have internal linkage, so each file that includes this
// header gets its own copy. Editing a text changes every item that uses it, such as the title
// variables.
constexpr const char* kSensorDataLabel = "SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE";
constexpr const char* kAccessCodeLabel = "ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";
constexpr const char* kPrivateCodeLabel = "DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO";
constexpr const char* kIdentNumberLabel = "IDENT. NUMBER|de|IDENT. NUMMER";
// Both service-analysis labels repeat one English text under all four language tags.
constexpr const char* kServiceAnalysis1Label =
    "|en|SERV.&ANALYSIS 1|de|SERV.&ANALYSIS 1|fr|SERV.&ANALYSIS 1|it|SERV.&ANALYSIS 1";
constexpr const char* kServiceAnalysis2Label =
    "|en|SERV.&ANALYSIS 2|de|SERV.&ANALYSIS 2|fr|SERV.&ANALYSIS 2|it|SERV.&ANALYSIS 2";

}  // namespace rows
