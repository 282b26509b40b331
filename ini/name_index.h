// name_index.h -- NameIndex: an open-addressing hash table over the nodes of one list, so that
// looking a name up does not walk the list. Names in a list are unique, so the one match is
// also the first in list order. The index only accelerates: when memory for it is short it is
// dropped and callers scan the list instead.
#pragma once

#include "ini/names.h"

#include <cstdint>
#include <cstdlib>

namespace ini {

// Node needs: uint32_t hash, nameLength, const char* Name() const, Node* next.
// A slot holds a node's address and, in the top 16 bits that user-mode addresses leave free
// (they lie below 2^47), the top of its hash: most probes are decided without touching a node.
template <class Node>
class NameIndex {
    static_assert(sizeof(void*) == 8, "slots pack a hash tag beside a 64-bit address");
    using Slot = uintptr_t;

public:
    // Lists this short are scanned; longer ones get a table.
    static constexpr size_t kScanLimit = 8;

    bool Active() const { return m_slots != nullptr; }

    void Reset()
    {
        std::free(m_slots);
        m_slots = nullptr;
        m_mask = 0;
        m_used = 0;
    }

    Node* Find(const char* name, size_t length, uint32_t hash) const
    {
        Slot tag = Tag(hash);
        for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            Slot slot = m_slots[i];
            if (slot == 0)
                return nullptr;
            if ((slot & kTagMask) == tag) {
                Node* node = NodeOf(slot);
                if (node->hash == hash && NamesEqual(node->Name(), node->nameLength, name, length))
                    return node;
            }
        }
    }

    // Indexes a whole list of `count` nodes; leaves no table when memory is short.
    void Build(Node* first, size_t count)
    {
        Reset();
        if (!Allocate(CapacityFor(count)))
            return;
        for (Node* node = first; node != nullptr; node = node->next)
            Place(node);
        m_used = count;
    }

    // Sizes the table of an empty list for `expected` nodes, so that filling it never regrows.
    void Reserve(size_t expected)
    {
        if (m_used == 0 && expected > kScanLimit) {
            Reset();
            Allocate(CapacityFor(expected));
        }
    }

    void Insert(Node* node)
    {
        if ((m_used + 1) * 4 > (m_mask + 1) * 3 && !Grow()) {
            Reset();
            return;
        }
        Place(node);
        ++m_used;
    }

    // Linear-probing deletion: later members of the cluster move back into the hole.
    void Erase(const Node* node)
    {
        size_t hole = node->hash & m_mask;
        while (NodeOf(m_slots[hole]) != node)
            hole = (hole + 1) & m_mask;
        m_slots[hole] = 0;
        --m_used;
        for (size_t i = (hole + 1) & m_mask; m_slots[i] != 0; i = (i + 1) & m_mask) {
            size_t home = NodeOf(m_slots[i])->hash & m_mask;
            // Move the entry when the hole lies between its home slot and where it sits.
            bool movable = (i > hole) ? (home <= hole || home > i) : (home <= hole && home > i);
            if (movable) {
                m_slots[hole] = m_slots[i];
                m_slots[i] = 0;
                hole = i;
            }
        }
    }

private:
    static constexpr Slot kTagMask = ~((Slot(1) << 48) - 1);

    static Slot Tag(uint32_t hash) { return Slot(hash >> 16) << 48; }
    static Node* NodeOf(Slot slot) { return reinterpret_cast<Node*>(slot & ~kTagMask); }

    static size_t CapacityFor(size_t count)
    {
        size_t capacity = 16;
        while (capacity * 3 < count * 4 + 4)
            capacity *= 2;
        return capacity;
    }

    bool Allocate(size_t capacity)
    {
        m_slots = static_cast<Slot*>(std::calloc(capacity, sizeof(Slot)));
        m_mask = m_slots ? capacity - 1 : 0;
        return m_slots != nullptr;
    }

    bool Grow()
    {
        Slot* old = m_slots;
        size_t oldCapacity = m_mask + 1;
        if (!Allocate(oldCapacity * 2)) {
            m_slots = old;
            return false;
        }
        for (size_t i = 0; i < oldCapacity; ++i)
            if (old[i] != 0)
                Place(NodeOf(old[i]));
        std::free(old);
        return true;
    }

    void Place(Node* node)
    {
        size_t i = node->hash & m_mask;
        while (m_slots[i] != 0)
            i = (i + 1) & m_mask;
        m_slots[i] = reinterpret_cast<Slot>(node) | Tag(node->hash);
    }

    Slot* m_slots = nullptr;
    size_t m_mask = 0;
    size_t m_used = 0;
};

} // namespace ini
