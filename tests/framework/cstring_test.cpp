// cstring_test.cpp -- CString: editing, searching, formatting and copy on write.
#include <framework/cstring.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks CString against literal expected text: edits from a table, then searches and cuts,
// comparison, sharing between copies, direct buffer access and construction. In the edit table a
// row holds an input, a lambda that changes the string in place and the text it must leave. The
// loop builds a new CString for each row, so no row sees what another did. The tests below the
// table each make their own strings and can run in any order.
struct EditCase {
    const char* label;
    const wchar_t* input;
    std::function<void(CString&)> edit;
    const wchar_t* expected;
};

TEST(CString, EditsAsDocumented)
{
    // Rows that pass the string its own text need the source read before its buffer is moved or
    // freed. Indexes and counts are clamped: an insert at 9 in "ab" lands at the end, and deleting
    // 30 from 1 in "abc" leaves "a". In %3.4i the precision pads 12 to "0012", already wider than
    // 3.
    const EditCase cases[] = {
        {"trim both", L"  \t a b \r\n", [](CString& s) { s.Trim(); }, L"a b"},
        {"trim left", L"  ab ", [](CString& s) { s.TrimLeft(); }, L"ab "},
        {"trim right char", L"xxabxx", [](CString& s) { s.TrimRight(L'x'); }, L"xxab"},
        {"trim set", L"-=ab=-", [](CString& s) { s.Trim(L"=-"); }, L"ab"},
        {"trim all blanks", L"   ", [](CString& s) { s.Trim(); }, L""},
        {"replace text", L"a\\nb\\n", [](CString& s) { s.Replace(L"\\n", L"\n"); }, L"a\nb\n"},
        {"replace grows", L"aXbX", [](CString& s) { s.Replace(L"X", L"123"); }, L"a123b123"},
        {"replace char", L"a.b.c", [](CString& s) { s.Replace(L'.', L'/'); }, L"a/b/c"},
        {"remove", L"a-b-c", [](CString& s) { s.Remove(L'-'); }, L"abc"},
        {"insert", L"ac", [](CString& s) { s.Insert(1, L"b"); }, L"abc"},
        {"insert past end", L"ab", [](CString& s) { s.Insert(9, L'c'); }, L"abc"},
        {"delete", L"abcdef", [](CString& s) { s.Delete(1, 3); }, L"aef"},
        {"delete too many", L"abc", [](CString& s) { s.Delete(1, 30); }, L"a"},
        {"upper unicode", L"français", [](CString& s) { s.MakeUpper(); }, L"FRANÇAIS"},
        {"lower", L"ÉcRan", [](CString& s) { s.MakeLower(); }, L"écran"},
        {"reverse", L"abc", [](CString& s) { s.MakeReverse(); }, L"cba"},
        {"append self", L"ab", [](CString& s) { s += s; }, L"abab"},
        {"append a piece of itself", L"abcd", [](CString& s) { s.Append(static_cast<const wchar_t*>(s) + 2, 2); },
         L"abcdcd"},
        {"append char", L"ab", [](CString& s) { s += L'c'; }, L"abc"},
        {"format wide and narrow", L"", [](CString& s) { s.Format(L"%s|%hs|%d|%3.4i", L"w", "n", -7, 12); }, L"w|n|-7|0012"},
        {"append format", L"x=", [](CString& s) { s.AppendFormat(L"%d string", 42); }, L"x=42 string"},
        {"format of itself", L"abcdefgh", [](CString& s) { s.Format(L"%s-%s", s.GetString(), s.GetString()); },
         L"abcdefgh-abcdefgh"},
        {"append format of itself", L"abcdefgh", [](CString& s) { s.AppendFormat(L"+%s", s.GetString()); },
         L"abcdefgh+abcdefgh"},
        {"set at", L"abc", [](CString& s) { s.SetAt(1, L'X'); }, L"aXc"},
    };
    for (const auto& c : cases) {
        CString s(c.input);
        c.edit(s);
        EXPECT_STREQ(c.expected, s) << c.label;
        // EXPECT_STREQ stops at the first null, so the length the string keeps is compared on its
        // own; a stale one would otherwise go unnoticed.
        EXPECT_EQ(static_cast<int>(wcslen(c.expected)), s.GetLength()) << c.label;
    }
}

