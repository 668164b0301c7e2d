// The corrected volume flow and its unit selector, valid at every access
// state.  The selector's enumerators are shorter than the flow's unit texts
// for four codes; the shared table keeps both.
#include "items/physical_block/identity/identity_types.h"
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"

namespace {

using identity::FloatType;
using identity::UnitSelectorType;

constexpr int kNormalCubicMetrePerHour = 1524;

}  // namespace

namespace rows {

constexpr VariableRow STDVOLFLOW = {
    .label = "COR. VOLUME FLOW|de|NORMVOLUMENFLUSS|fr|DEBIT VOLUME STD|it|PORTATA VOL.STD.",
    .classes = {DD_CLASS_DYNAMIC, DD_CLASS_2},
    .handling = kReadOnly,
    .type = FloatType("5.2f"),
    .unit = {.rule = UnitChain<id::SYSUNITSTDVOLFLOW, CorrectedVolumeFlowUnitTable>},
};

constexpr VariableRow SYSUNITSTDVOLFLOW = {
    .label = "UNIT COR.VOLUME FLOW|de|EINHEIT NORMVOLUMENFLUSS|fr|UNITE DEBIT VOLUME STD|it|UNITA' PORTATA VOL.STD.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = UnitSelectorType(CorrectedVolumeFlowUnitTable, kNormalCubicMetrePerHour),
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(STDVOLFLOW)
DD_VARIABLE_FROM_ROW(SYSUNITSTDVOLFLOW)
