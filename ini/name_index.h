// name_index.h -- NameIndex: an open-addressing hash table over the nodes of one list, so that
// looking a name up does not walk the list. Names in a list are unique, so the one match is
// also the first in list order. The index only accelerates: when memory for it is short it is
// dropped and callers scan the list instead.
#pragma once

#include "ini/names.h"

#include <cstdlib>

namespace ini {

// Node needs: uint32_t hash, nameLength, const char* Name() const, Node* next.
template <class Node>
class NameIndex {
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
        for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
            Node* node = m_slots[i];
            if (node == nullptr)
                return nullptr;
            if (node->hash == hash && NamesEqual(node->Name(), node->nameLength, name, length))
                return node;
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
        while (m_slots[hole] != node)
            hole = (hole + 1) & m_mask;
        m_slots[hole] = nullptr;
        --m_used;
        for (size_t i = (hole + 1) & m_mask; m_slots[i] != nullptr; i = (i + 1) & m_mask) {
            size_t home = m_slots[i]->hash & m_mask;
            // Move the entry when the hole lies between its home slot and where it sits.
            bool movable = (i > hole) ? (home <= hole || home > i) : (home <= hole && home > i);
            if (movable) {
                m_slots[hole] = m_slots[i];
                m_slots[i] = nullptr;
                hole = i;
            }
        }
    }

private:
    static size_t CapacityFor(size_t count)
    {
        size_t capacity = 16;
        while (capacity * 3 < count * 4 + 4)
            capacity *= 2;
        return capacity;
    }

    bool Allocate(size_t capacity)
    {
        m_slots = static_cast<Node**>(std::calloc(capacity, sizeof(Node*)));
        m_mask = m_slots ? capacity - 1 : 0;
        return m_slots != nullptr;
    }

    bool Grow()
    {
        Node** old = m_slots;
        size_t oldCapacity = m_mask + 1;
        if (!Allocate(oldCapacity * 2)) {
            m_slots = old;
            return false;
        }
        for (size_t i = 0; i < oldCapacity; ++i)
            if (old[i] != nullptr)
                Place(old[i]);
        std::free(old);
        return true;
    }

    void Place(Node* node)
    {
        size_t i = node->hash & m_mask;
        while (m_slots[i] != nullptr)
            i = (i + 1) & m_mask;
        m_slots[i] = node;
    }

    Node** m_slots = nullptr;
    size_t m_mask = 0;
    size_t m_used = 0;
};

} // namespace ini
