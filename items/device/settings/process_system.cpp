// The process and system parameters: the mating pipe diameter in the unit of
// the nominal size, the flow the low-flow cut-off is assigned to (which the
// transducer block's cut-off and the transfer lists also read), the cut-off's
// on and off values, positive zero return and flow damping.
#include "items/rules/conditions.h"
#include "items/rules/flow_unit_tables.h"
#include "items/rules/item_macros.h"
#include "settings_types.h"

namespace {

// The current value of the variable that a collection's member stands for:
// the collection, its member and the value are each asked of a newly fetched
// object service.  Null where the host has no collection, member or value.
const CDDCommonVariant* ReadCollectionMember(RuleContext& rules, DDLong collectionId, const char* memberName) {
    IDDCalculationHost* host = rules.Component().Host();
    CDDDefinition* collectionDefinition = rules.Definition(collectionId);
    if (!host || !collectionDefinition) return nullptr;
    IDDObjectService* service = host->getObjectService();
    CDDCollection* collection =
        service ? rules.Chain().Push(service->getCollection(rules.Context(), collectionDefinition)) : nullptr;
    if (!collection) return nullptr;
    service = host->getObjectService();
    CDDObject* member =
        service ? rules.Chain().Push(service->getCollectionMember(rules.Context(), collection, CStrPP(memberName)))
                : nullptr;
    if (!member) return nullptr;
    service = host->getObjectService();
    return service ? rules.Chain().Push(service->getVariableValue(rules.Context(), member->getDefinition())) : nullptr;
}

// The nominal-size unit, reached as the member SYSUNITNOMINALDIAMETER of the
// menu tree's alias collection.
void MatingPipeUnit(RuleContext& rules, CDDVariable& variable) {
    variable.putConstantUnit("");
    SetUnitOfFirstMatch(variable, ReadCollectionMember(rules, id::patch, "SYSUNITNOMINALDIAMETER"),
                        NominalSizeUnitTable);
}

}  // namespace

namespace rows {

constexpr VariableRow PROCPARAMATINGPIPE = {
    .label = "MATING PIPE DIAM|de|D ANSCHLUSSROHR|fr|DIAM.TUYAUT.|it|CORREZ.DN TUBAZ.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.2f",
             .editFormat = "5.2f",
             .ranges = {{Double(0.0), Double(1e21)}},
             .defaultValue = Double(0.0)},
    .unit = {.rule = MatingPipeUnit},
};

constexpr VariableRow PROCPARAASSIGNLOWFLOW = {
    .label = "ASSIGN LF-CUTOFF|de|ZUORD.SCHLEICHM.|fr|AFFEC.DEBI.FUITE|it|ASS.TAG.BAS.POR.",
    .classes = {DD_CLASS_2},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_ENUMERATED,
             .size = 2,
             .defaultValue = Int(flow_assignment::kVolumeFlow),
             .maxEnumIndex = 0,
             .enumerators = {{flow_assignment::kOff, "OFF  |de|AUS  |fr|ARRET|  it|INATTIVO"},
                             {flow_assignment::kMassFlow, "MASS FLOW  |de|MASSEFLUSS  |fr|DEBIT MASSIQUE|  it|PORTATA MASSICA"},
                             {flow_assignment::kVolumeFlow,
                              "VOLUME FLOW  |de|VOLUMENFLUSS  |fr|DEBIT VOLUMIQUE  |it|PORTATA VOLUMETR"},
                             {flow_assignment::kCorrectedVolumeFlow,
                              "COR. VOLUME FLOW  |de|NORMVOLUMENFLUSS  |fr|DEBIT VOLUME STD  |it|PORTATA VOL.STD."}}},
};

// Named by no menu and no transfer list.
constexpr VariableRow PP_LF_CUTTOFF_ON_VALUE = {
    .label = "PP_ON-VAL.LF-CUTOFF",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::FloatType("%G"),
    .validity = LowFlowCutOffAssignedCondition,
};

constexpr VariableRow PROCPARALOWFLOWCUTHYST = {
    .label = "OFFVAL.LF-CUTOFF|de|AUSPKT SCHLEICHM|fr|VAL.OFF DEBI.FUI|it|VAL.DISEC.T.B.P.",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "4.0f",
             .editFormat = "4.0f",
             .ranges = {{Double(0.0), Double(100.0)}},
             .defaultValue = Double(50.0)},
    .unit = {.constant = "%"},
    .validity = LowFlowCutOffAssignedCondition,
};

constexpr VariableRow SYSPARAPOSITIVEZERORETURN = {
    .label = "POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|RITOR.ZERO POSIT",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = settings::OffOnType(),
};

constexpr VariableRow SYSPARAFLOWDAMPING = {
    .label = "FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|FLOW DAMPING|it|SMORZAM. PORTATA",
    .classes = {DD_CLASS_CONTAINED},
    .handling = WritableIf(WriteAccessCondition),
    .type = {.code = DD_TYPE_FLOAT,
             .displayFormat = "5.0f",
             .editFormat = "5.0f",
             .ranges = {{Double(0.0), Double(100.0)}},
             .defaultValue = Double(1.0)},
    .unit = {.constant = "s"},
};

}  // namespace rows

DD_VARIABLE_FROM_ROW(PROCPARAMATINGPIPE)
DD_VARIABLE_FROM_ROW(PROCPARAASSIGNLOWFLOW)
DD_VARIABLE_FROM_ROW(PP_LF_CUTTOFF_ON_VALUE)
DD_VARIABLE_FROM_ROW(PROCPARALOWFLOWCUTHYST)
DD_VARIABLE_FROM_ROW(SYSPARAPOSITIVEZERORETURN)
DD_VARIABLE_FROM_ROW(SYSPARAFLOWDAMPING)
