// map.h -- the framework's hash map.
// Classes in this file: CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>.
//
// Entries live in blocks of a fixed number of nodes taken from the framework heap (fw::Alloc),
// so a map filled by one module may be changed or destroyed by another. The bucket table is
// made at the first insertion; the map gives everything back when its last entry goes.
#pragma once

#include "framework/collections.h" // POSITION

#include <cstddef>
#include <new>
#include <type_traits>

namespace fw {
// Spreads integer and handle keys over the buckets: handles and identifiers differ mostly in
// their low bits, so the product's high half is taken.
template <class KEY> UINT HashKey(KEY key) noexcept
{
    static_assert(std::is_integral<KEY>::value || std::is_pointer<KEY>::value, "a key of integer or handle type");
    UINT64 bits;
    if constexpr (std::is_pointer<KEY>::value)
        bits = reinterpret_cast<UINT_PTR>(key);
    else
        bits = static_cast<UINT64>(key);
    return static_cast<UINT>((bits * 0x9E3779B97F4A7C15ull) >> 32);
}
} // namespace fw

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap {
public:
    explicit CMap(INT_PTR blockSize = 10) noexcept : m_nBlockSize(blockSize > 0 ? blockSize : 10) {}
    ~CMap() { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    INT_PTR GetCount() const noexcept { return m_nCount; }
    INT_PTR GetSize() const noexcept { return m_nCount; }
    BOOL IsEmpty() const noexcept { return m_nCount == 0; }
    UINT GetHashTableSize() const noexcept { return m_nHashTableSize; }

    // Sets the number of buckets used from the next insertion into an empty map on.
    void InitHashTable(UINT hashSize) noexcept
    {
        if (m_nCount == 0 && hashSize > 0) {
            FreeTable();
            m_nHashTableSize = hashSize;
        }
    }

    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const Node* node = Find(key);
        if (!node)
            return FALSE;
        value = node->value;
        return TRUE;
    }

    // The value under the key, default-constructed and added when absent.
    VALUE& operator[](ARG_KEY key)
    {
        if (Node* node = Find(key))
            return node->value;
        if (!m_pHashTable)
            MakeTable();
        Node* node = NewNode(key);
        Node*& bucket = m_pHashTable[fw::HashKey<KEY>(key) % m_nHashTableSize];
        node->next = bucket;
        bucket = node;
        return node->value;
    }

    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (!m_pHashTable)
            return FALSE;
        for (Node** link = &m_pHashTable[fw::HashKey<KEY>(key) % m_nHashTableSize]; *link; link = &(*link)->next) {
            if ((*link)->key == key) {
                Node* node = *link;
                *link = node->next;
                FreeNode(node);
                return TRUE;
            }
        }
        return FALSE;
    }

    void RemoveAll() noexcept
    {
        if (m_pHashTable) {
            for (UINT i = 0; i < m_nHashTableSize; ++i)
                for (Node* node = m_pHashTable[i]; node; node = node->next)
                    node->~Node();
        }
        FreeTable();
        while (m_pBlocks) {
            Block* next = m_pBlocks->next;
            fw::Free(m_pBlocks);
            m_pBlocks = next;
        }
        m_pFreeList = nullptr;
        m_nCount = 0;
    }

    // Walking: the position names the next entry, so the entry just returned may be removed.
    POSITION GetStartPosition() const noexcept { return ToPosition(FirstFrom(0)); }

    void GetNextAssoc(POSITION& position, KEY& key, VALUE& value) const
    {
        const Node* node = reinterpret_cast<const Node*>(position);
        key = node->key;
        value = node->value;
        const Node* next = node->next ? node->next : FirstFrom(fw::HashKey<KEY>(node->key) % m_nHashTableSize + 1);
        position = ToPosition(next);
    }

private:
    struct Node {
        Node* next;
        KEY key;
        VALUE value;
    };
    // A block header followed by room for m_nBlockSize nodes.
    struct Block {
        Block* next;
    };
    // An unused node's room, linked into the free list.
    struct FreeSlot {
        FreeSlot* next;
    };

    static POSITION ToPosition(const Node* node) noexcept
    {
        return reinterpret_cast<POSITION>(const_cast<Node*>(node));
    }

    const Node* FirstFrom(UINT bucket) const noexcept
    {
        if (!m_pHashTable)
            return nullptr;
        for (; bucket < m_nHashTableSize; ++bucket)
            if (m_pHashTable[bucket])
                return m_pHashTable[bucket];
        return nullptr;
    }

    Node* Find(ARG_KEY key) const noexcept
    {
        if (!m_pHashTable)
            return nullptr;
        for (Node* node = m_pHashTable[fw::HashKey<KEY>(key) % m_nHashTableSize]; node; node = node->next)
            if (node->key == key)
                return node;
        return nullptr;
    }

    void MakeTable()
    {
        m_pHashTable = static_cast<Node**>(fw::Alloc(sizeof(Node*) * m_nHashTableSize));
        for (UINT i = 0; i < m_nHashTableSize; ++i)
            m_pHashTable[i] = nullptr;
    }

    void FreeTable() noexcept
    {
        fw::Free(m_pHashTable);
        m_pHashTable = nullptr;
    }

    Node* NewNode(ARG_KEY key)
    {
        if (!m_pFreeList) {
            static_assert(alignof(Node) <= alignof(std::max_align_t) && sizeof(FreeSlot) <= sizeof(Node),
                          "room for a node");
            constexpr size_t header = (sizeof(Block) + alignof(Node) - 1) / alignof(Node) * alignof(Node);
            auto* block = static_cast<Block*>(fw::Alloc(header + sizeof(Node) * m_nBlockSize));
            block->next = m_pBlocks;
            m_pBlocks = block;
            char* room = reinterpret_cast<char*>(block) + header;
            for (INT_PTR i = m_nBlockSize - 1; i >= 0; --i)
                m_pFreeList = new (room + i * sizeof(Node)) FreeSlot{m_pFreeList};
        }
        void* room = m_pFreeList;
        m_pFreeList = m_pFreeList->next;
        Node* node = new (room) Node{nullptr, key, VALUE()};
        ++m_nCount;
        return node;
    }

    void FreeNode(Node* node) noexcept
    {
        node->~Node();
        m_pFreeList = new (node) FreeSlot{m_pFreeList};
        if (--m_nCount == 0)
            RemoveAll();
    }

    Node** m_pHashTable = nullptr;
    UINT m_nHashTableSize = 17;
    INT_PTR m_nCount = 0;
    FreeSlot* m_pFreeList = nullptr;
    Block* m_pBlocks = nullptr;
    INT_PTR m_nBlockSize;
};
