// cstring.cpp -- CString storage, copy on write, searching, editing and formatting.
#include "framework/cstring.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <new>
#include <utility>

namespace {

// The shared empty string: a header followed by one null character.
struct EmptyString {
    // Header() reads these fields through m_pszData as it does those of an allocated block, so
    // their order and types must match CString::Data.
    long refs;
    int length;
    int capacity;
    wchar_t nul;
};
// The negative count marks storage that is never counted, freed or written. Since PrepareWrite
// reuses a block only when refs is 1, the first write to an empty string always allocates.
EmptyString g_empty = {-1, 0, 0, L'\0'};

// Needs no allocation, which lets the default constructor, the moves and Empty be noexcept.
wchar_t* EmptyChars() noexcept { return &g_empty.nul; }

int SafeLength(const wchar_t* text) noexcept
{
    return text ? static_cast<int>(wcslen(text)) : 0;
}

bool InSet(wchar_t ch, const wchar_t* chars) noexcept
{
    // wcschr also finds the terminator of chars, so a null character has to be refused separately.
    // A null set contains nothing.
    return chars && wcschr(chars, ch) != nullptr && ch != L'\0';
}

} // namespace

// --- storage -------------------------------------------------------------------------------

CString::Data* CString::Allocate(int capacity)
{
    // One block holds the header, the characters and a terminator that capacity does not count:
    // capacity 8 takes sizeof(Data) plus 9 characters. The caller owns the single reference.
    auto* data = static_cast<Data*>(fw::Alloc(sizeof(Data) + (static_cast<size_t>(capacity) + 1) * sizeof(wchar_t)));
    data->refs = 1;
    data->length = 0;
    data->capacity = capacity;
    data->Chars()[0] = L'\0';
    return data;
}

void CString::Release(Data* data) noexcept
{
    // The shared empty string is not on the heap.
    if (data->refs < 0)
        return;
    // Blocks may be shared between threads; deciding on the value the decrement returns makes sure
    // only the last owner frees.
    if (InterlockedDecrement(&data->refs) == 0)
        fw::Free(data);
}

// Every change in place goes through here first. Afterwards this string is the only owner of a
// block with room for capacity characters and a terminator. The block may have moved, so pointers
// into the old one must be taken again.
void CString::PrepareWrite(int capacity)
{
    Data* old = Header();
    if (old->refs == 1 && old->capacity >= capacity)
        return;
    int grown = capacity;
    // Only a block that is already ours grows by half, such as a request for 20 giving 30;
    // detaching from a shared block takes the size asked for. The bound keeps the sum from
    // overflowing int.
    if (old->refs == 1 && capacity < INT_MAX / 2)
        grown = capacity + capacity / 2;    // appends in a loop stay linear
    Data* fresh = Allocate(grown < 8 ? 8 : grown);
    // A capacity below the current length would cut the text, so editing methods pass at least
    // GetLength().
    int keep = old->length < capacity ? old->length : capacity;
    wmemcpy(fresh->Chars(), m_pszData, keep);
    fresh->length = keep;
    fresh->Chars()[keep] = L'\0';
    // Only after the copy, which still reads from the old block through m_pszData.
    Release(old);
    m_pszData = fresh->Chars();
}

// Writes straight into the block. Call PrepareWrite first, or the change reaches every string
// sharing it, or the shared empty string.
void CString::SetLength(int length) noexcept
{
    Header()->length = length;
    m_pszData[length] = L'\0';
}

void CString::Assign(const wchar_t* text, int length)
{
    // Also takes care of null text, for which SafeLength gives 0.
    if (length <= 0) {
        Empty();
        return;
    }
    // The text may lie inside this string's own buffer.
    Data* old = Header();
    // A new block of exactly this length each time, so room set aside by Preallocate does not
    // survive an assignment.
    Data* fresh = Allocate(length);
    wmemcpy(fresh->Chars(), text, length);
    fresh->length = length;
    fresh->Chars()[length] = L'\0';
    m_pszData = fresh->Chars();
    Release(old);
}

// --- construction --------------------------------------------------------------------------

CString::CString() noexcept : m_pszData(EmptyChars()) {}

