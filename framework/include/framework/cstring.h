// cstring.h -- CString, the framework's reference-counted UTF-16 string.
// Classes in this file: CString.
//
// Copies share one buffer until one of them is changed (copy on write). The buffer lives on
// the framework heap, so a string may be created in one module and released in another.
#pragma once

#include "framework/fwdefs.h"

#include <cstdarg>

class FW_API CString {
public:
    CString() noexcept;
    CString(const CString& other) noexcept;
    CString(CString&& other) noexcept;
    CString(const wchar_t* text);                 // null is taken as empty
    CString(const wchar_t* text, int length);
    CString(wchar_t ch, int repeat = 1);
    explicit CString(const char* text);           // converted from the ANSI code page
    ~CString();

    CString& operator=(const CString& other) noexcept;
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t ch);

    int GetLength() const noexcept { return Header()->length; }
    bool IsEmpty() const noexcept { return Header()->length == 0; }
    void Empty() noexcept;

    const wchar_t* GetString() const noexcept { return m_pszData; }
    operator const wchar_t*() const noexcept { return m_pszData; }
    wchar_t GetAt(int index) const noexcept { return m_pszData[index]; }
    wchar_t operator[](int index) const noexcept { return m_pszData[index]; }
    void SetAt(int index, wchar_t ch);

    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);
    void Append(const wchar_t* text, int length);
    void AppendChar(wchar_t ch);

    int Compare(const wchar_t* text) const noexcept;        // ordinal, like wcscmp
    int CompareNoCase(const wchar_t* text) const noexcept;  // ordinal after Unicode upper-casing

    int Find(wchar_t ch, int start = 0) const noexcept;
    int Find(const wchar_t* sub, int start = 0) const noexcept;
    int ReverseFind(wchar_t ch) const noexcept;
    int FindOneOf(const wchar_t* chars) const noexcept;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    int Replace(wchar_t oldCh, wchar_t newCh);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    // Without an argument the white-space characters of iswspace are removed.
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // The string resource: the current module's first, then the framework's own (its
    // indicator texts and prompts). FALSE, with the string emptied, when neither has it.
    BOOL LoadString(UINT id);

    // msvcrt conventions: %s takes a wide string, %hs an 8-bit one.
    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormat(const wchar_t* format, ...);
    void AppendFormatV(const wchar_t* format, va_list args);

    // The buffer belongs to this string alone until ReleaseBuffer; -1 takes the length up to
    // the first null character.
    wchar_t* GetBuffer();
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void Preallocate(int length);

    friend FW_API CString operator+(const CString& a, const CString& b);
    friend FW_API CString operator+(const CString& a, const wchar_t* b);
    friend FW_API CString operator+(const wchar_t* a, const CString& b);
    friend FW_API CString operator+(const CString& a, wchar_t b);
    friend FW_API CString operator+(wchar_t a, const CString& b);

private:
    struct Data {
        LONG refs;      // -1 marks the shared empty string, which is never freed
        int length;     // characters, without the terminating null
        int capacity;   // characters the buffer can hold, without the terminating null
        wchar_t* Chars() noexcept { return reinterpret_cast<wchar_t*>(this + 1); }
    };

    Data* Header() const noexcept { return reinterpret_cast<Data*>(m_pszData) - 1; }
    static Data* Allocate(int capacity);
    static void Release(Data* data) noexcept;
    void Assign(const wchar_t* text, int length);
    void PrepareWrite(int capacity);    // sole owner of a buffer of at least this capacity
    void SetLength(int length) noexcept;

    wchar_t* m_pszData;
};

inline bool operator==(const CString& a, const CString& b) noexcept { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) noexcept { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) noexcept { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const wchar_t* b) noexcept { return a.Compare(b) != 0; }
inline bool operator!=(const wchar_t* a, const CString& b) noexcept { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) noexcept { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) noexcept { return a.Compare(b) > 0; }
