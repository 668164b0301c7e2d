/*
 * Builds a status-quality variable whose offer depends on its block's target mode, from a
 * ModeQualityRow. ApplyModeQuality returns any object that is not a CDDVariable unchanged. For a
 * variable it sets the texts, marks it dynamic output, picks the manual or full quality list by
 * the row's manual-mode condition, sets a post-edit list only when one is made, applies the write
 * condition and marks the attributes available.
 */
#include "mode_quality.h"

#include "items/rules/status_enumerations.h"

namespace {

TypeRow QualityType(int defaultQuality, bool manualMode) {
    // The quality is a one-byte enumeration whose list is shared; the manual flag only chooses
    // which shared list is used.
    TypeRow type{.code = DD_TYPE_ENUMERATED, .size = 1, .defaultValue = Int(defaultQuality), .maxEnumIndex = 0};
    if (manualMode) {
        type.sharedEnumerators = ManualQualityEnumeration;
    } else {
        type.sharedEnumerators = QualityEnumeration;
    }
    return type;
}

}  // namespace

CDDObject* ApplyModeQuality(CDDAttributeCalculation& component, int context, CDDObject* object,
                            const ModeQualityRow& row) {
    auto* variable = dynamic_cast<CDDVariable*>(object);
    if (!variable) return object;
    CTempObjectChain chain;
    RuleContext rules(component, context, chain);
    SetText(&CDDVariable::putLabel, *variable, row.label);
    SetText(&CDDVariable::putHelp, *variable, row.help);
    ApplyVariableClasses(component, *variable, {DD_CLASS_DYNAMIC, DD_CLASS_OUTPUT});
    ApplyType(rules, *variable, QualityType(row.defaultQuality, row.manualMode(rules)));
    // The variable's post-edit actions are set only when MakeActionList returns a list; otherwise
    // it gets none.
    if (CDDDefinitionList* list = MakeActionList(rules, row.postEdit)) variable->setPostEditActions(list);
    ApplyHandling(component, rules, *variable, WritableIf(row.writable));
    variable->putAttributesAvailable(true);
    return object;
}
