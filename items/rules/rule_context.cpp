/*
 * Reads the host for rule conditions. Each read resolves the item's definition through the
 * component and asks the host's object service anew, handing the result to the callback's chain.
 */
#include "rule_context.h"

const CDDCommonVariant* RuleContext::Read(DDLong variableId) {
    IDDCalculationHost* host = m_component.Host();
    CDDDefinition* definition = Definition(variableId);
    if (!host || !definition) return nullptr;
    IDDObjectService* service = host->getObjectService();
    if (!service) return nullptr;
    return m_chain.Push(service->getVariableValue(m_context, definition));
}

bool RuleContext::ValueIs(DDLong variableId, const CDDCommonVariant& constant) {
    const CDDCommonVariant* value = Read(variableId);
    return value && *value == constant;
}

bool RuleContext::ValueIsNot(DDLong variableId, const CDDCommonVariant& constant) {
    const CDDCommonVariant* value = Read(variableId);
    // A missing value makes this false too, so ValueIsNot is not the negation of ValueIs.
    return value && *value != constant;
}

CDDBlock* RuleContext::Block(DDLong blockId) {
    IDDCalculationHost* host = m_component.Host();
    CDDDefinition* definition = Definition(blockId);
    if (!host || !definition) return nullptr;
    IDDObjectService* service = host->getObjectService();
    if (!service) return nullptr;
    return m_chain.Push(service->getBlock(m_context, definition));
}
