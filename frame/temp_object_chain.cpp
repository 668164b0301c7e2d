/*
 * Pushed objects fill the inline slots first and then a heap list headed by the newest;
 * destruction frees the list before the slots, newest first.
 */
#include "temp_object_chain.h"

void CTempObjectChain::PushOwned(Owned owned) {
    if (!owned.object) return;
    if (m_inlineUsed < kInlineCount) {
        m_inline[m_inlineUsed++] = owned;
        return;
    }
    m_newest = new Node{m_newest, owned};
}

CTempObjectChain::~CTempObjectChain() {
    // Iteratively, so that a long chain cannot exhaust the stack.
    while (Node* node = m_newest) {
        m_newest = node->older;
        node->owned.destroy(node->owned.object);
        delete node;
    }
    while (m_inlineUsed > 0) {
        const Owned& owned = m_inline[--m_inlineUsed];
        owned.destroy(owned.object);
    }
}
