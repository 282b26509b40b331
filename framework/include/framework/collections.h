// collections.h -- the framework's dynamic arrays and its list of pointers.
// Classes in this file: CArray<TYPE, ARG_TYPE>, CStringArray, CPtrList.
//
// Element storage comes from the framework heap (fw::Alloc), so a collection filled by one
// module may be grown, emptied or destroyed by another.
#pragma once

#include "framework/cstring.h"

#include <new>
#include <utility>

// Stores elements in a growable contiguous array, and untyped pointers in a doubly linked list.
// Array operations that may grow the array go through Reserve, which picks a capacity, and
// Reallocate, which moves the elements to a new block, so growth invalidates element pointers and
// references. List insertions and removals go through Link and Unlink, which keep the head, tail
// and count in step; a list position stays valid until its own node is removed. Neither container
// does any locking.
template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() noexcept = default;
    CArray(const CArray& other) { Copy(other); }
    CArray& operator=(const CArray& other)
    {
        if (this != &other)
            Copy(other);
        return *this;
    }
    ~CArray()
    {
        DestroyRange(0, m_nSize);
        fw::Free(m_pData);
    }

    INT_PTR GetSize() const noexcept { return m_nSize; }
    INT_PTR GetCount() const noexcept { return m_nSize; }
    bool IsEmpty() const noexcept { return m_nSize == 0; }
    // -1 for an empty array, so a loop running up to and including this bound does nothing.
    INT_PTR GetUpperBound() const noexcept { return m_nSize - 1; }

    // Grows (default-constructed elements) or shrinks to newSize; growBy is a hint kept for
    // the framework's interface, growth is geometric either way.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1)
    {
        (void)growBy;
        if (newSize < 0)
            newSize = 0;
        if (newSize > m_nMaxSize)
            Reserve(newSize);
        if (newSize > m_nSize) {
            for (INT_PTR i = m_nSize; i < newSize; ++i)
                new (&m_pData[i]) TYPE();
        } else {
            // Shrinking destroys the tail but keeps the capacity; FreeExtra is what gives storage
            // back. With an unchanged size the range is empty.
            DestroyRange(newSize, m_nSize);
        }
        m_nSize = newSize;
    }

    void FreeExtra()
    {
        // An empty array ends up with no block at all, since Reallocate(0) leaves m_pData null.
        if (m_nSize < m_nMaxSize)
            Reallocate(m_nSize);
    }

    void RemoveAll() noexcept
    {
        DestroyRange(0, m_nSize);
        m_nSize = 0;
    }

    // The accessors from here on do not check the index: it must lie in 0 to m_nSize - 1.
    const TYPE& GetAt(INT_PTR index) const noexcept { return m_pData[index]; }
    TYPE& ElementAt(INT_PTR index) noexcept { return m_pData[index]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_pData[index] = element; }
    const TYPE& operator[](INT_PTR index) const noexcept { return m_pData[index]; }
    TYPE& operator[](INT_PTR index) noexcept { return m_pData[index]; }
    const TYPE* GetData() const noexcept { return m_pData; }
    TYPE* GetData() noexcept { return m_pData; }

    void SetAtGrow(INT_PTR index, ARG_TYPE element)
    {
        if (index >= m_nSize)
            SetSize(index + 1);
        m_pData[index] = element;
    }

    INT_PTR Add(ARG_TYPE element)
    {
        if (m_nSize == m_nMaxSize) {
            // Reserve destroys the old elements as it moves them, so a reference into the old
            // block would dangle before the new slot is built. The branch below leaves the block
            // alone and can use the reference directly.
            TYPE copy(element);     // the element may live inside this array
            Reserve(m_nSize + 1);
            new (&m_pData[m_nSize]) TYPE(std::move(copy));
        } else {
            new (&m_pData[m_nSize]) TYPE(element);
        }
        return m_nSize++;
    }

    INT_PTR Append(const CArray& other)
    {
        // Answers the index of the first appended element, which is the old size, even when other
        // is empty.
        INT_PTR first = m_nSize;
        if (&other == this) {
            // The temporary is a different object from this one, so the nested call takes the
            // ordinary path and the recursion stops there.
            CArray copy(other);
            return Append(copy);
        }
        Reserve(m_nSize + other.m_nSize);
        for (INT_PTR i = 0; i < other.m_nSize; ++i)
            new (&m_pData[m_nSize + i]) TYPE(other.m_pData[i]);
        m_nSize += other.m_nSize;
        return first;
    }

    void Copy(const CArray& other)
    {
        // Without this check RemoveAll would empty the source before it was read.
        if (&other == this)
            return;
        RemoveAll();
        Append(other);
    }

    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1)
    {
        if (count <= 0)
            return;
        // Taken before SetSize, because element may refer into this array and growing or shifting
        // would change or destroy it.
        TYPE copy(element);
        if (index >= m_nSize) {
            // Inserting past the end fills the gap with default-constructed elements: with size 3,
            // index 5 and count 2, the size becomes 7, slots 3 and 4 are defaults, and 5 and 6
            // hold the copy.
            SetSize(index + count);
            for (INT_PTR i = index; i < index + count; ++i)
                m_pData[i] = copy;
            return;
        }
        INT_PTR oldSize = m_nSize;
        SetSize(m_nSize + count);
        // Runs from the back so that no element is overwritten before it has moved. Inserting two
        // x at index 1 of a, b, c moves c to 4 and b to 3, giving a, x, x, b, c.
        for (INT_PTR i = oldSize - 1; i >= index; --i)
            m_pData[i + count] = std::move(m_pData[i]);
        for (INT_PTR i = index; i < index + count; ++i)
            m_pData[i] = copy;
    }

    void RemoveAt(INT_PTR index, INT_PTR count = 1)
    {
        if (index < 0 || count <= 0 || index >= m_nSize)
            return;
        // Clamps count to the elements that remain; subtracting avoids the overflow that index +
        // count could cause with a huge count.
        if (count > m_nSize - index)
            count = m_nSize - index;
        // Runs forward, as elements move towards the front. Removing two at index 1 of a, b, c, d
        // moves d to slot 1, and SetSize then destroys slots 2 and 3.
        for (INT_PTR i = index; i + count < m_nSize; ++i)
            m_pData[i] = std::move(m_pData[i + count]);
        SetSize(m_nSize - count);
    }

