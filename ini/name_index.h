// name_index.h -- NameIndex: an open-addressing hash table over the nodes of one list, so that
// looking a name up does not walk the list. Names in a list are unique, so the one match is
// also the first in list order. The index only accelerates: when memory for it is short it is
// dropped and callers scan the list instead.
#pragma once

#include "ini/index_tables.h"
#include "ini/names.h"

#include <cstdint>

namespace ini {

// Node needs: Node* next, uint32_t Hash() const (the NameHash of its name) and
// bool HasName(name, length, hash) const.
// A slot holds a node's address and the top 20 bits of its hash, in the 17 top bits that
// user-mode addresses leave free (they lie below 2^47) and the 3 low bits that 8-byte alignment
// leaves free. A node's home slot is taken from those bits alone, so most probes are decided
// without touching a node, and growing or erasing never reads the nodes.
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
        FreeIndexTable(m_slots, m_capacity * sizeof(Slot));
        m_slots = nullptr;
        m_capacity = 0;
        m_used = 0;
        m_missSlot = kNoSlot;
    }

    Node* Find(const char* name, size_t length, uint32_t hash) const
    {
        Slot tag = Tag(hash);
        for (size_t i = Home(hash);; i = Next(i)) {
            Slot slot = m_slots[i];
            if (slot == 0) {
                m_missSlot = i;
                m_missHash = hash;
                return nullptr;
            }
            if ((slot & ~kAddressMask) == tag) {
                Node* node = NodeOf(slot);
                if (node->HasName(name, length, hash))
                    return node;
            }
        }
    }

    // Indexes a whole list of `count` nodes; leaves no table when memory is short.
    void Build(Node* first, size_t count)
    {
        BuildAt(first, count, CapacityFor(count));
    }

    // Sizes the table of an empty list for `expected` nodes, so that filling it never regrows.
    void Reserve(size_t expected)
    {
        if (m_used == 0 && expected > kScanLimit) {
            Reset();
            Allocate(CapacityFor(expected));
        }
    }

    // After a Reserve that guessed too many: the table that growing would have left a list of
    // `count` nodes (room for count - 1 and one more), or none for a list short enough to scan.
    void Fit(Node* first, size_t count)
    {
        if (count <= kScanLimit)
            Reset();
        else if (CapacityFor(count - 1) < m_capacity)
            BuildAt(first, count, CapacityFor(count - 1));
    }

    // `hash` is the node's Hash(), which the caller has at hand.
    void Insert(Node* node, uint32_t hash)
    {
        if (!Roomy(m_used + 1, m_capacity) && !Grow()) {
            Reset();
            return;
        }
        Slot slot = reinterpret_cast<Slot>(node) | Tag(hash);
        // A name is looked up before it is added: the lookup has found its slot already.
        if (m_missSlot != kNoSlot && m_missHash == hash)
            m_slots[m_missSlot] = slot;
        else
            Place(slot);
        m_missSlot = kNoSlot;
        ++m_used;
    }

    // Linear-probing deletion: later members of the cluster move back into the hole.
    void Erase(const Node* node)
    {
        size_t hole = Home(node->Hash());
        while (NodeOf(m_slots[hole]) != node)
            hole = Next(hole);
        m_slots[hole] = 0;
        m_missSlot = kNoSlot;
        --m_used;
        for (size_t i = Next(hole); m_slots[i] != 0; i = Next(i)) {
            size_t home = HomeOf(m_slots[i]);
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
    static constexpr int kTagBits = 20;
    static constexpr int kAddressBits = 47;
    static constexpr Slot kAddressMask = ((Slot(1) << kAddressBits) - 1) & ~Slot(7);

    static Slot Tag(uint32_t hash)
    {
        Slot top = hash >> (32 - kTagBits);
        return ((top >> 3) << kAddressBits) | (top & 7);
    }
    static Slot TagBits(Slot slot) { return ((slot >> kAddressBits) << 3) | (slot & 7); }
    static Node* NodeOf(Slot slot) { return reinterpret_cast<Node*>(slot & kAddressMask); }
    static Slot Encode(Node* node) { return reinterpret_cast<Slot>(node) | Tag(node->Hash()); }

    // At most three quarters of the slots are used.
    static bool Roomy(size_t count, size_t capacity) { return count * 4 <= capacity * 3; }
    static size_t CapacityFor(size_t count)
    {
        size_t capacity = 16;
        while (!Roomy(count + 1, capacity))
            capacity *= 2;
        return capacity;
    }

    // The tag scaled to the table (a power of two).
    size_t HomeOfTag(Slot tag) const { return static_cast<size_t>((tag * m_capacity) >> kTagBits); }
    size_t Home(uint32_t hash) const { return HomeOfTag(hash >> (32 - kTagBits)); }
    size_t HomeOf(Slot slot) const { return HomeOfTag(TagBits(slot)); }
    size_t Next(size_t i) const { return (i + 1) & (m_capacity - 1); }

    // Indexes a whole list of `count` nodes in a table of `capacity` slots.
    void BuildAt(Node* first, size_t count, size_t capacity)
    {
        Reset();
        if (!Allocate(capacity))
            return;
        for (Node* node = first; node != nullptr; node = node->next)
            Place(Encode(node));
        m_used = count;
    }

    bool Allocate(size_t capacity)
    {
        m_missSlot = kNoSlot;
        m_slots = static_cast<Slot*>(AllocateIndexTable(capacity * sizeof(Slot)));
        m_capacity = m_slots ? capacity : 0;
        return m_slots != nullptr;
    }

    bool Grow()
    {
        Slot* old = m_slots;
        size_t oldCapacity = m_capacity;
        if (!Allocate(oldCapacity * 2)) {
            m_slots = old;
            m_capacity = oldCapacity;
            return false;
        }
        for (size_t i = 0; i < oldCapacity; ++i)
            if (old[i] != 0)
                Place(old[i]);
        FreeIndexTable(old, oldCapacity * sizeof(Slot));
        return true;
    }

    void Place(Slot slot)
    {
        size_t i = HomeOf(slot);
        while (m_slots[i] != 0)
            i = Next(i);
        m_slots[i] = slot;
    }

    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    Slot* m_slots = nullptr;
    size_t m_capacity = 0;
    size_t m_used = 0;
    // Where the last unsuccessful Find stopped, while the table is unchanged since: the empty
    // slot that an entry of that hash gets.
    mutable size_t m_missSlot = kNoSlot;
    mutable uint32_t m_missHash = 0;
};

} // namespace ini