CString::CString(const CString& other) noexcept : m_pszData(other.m_pszData)
{
    // m_pszData is already the other string's, so this is the shared block; copying costs one
    // increment and no allocation.
    Data* data = Header();
    if (data->refs >= 0)
        InterlockedIncrement(&data->refs);
}

CString::CString(CString&& other) noexcept : m_pszData(other.m_pszData)
{
    // Our pointer takes over the reference, so the count stays the same and the source is left a
    // usable empty string.
    other.m_pszData = EmptyChars();
}

CString::CString(const wchar_t* text) : m_pszData(EmptyChars()) { Assign(text, SafeLength(text)); }

CString::CString(const wchar_t* text, int length) : m_pszData(EmptyChars())
{
    // Copies exactly length characters without looking for a terminator, so that many must be
    // readable.
    if (text)
        Assign(text, length);
}

CString::CString(wchar_t ch, int repeat) : m_pszData(EmptyChars())
{
    if (repeat <= 0)
        return;
    PrepareWrite(repeat);
    wmemset(m_pszData, ch, repeat);
    SetLength(repeat);
}

CString::CString(const char* text) : m_pszData(EmptyChars())
{
    if (!text || !*text)
        return;
    // Given -1, the count includes the terminator, hence the subtraction. A failed conversion
    // returns 0, becomes -1 and leaves the string empty.
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0) - 1;
    if (length <= 0)
        return;
    PrepareWrite(length);
    // The extra character is the terminator's place, which Allocate adds to every capacity.
    MultiByteToWideChar(CP_ACP, 0, text, -1, m_pszData, length + 1);
    SetLength(length);
}

CString::~CString() { Release(Header()); }

