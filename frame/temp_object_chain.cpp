#include "temp_object_chain.h"

void CTempObjectChain::PushOwned(Owned owned) {
    if (m_current.object) {
        auto* node = new CTempObjectChain;
        node->m_next = m_next;
        node->m_current = m_current;
        m_next = node;
    }
    m_current = owned;
}

CTempObjectChain::~CTempObjectChain() {
    if (m_current.object) m_current.destroy(m_current.object);
    // Walk the older nodes iteratively so a long chain cannot exhaust the stack.
    CTempObjectChain* node = m_next;
    while (node) {
        CTempObjectChain* older = node->m_next;
        node->m_next = nullptr;
        delete node;  // deletes only its own object now
        node = older;
    }
}
