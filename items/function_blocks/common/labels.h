// Labels every function block gives the same menus and items: the alarm
// overview and summary, the output and input display groups, the output
// value, the output simulation page and the batch and limit tables.
#pragma once

namespace function_block {

inline constexpr const char* kOverviewLabel = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis";
// Also the description of the alarm summary's collection member.
inline constexpr const char* kAlarmSummaryText =
    "Alarm Summary  |de|Summenalarm  |fr|Alarme groupée  |it|Allarme cumulativo  |es|Alarma agrupada";
inline constexpr const char* kOutputLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";
inline constexpr const char* kInputLabel = "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada";
inline constexpr const char* kOutputValueLabel =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
inline constexpr const char* kSimulationOutputLabel =
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)"
    "  |es|Simulación (salida)";
inline constexpr const char* kBatchInformationLabel =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch";
inline constexpr const char* kOutputLimitsLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita"
    "  |es|Límites de salida";

}  // namespace function_block