CString& CString::operator=(const CString& other) noexcept
{
    // Comparing buffers covers self-assignment and two strings that already share a block.
    if (m_pszData != other.m_pszData) {
        Data* incoming = other.Header();
        // The new block is claimed before the old one is let go.
        if (incoming->refs >= 0)
            InterlockedIncrement(&incoming->refs);
        Release(Header());
        m_pszData = other.m_pszData;
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    // Without this check a self-move would release the text and end up empty.
    if (this != &other) {
        Release(Header());
        m_pszData = other.m_pszData;
        other.m_pszData = EmptyChars();
    }
    return *this;
}

CString& CString::operator=(const wchar_t* text)
{
    Assign(text, SafeLength(text));
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    Assign(&ch, 1);
    return *this;
}

void CString::Empty() noexcept
{
    // Gives up the block and its capacity instead of just setting the length to 0; other strings
    // sharing it keep their text.
    Release(Header());
    m_pszData = EmptyChars();
}

void CString::SetAt(int index, wchar_t ch)
{
    if (index < 0 || index >= GetLength())
        return;
    // Detaches from other owners, so a copy made earlier does not change.
    PrepareWrite(GetLength());
    m_pszData[index] = ch;
}

// --- concatenation -------------------------------------------------------------------------

void CString::Append(const wchar_t* text, int length)
{
    if (!text || length <= 0)
        return;
    int old = GetLength();
    // Addresses compared as numbers: a pointer into another block is not ordered against ours.
    const auto at = reinterpret_cast<uintptr_t>(text);
    // The upper end is included, so a pointer to our own terminator counts as inside too.
    if (at >= reinterpret_cast<uintptr_t>(m_pszData) && at <= reinterpret_cast<uintptr_t>(m_pszData + old)) {
        // PrepareWrite could free the block text points into. The copy has its own block, so the
        // nested call does not come back here.
        CString copy(text, length);     // appending a piece of itself
        Append(copy.m_pszData, length);
        return;
    }
    PrepareWrite(old + length);
    wmemcpy(m_pszData + old, text, length);
    SetLength(old + length);
}

void CString::AppendChar(wchar_t ch) { Append(&ch, 1); }

CString& CString::operator+=(const CString& text)
{
    // Shares the other string's block instead of copying, which drops any capacity this one had
    // reserved.
    if (IsEmpty())
        return *this = text;
    Append(text.m_pszData, text.GetLength());
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    Append(text, SafeLength(text));
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    AppendChar(ch);
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString result;
    // Room for both parts at once, so neither Append reallocates. Append is used because += on an
    // empty result would replace the reserved block.
    result.Preallocate(a.GetLength() + b.GetLength());
    result.Append(a, a.GetLength());
    result.Append(b, b.GetLength());
    return result;
}

CString operator+(const CString& a, const wchar_t* b)
{
    // Shares a's block at first; the append then detaches result, leaving a untouched.
    CString result(a);
    result += b;
    return result;
}

CString operator+(const wchar_t* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, wchar_t b)
{
    CString result(a);
    result.AppendChar(b);
    return result;
}

CString operator+(wchar_t a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

// --- comparison and search -----------------------------------------------------------------

int CString::Compare(const wchar_t* text) const noexcept
{
    // Compares character values, so case matters and no locale applies; null counts as empty.
    return wcscmp(m_pszData, text ? text : L"");
}

int CString::CompareNoCase(const wchar_t* text) const noexcept
{
    // Ignores case without using the locale. Null must be replaced because the function rejects
    // it.
    int result = CompareStringOrdinal(m_pszData, -1, text ? text : L"", -1, TRUE);
    return result - CSTR_EQUAL;     // CSTR_LESS_THAN, CSTR_EQUAL, CSTR_GREATER_THAN are 1, 2, 3
}

int CString::Find(wchar_t ch, int start) const noexcept
{
    // A start equal to the length finds nothing, and neither does a search for the terminator.
    if (start < 0 || start >= GetLength())
        return -1;
    const wchar_t* hit = wmemchr(m_pszData + start, ch, GetLength() - start);
    return hit ? static_cast<int>(hit - m_pszData) : -1;
}

int CString::Find(const wchar_t* sub, int start) const noexcept
{
    // Unlike the character search, start may equal the length: an empty sub is found there, so
    // L"abc" searched from 3 answers 3.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const wchar_t* hit = wcsstr(m_pszData + start, sub);
    return hit ? static_cast<int>(hit - m_pszData) : -1;
}

int CString::ReverseFind(wchar_t ch) const noexcept
{
    for (int i = GetLength() - 1; i >= 0; --i)
        if (m_pszData[i] == ch)
            return i;
    return -1;
}

int CString::FindOneOf(const wchar_t* chars) const noexcept
{
    if (!chars)
        return -1;
    size_t at = wcscspn(m_pszData, chars);
    return static_cast<int>(at) < GetLength() ? static_cast<int>(at) : -1;
}

// --- extraction ----------------------------------------------------------------------------

CString CString::Mid(int first) const { return Mid(first, INT_MAX); }

// Out-of-range values are clamped, not refused. A negative start does not shorten the count:
// Mid(-2, 3) of L"hello" is L"hel".
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first > GetLength())
        first = GetLength();
    // Written as a subtraction because first + count would overflow for the INT_MAX that the
    // one-argument form passes.
    if (count > GetLength() - first)
        count = GetLength() - first;
    // The whole string is returned by sharing the block.
    if (first == 0 && count == GetLength())
        return *this;
    return CString(m_pszData + first, count);
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const
{
    if (count < 0)
        count = 0;
    if (count > GetLength())
        count = GetLength();
    // Both limits are applied first, so the start cannot be negative: Right(9) of a 5-character
    // string starts at 0.
    return Mid(GetLength() - count, count);
}

// --- editing -------------------------------------------------------------------------------

int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int count = 0;
    if (oldCh == newCh)
        return 0;
    for (int i = 0; i < GetLength(); ++i) {
        if (m_pszData[i] == oldCh) {
            // Detaches at the first hit only, so a string without oldCh keeps sharing its block.
            // The loop indexes m_pszData afresh, as the block may have moved.
            if (count++ == 0)
                PrepareWrite(GetLength());
            m_pszData[i] = newCh;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    int oldLength = SafeLength(oldText);
    // An empty pattern would match at every position without advancing.
    if (oldLength == 0)
        return 0;
    int newLength = SafeLength(newText);
    int count = 0;
    // Counts matches that do not overlap: L"aa" occurs once in L"aaa".
    for (const wchar_t* hit = wcsstr(m_pszData, oldText); hit; hit = wcsstr(hit + oldLength, oldText))
        ++count;
    if (count == 0)
        return 0;
    CString result;
    // The exact final length: L"a-b-c" with L"-" replaced by L", " needs 5 + 2 * (2 - 1) = 7. Null
    // newText has length 0, so the matches are simply deleted.
    result.Preallocate(GetLength() + count * (newLength - oldLength));
    const wchar_t* from = m_pszData;
    for (const wchar_t* hit = wcsstr(from, oldText); hit; hit = wcsstr(from, oldText)) {
        // Building in a separate string keeps oldText and newText valid even if they point into
        // this one.
        result.Append(from, static_cast<int>(hit - from));
        result.Append(newText, newLength);
        // Continues in the original text after the match, so replacements are not searched again
        // and replacing L"a" with L"aa" ends.
        from = hit + oldLength;
    }
    result.Append(from, static_cast<int>(m_pszData + GetLength() - from));
    *this = static_cast<CString&&>(result);
    return count;
}

int CString::Remove(wchar_t ch)
{
    // Avoids detaching a shared block when there is nothing to remove.
    if (Find(ch) < 0)
        return 0;
    PrepareWrite(GetLength());
    int kept = 0;
    for (int i = 0; i < GetLength(); ++i)
        if (m_pszData[i] != ch)
            m_pszData[kept++] = m_pszData[i];
    int removed = GetLength() - kept;
    SetLength(kept);
    return removed;
}

int CString::Insert(int index, wchar_t ch)
{
    // A null character makes this an empty text, so nothing is inserted.
    wchar_t text[2] = {ch, L'\0'};
    return Insert(index, text);
}

int CString::Insert(int index, const wchar_t* text)
{
    int length = SafeLength(text);
    // Positions outside the string move to its nearest end; the answer is the resulting length
    // even if nothing was inserted.
    if (index < 0)
        index = 0;
    if (index > GetLength())
        index = GetLength();
    if (length > 0) {
        CString copy(text, length);     // the text may lie inside this string
        int old = GetLength();
        PrepareWrite(old + length);
        // The tail moves first, and its ranges may overlap. Inserting L"XY" at 1 in L"abc" moves
        // the 2 characters L"bc" to 3, then fills 1 and 2, giving L"aXYbc".
        wmemmove(m_pszData + index + length, m_pszData + index, old - index);
        wmemcpy(m_pszData + index, copy.m_pszData, length);
        SetLength(old + length);
    }
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // Nothing to delete means no detaching, which the trim methods rely on when there is nothing
    // to cut.
    if (count > 0 && index < GetLength()) {
        if (count > GetLength() - index)
            count = GetLength() - index;
        PrepareWrite(GetLength());
        // Delete(1, 2) on L"abcde" moves 5 - 1 - 2 = 2 characters to index 1, leaving L"ade";
        // SetLength then writes the new terminator.
        wmemmove(m_pszData + index, m_pszData + index + count, GetLength() - index - count);
        SetLength(GetLength() - count);
    }
    return GetLength();
}

// --- trimming and case ---------------------------------------------------------------------

namespace {

bool IsSpace(wchar_t ch) noexcept { return iswspace(ch) != 0; }

// Length of the text once the characters that `drop` accepts are cut from its end.
template <class Drop> int KeptEnd(const wchar_t* text, int length, Drop drop)
{
    while (length > 0 && drop(text[length - 1]))
        --length;
    return length;
}

// Number of leading characters that `drop` accepts.
template <class Drop> int DroppedStart(const wchar_t* text, int length, Drop drop)
{
    int start = 0;
    while (start < length && drop(text[start]))
        ++start;
    return start;
}

} // namespace

CString& CString::TrimRight()
{
    int end = KeptEnd(m_pszData, GetLength(), IsSpace);
    // When nothing is trimmed the count is 0 and Delete leaves the block shared.
    Delete(end, GetLength() - end);
    return *this;
}

CString& CString::TrimRight(wchar_t ch)
{
    int end = KeptEnd(m_pszData, GetLength(), [ch](wchar_t c) { return c == ch; });
    Delete(end, GetLength() - end);
    return *this;
}

CString& CString::TrimRight(const wchar_t* chars)
{
    // InSet accepts nothing from a null set, so the string stays as it is.
    int end = KeptEnd(m_pszData, GetLength(), [chars](wchar_t c) { return InSet(c, chars); });
    Delete(end, GetLength() - end);
    return *this;
}

CString& CString::TrimLeft()
{
    Delete(0, DroppedStart(m_pszData, GetLength(), IsSpace));
    return *this;
}

CString& CString::TrimLeft(wchar_t ch)
{
    Delete(0, DroppedStart(m_pszData, GetLength(), [ch](wchar_t c) { return c == ch; }));
    return *this;
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    Delete(0, DroppedStart(m_pszData, GetLength(), [chars](wchar_t c) { return InSet(c, chars); }));
    return *this;
}

// The end is cut first, so TrimLeft has fewer characters to move.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::MakeUpper()
{
    if (!IsEmpty()) {
        // CharUpperBuffW writes in place and keeps the length, so the block must be ours but needs
        // no extra room.
        PrepareWrite(GetLength());
        CharUpperBuffW(m_pszData, GetLength());
    }
    return *this;
}

CString& CString::MakeLower()
{
    if (!IsEmpty()) {
        PrepareWrite(GetLength());
        CharLowerBuffW(m_pszData, GetLength());
    }
    return *this;
}

CString& CString::MakeReverse()
{
    if (!IsEmpty()) {
        PrepareWrite(GetLength());
        // Swaps pairs from both ends inwards; the middle character of an odd length stays put.
        for (int i = 0, j = GetLength() - 1; i < j; ++i, --j) {
            wchar_t t = m_pszData[i];
            m_pszData[i] = m_pszData[j];
            m_pszData[j] = t;
        }
    }
    return *this;
}

// --- formatting ----------------------------------------------------------------------------

void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    // Formatted apart: an argument may be this string's own text, which emptying would free.
    CString result;
    // A null format or a failed one leaves result empty, so this string ends up empty, whereas
    // AppendFormatV leaves its text alone.
    result.AppendFormatV(format, args);
    *this = std::move(result);
}

void CString::AppendFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const wchar_t* format, va_list args)
{
    if (!format)
        return;
    va_list counting;
    // Measuring uses up an argument list, and args is needed again for the real formatting.
    va_copy(counting, args);
    // The length without the terminator, or negative when the format fails.
    int length = _vscwprintf(format, counting);
    va_end(counting);
    if (length <= 0)
        return;
    // Formatted apart, then appended: an argument may be this string's own text, which growing
    // the buffer would free and writing after it would lose its end.
    CString piece;
    piece.PrepareWrite(length);
    // The size includes the terminator, for which every block has one character beyond its
    // capacity.
    _vsnwprintf(piece.m_pszData, static_cast<size_t>(length) + 1, format, args);
    piece.SetLength(length);
    Append(piece.m_pszData, length);
}

