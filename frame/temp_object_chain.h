// The owner of one callback's temporaries: the values, blocks, collections and
// members the host hands out, the empty definitions of bit enumerators and a
// method's listed locals.  Everything pushed is deleted when the chain goes,
// newest first.
#pragma once

#include <memory>

class CTempObjectChain {
public:
    CTempObjectChain() = default;
    CTempObjectChain(const CTempObjectChain&) = delete;
    CTempObjectChain& operator=(const CTempObjectChain&) = delete;
    ~CTempObjectChain();

    // Takes ownership and hands the same pointer back, so that a value can be
    // received and used in one expression.  A null pointer is kept as nothing.
    // The object is owned from the call on: when the chain cannot grow, it is
    // deleted before the failure goes on.
    template <class T>
    T* Push(T* object) {
        std::unique_ptr<T> owned(object);
        PushOwned(Owned{object, object ? &DeleteAs<T> : nullptr});
        return owned.release();
    }

private:
    struct Owned {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    struct Node {
        Node* older;
        Owned owned;
    };
    template <class T>
    static void DeleteAs(void* object) {
        delete static_cast<T*>(object);
    }
    void PushOwned(Owned owned);

    // The first objects of a callback are held in place, the rest in nodes,
    // so that most callbacks allocate nothing for their temporaries.
    static constexpr int kInlineCount = 8;
    Owned m_inline[kInlineCount];
    int m_inlineUsed = 0;
    Node* m_newest = nullptr;
};