private:
    void Reserve(INT_PTR needed)
    {
        if (needed <= m_nMaxSize)
            return;
        // Half as much again, unless more is needed, with a minimum of 4 when fewer are asked for.
        // Adding one at a time gives capacities 4, 6, 9, 13.
        INT_PTR grown = m_nMaxSize + m_nMaxSize / 2;
        Reallocate(grown > needed ? grown : (needed < 4 ? 4 : needed));
    }

    void Reallocate(INT_PTR capacity)
    {
        // The capacity must be at least m_nSize, since every existing element is moved across.
        // Elements are move-constructed one by one, not copied as bytes, so types that manage
        // resources stay intact.
        TYPE* fresh = capacity ? static_cast<TYPE*>(fw::Alloc(sizeof(TYPE) * capacity)) : nullptr;
        for (INT_PTR i = 0; i < m_nSize; ++i) {
            new (&fresh[i]) TYPE(std::move(m_pData[i]));
            m_pData[i].~TYPE();
        }
        fw::Free(m_pData);
        m_pData = fresh;
        m_nMaxSize = capacity;
    }

    // Ends lifetimes only; the caller must then lower m_nSize or release the block, or the
    // elements would be destroyed twice.
    void DestroyRange(INT_PTR first, INT_PTR last) noexcept
    {
        for (INT_PTR i = first; i < last; ++i)
            m_pData[i].~TYPE();
    }

    // Slots below m_nSize hold constructed elements and the rest is raw memory, which is why new
    // slots are filled by placement new and existing ones by assignment.
    TYPE* m_pData = nullptr;
    INT_PTR m_nSize = 0;
    INT_PTR m_nMaxSize = 0;     // elements the storage can hold
};

class CStringArray : public CArray<CString, const CString&> {};

// A place in a CPtrList: the node that holds an element; null is the end of the list.
struct __POSITION {};
typedef __POSITION* POSITION;

// A doubly linked list of untyped pointers; walked with GetHeadPosition and GetNext.
class CPtrList {
public:
    CPtrList() noexcept = default;
    // A member-wise copy would leave two lists freeing the same nodes.
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;
    ~CPtrList() { RemoveAll(); }

    INT_PTR GetCount() const noexcept { return m_nCount; }
    INT_PTR GetSize() const noexcept { return m_nCount; }
    bool IsEmpty() const noexcept { return m_nCount == 0; }