// --- direct buffer access ------------------------------------------------------------------

wchar_t* CString::GetBuffer() { return GetBuffer(GetLength()); }

// Keeps the current text and detaches from other owners. After writing, call ReleaseBuffer so that
// the stored length agrees with the buffer; the pointer is good only until the string next changes
// its block.
wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength < GetLength())
        minLength = GetLength();
    // Asking for at least 1 gives even an empty string a block of its own, never the shared empty
    // one.
    PrepareWrite(minLength > 0 ? minLength : 1);
    return m_pszData;
}

wchar_t* CString::GetBufferSetLength(int length)
{
    if (length < 0)
        length = 0;
    GetBuffer(length);
    // Characters past the old text are not initialised; the caller has to fill them.
    SetLength(length);
    return m_pszData;
}

void CString::ReleaseBuffer(int newLength)
{
    Data* data = Header();
    // The shared empty string must not be written, and its length is already right.
    if (data->refs < 0)
        return;
    // A negative length means the text ends at its first null; the search stops at capacity in
    // case the caller left none.
    if (newLength < 0)
        newLength = static_cast<int>(wcsnlen(m_pszData, data->capacity));
    if (newLength > data->capacity)
        newLength = data->capacity;
    SetLength(newLength);
}

void CString::Preallocate(int length)
{
    // Reserves room without changing the length; a request no longer than the text does nothing,
    // not even detach a shared block.
    if (length > GetLength())
        PrepareWrite(length);
}
