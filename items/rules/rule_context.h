// What the rules of one callback see: the component, the request's context and
// the callback's temporaries.  Every read goes to the host anew.
#pragma once

#include "catalogue/item_ids.h"
#include "frame/attribute_calculation.h"
#include "frame/temp_object_chain.h"

class RuleContext {
public:
    RuleContext(CDDAttributeCalculation& component, int context, CTempObjectChain& chain)
        : m_component(component), m_context(context), m_chain(chain) {}

    CDDAttributeCalculation& Component() const { return m_component; }
    int Context() const { return m_context; }
    CTempObjectChain& Chain() const { return m_chain; }
    CDDDefinition* Definition(DDLong itemId) const { return m_component.Definition(itemId); }

    // The variable's current value, owned by the chain; null where the host
    // has none (no service, no definition, no value).
    const CDDCommonVariant* Read(DDLong variableId);
    // One read and one comparison each.  A missing value makes both false.
    bool ValueIs(DDLong variableId, const CDDCommonVariant& constant);
    bool ValueIsNot(DDLong variableId, const CDDCommonVariant& constant);
    bool ValueIs(DDLong variableId, int code) { return ValueIs(variableId, CDDCommonVariant(code)); }
    bool ValueIsNot(DDLong variableId, int code) { return ValueIsNot(variableId, CDDCommonVariant(code)); }

    // The block object of a block item, owned by the chain; null where the host has none.
    CDDBlock* Block(DDLong blockId);

private:
    CDDAttributeCalculation& m_component;
    int m_context;
    CTempObjectChain& m_chain;
};

// A condition reads what it needs through the context and stops as soon as
// the result is known.
using Condition = bool (*)(RuleContext&);