    // The head and tail accessors need a non-empty list. The non-const forms return a reference,
    // so the stored pointer can be replaced in place.
    void*& GetHead() noexcept { return m_pNodeHead->data; }
    void* GetHead() const noexcept { return m_pNodeHead->data; }
    void*& GetTail() noexcept { return m_pNodeTail->data; }
    void* GetTail() const noexcept { return m_pNodeTail->data; }
    POSITION GetHeadPosition() const noexcept { return AsPosition(m_pNodeHead); }
    POSITION GetTailPosition() const noexcept { return AsPosition(m_pNodeTail); }

    // The element at position, which moves on to the next (or previous) one.
    void*& GetNext(POSITION& position) noexcept { return Step(position, AsNode(position)->next); }
    void* GetNext(POSITION& position) const noexcept { return Step(position, AsNode(position)->next); }
    void*& GetPrev(POSITION& position) noexcept { return Step(position, AsNode(position)->prev); }
    void* GetPrev(POSITION& position) const noexcept { return Step(position, AsNode(position)->prev); }
    void*& GetAt(POSITION position) noexcept { return AsNode(position)->data; }
    void* GetAt(POSITION position) const noexcept { return AsNode(position)->data; }
    void SetAt(POSITION position, void* element) noexcept { AsNode(position)->data = element; }

    POSITION AddHead(void* element) { return InsertBefore(GetHeadPosition(), element); }
    POSITION AddTail(void* element) { return InsertAfter(GetTailPosition(), element); }

    // Null as position inserts at the head (InsertBefore) or the tail (InsertAfter).
    POSITION InsertBefore(POSITION position, void* element)
    {
        Node* next = position ? AsNode(position) : m_pNodeHead;
        return Link(next ? next->prev : nullptr, next, element);
    }
    POSITION InsertAfter(POSITION position, void* element)
    {
        Node* prev = position ? AsNode(position) : m_pNodeTail;
        return Link(prev, prev ? prev->next : nullptr, element);
    }

    // The list must not be empty, as Unlink reads the node without a null check.
    void* RemoveHead() noexcept { return Unlink(m_pNodeHead); }
    void* RemoveTail() noexcept { return Unlink(m_pNodeTail); }
    void RemoveAt(POSITION position) noexcept { Unlink(AsNode(position)); }
    void RemoveAll() noexcept
    {
        // Frees the nodes only; what the stored pointers refer to is left to the caller.
        while (m_pNodeHead)
            Unlink(m_pNodeHead);
    }

    // The first place holding element after `after` (from the head when null); null if none.
    POSITION Find(void* element, POSITION after = nullptr) const noexcept
    {
        // The search starts after the given node, so passing each result back in visits duplicates
        // in turn.
        for (Node* node = after ? AsNode(after)->next : m_pNodeHead; node; node = node->next)
            if (node->data == element)
                return AsPosition(node);
        return nullptr;
    }
    POSITION FindIndex(INT_PTR index) const noexcept
    {
        if (index < 0 || index >= m_nCount)
            return nullptr;
        // Walks from the head, so the cost grows with the index; index 0 takes no step.
        Node* node = m_pNodeHead;
        while (index-- > 0)
            node = node->next;
        return AsPosition(node);
    }

private:
    struct Node : __POSITION {
        Node* next;
        Node* prev;
        void* data;
    };

    static Node* AsNode(POSITION position) noexcept { return static_cast<Node*>(position); }
    static POSITION AsPosition(Node* node) noexcept { return node; }
    static void*& Step(POSITION& position, Node* to) noexcept
    {
        // The neighbour was read before the call and the data reference stays in the old node, so
        // a caller that saved the old position may remove that node and continue from the new one.
        void*& data = AsNode(position)->data;
        position = AsPosition(to);
        return data;
    }

    POSITION Link(Node* prev, Node* next, void* element)
    {
        // A missing neighbour means the node becomes the head or the tail; in an empty list it
        // becomes both.
        Node* node = new (fw::Alloc(sizeof(Node))) Node;
        node->prev = prev;
        node->next = next;
        node->data = element;
        (prev ? prev->next : m_pNodeHead) = node;
        (next ? next->prev : m_pNodeTail) = node;
        ++m_nCount;
        return AsPosition(node);
    }

    void* Unlink(Node* node) noexcept
    {
        // Saved first because the node is freed before the return.
        void* data = node->data;
        (node->prev ? node->prev->next : m_pNodeHead) = node->next;
        (node->next ? node->next->prev : m_pNodeTail) = node->prev;
        node->~Node();
        fw::Free(node);
        --m_nCount;
        return data;
    }

    Node* m_pNodeHead = nullptr;
    Node* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};
