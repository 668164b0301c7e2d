// The five diagnosis status values the device reports: read only, valid only
// at service access.  The lists are in the device's order, not by value.
#include "items/rules/conditions.h"
#include "items/rules/item_macros.h"

namespace {

constexpr int kGood = 62400;

// Shared by the fluid and the electronics temperature.
constexpr EnumeratorRow kTemperatureStatuses[] = {
    {kGood, "Good"},
    {62402, "Bad"},
    {61999, "Low Warn"},
    {62000, "High Warn"},
    {61998, "Low Limit"},
    {62001, "Hig hLimit"},
};

constexpr EnumeratorRow kReynoldsStatuses[] = {{kGood, "Good"}, {62402, "Bad"}, {61998, "Low Limit"}};

constexpr EnumeratorRow kVelocityStatuses[] = {{kGood, "Good"}, {62402, "Bad"}, {62001, "High Limit"}};

// Each message code is 60416 plus the number in its text.
constexpr EnumeratorRow kSensorStatuses[] = {
    {kGood, "Good"},
    {60732, "#316 (No T-Sensor)"},
    {60795, "#379 (Resonance)"},
    {60810, "#394 (DSC Sensor Defect)"},
    {60811, "#395 (DSC Sensor Limit)"},
};

// Every status starts out Good.
constexpr TypeRow StatusType(std::span<const EnumeratorRow> statuses) {
    return {.code = DD_TYPE_ENUMERATED, .size = 2, .defaultValue = Int(kGood), .maxEnumIndex = 0,
            .sharedEnumerators = statuses};
}

}  // namespace

namespace rows {

constexpr VariableRow PB_MAINTVORTEX_FLUIDTEMP_STATUS = {
    .label = "T FLUID STATUS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = StatusType(kTemperatureStatuses),
    .validity = ServiceAccessCondition,
};

constexpr VariableRow PB_MAINTVORTEX_ELECTRTEMP_STATUS = {
    .label = "TEMPERATURE ELECTR. STATUS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = StatusType(kTemperatureStatuses),
    .validity = ServiceAccessCondition,
};

constexpr VariableRow PB_MAINTVORTEX_REYNOLDS_STATUS = {
    .label = "|en|REYNOLDS-NO. STATUS|de|REYNOLDS-ZAHL STATUS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = StatusType(kReynoldsStatuses),
    .validity = ServiceAccessCondition,
};

constexpr VariableRow PB_MAINTVORTEX_VELOCITY_STATUS = {
    .label = "|en|VELOCITY STATUS|de|GESCHWINDIGKEIT STATUS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = StatusType(kVelocityStatuses),
    .validity = ServiceAccessCondition,
};

constexpr VariableRow PB_MAINTVORTEX_SENSOR_STATUS = {
    .label = "|en|SENSOR DIAGN. STATUS|de|SENSORDIAGNOSE STATUS",
    .classes = {DD_CLASS_CONTAINED},
    .handling = kReadOnly,
    .type = StatusType(kSensorStatuses),
    .validity = ServiceAccessCondition,
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_FLUIDTEMP_STATUS)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_ELECTRTEMP_STATUS)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_REYNOLDS_STATUS)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_VELOCITY_STATUS)
DD_VARIABLE_FROM_ROW(PB_MAINTVORTEX_SENSOR_STATUS)