TEST(CString, ExtractsAndSearches)
{
    CString s(L"Page %d of %d");
    EXPECT_EQ(5, s.Find(L'%'));
    // The start index is included in the search. The second % stands at 11, so starting at 6 finds
    // it, while starting at 12, the final d, finds nothing.
    EXPECT_EQ(11, s.Find(L'%', 6));
    EXPECT_EQ(-1, s.Find(L'%', 12));
    EXPECT_EQ(8, s.Find(L"of"));
    EXPECT_EQ(-1, s.Find(L"xyz"));
    EXPECT_EQ(11, s.ReverseFind(L'%'));
    // The argument is a set, not a text to match: the blank at 4 comes before the % at 5.
    EXPECT_EQ(4, s.FindOneOf(L" %"));
    EXPECT_STREQ(L"Page", s.Left(4));
    EXPECT_STREQ(L"%d", s.Right(2));
    EXPECT_STREQ(L"of %d", s.Mid(8));
    EXPECT_STREQ(L"of", s.Mid(8, 2));
    // Positions and counts out of range are clamped, not refused: Mid past the end and a negative
    // Left give "", and Left(99) gives the whole text.
    EXPECT_STREQ(L"", s.Mid(50));
    EXPECT_STREQ(L"Page %d of %d", s.Left(99));
    EXPECT_STREQ(L"", s.Left(-1));
}

TEST(CString, ComparesOrdinallyAndWithoutCase)
{
    CString english(L"English");
    EXPECT_EQ(0, english.CompareNoCase(L"ENGLISH"));
    EXPECT_EQ(0, CString(L"Español").CompareNoCase(L"ESPAÑOL"));
    EXPECT_LT(english.CompareNoCase(L"french"), 0);
    EXPECT_GT(english.CompareNoCase(L"Dutch"), 0);
    EXPECT_NE(0, english.Compare(L"english"));
    EXPECT_TRUE(english == L"English");
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
    EXPECT_EQ(0, CString().CompareNoCase(nullptr));
}

TEST(CString, CopiesShareUntilChanged)
{
    CString original(L"shared text");
    CString copy(original);
    // Equal addresses show that the copy shares the buffer. SetAt must therefore give the copy a
    // buffer of its own before writing, or the original would change with it.
    EXPECT_EQ(original.GetString(), copy.GetString());
    copy.SetAt(0, L'S');
    EXPECT_NE(original.GetString(), copy.GetString());
    EXPECT_STREQ(L"shared text", original);
    EXPECT_STREQ(L"Shared text", copy);

    CString moved(static_cast<CString&&>(copy));
    EXPECT_STREQ(L"Shared text", moved);
    // A moved-from string is empty, not merely in some valid state.
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(CString, BufferAccess)
{
    CString s(L"abc");
    CString keep(s);
    // The call has to leave the buffer shared with keep and make room for 10 characters and the
    // terminator, which is just what wcscpy writes.
    wchar_t* buffer = s.GetBuffer(10);
    wcscpy(buffer, L"0123456789");
    s.ReleaseBuffer();
    EXPECT_STREQ(L"0123456789", s);
    EXPECT_STREQ(L"abc", keep);     // the shared buffer was not written
    s.GetBuffer();
    // An explicit length cuts the text from 10 characters to 4; without one, as above,
    // ReleaseBuffer measures up to the terminator.
    s.ReleaseBuffer(4);
    EXPECT_STREQ(L"0123", s);
    // The length is set to 2 at once, so no ReleaseBuffer follows: "0123" becomes "01", then "x1".
    wchar_t* sized = s.GetBufferSetLength(2);
    sized[0] = L'x';
    EXPECT_STREQ(L"x1", s);
}

TEST(CString, ConstructsFromOtherForms)
{
    // The cast selects the wide-text constructor, for which null means an empty string.
    EXPECT_STREQ(L"", CString(static_cast<const wchar_t*>(nullptr)));
    EXPECT_STREQ(L"ab", CString(L"abcdef", 2));
    EXPECT_STREQ(L"---", CString(L'-', 3));
    EXPECT_STREQ(L"ansi", CString("ansi"));
    EXPECT_STREQ(L"a1", CString(L"a") + L"1");
    EXPECT_STREQ(L"1a", L"1" + CString(L"a"));
    EXPECT_STREQ(L"ab", CString(L"a") + CString(L"b"));
    EXPECT_STREQ(L"a!", CString(L"a") + L'!');
}

} // namespace
