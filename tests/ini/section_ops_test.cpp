// section_ops_test.cpp -- adding, finding, walking, cleaning and removing sections, and the
// section cursor, with the exact failure messages.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using ini_test::StderrCapture;

std::wstring CurrentName(CINIFile& file)
{
    CString name;
    return file.SectionGetName(&name) ? std::wstring(name.GetString()) : L"<none>";
}

// The capture is declared after the tree and so is destroyed first, which puts standard error back
// before the tree goes. Both exist before SetUp runs, so messages from the setup would be captured
// too.
class Sections : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, file.Create());
        for (const char* name : {"A", "B", "C"})
            ASSERT_EQ(1, file.SectionAdd(name));
    }
    // The value goes into the current section, so tests call SectionGoto first. The data is static
    // so that its address stays valid after the call.
    void AddValue(const char* name)
    {
        static int data = 7;
        CINIValue value(name, 1, 1, 1, &data);
        ASSERT_EQ(1, file.ValueAdd(&value));
    }
    CINIFile file;
    StderrCapture capture;
};

TEST_F(Sections, NamesAreCaseInsensitiveAndUnique)
{
    EXPECT_EQ(1, file.SectionAdd("General"));
    EXPECT_EQ(0, file.SectionAdd("GENERAL"));
    EXPECT_EQ(L"\nFailure : CINIFile::SectionAdd() > The section <GENERAL> already exists in this INI file!", capture.Take());
    EXPECT_EQ(1, file.SectionGoto("general"));
    EXPECT_EQ(L"General", CurrentName(file));
    EXPECT_EQ(1, file.SectionExists("gEnErAl"));
    EXPECT_EQ(0, file.SectionExists("Missing"));
    // A, B, C and General make 4; the refused GENERAL adds nothing.
    EXPECT_EQ(4, file.GetCount());
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Sections, InvalidNamesAreRefused)
{
    std::string tooLong(16384, 's');
    std::string longest(16383, 's');
    const std::wstring reason = L"Invalid name passed to function!";
    // The five operations share one signature, so a table of member pointers can run each of them
    // against a null, an empty and a too long name. Their messages differ only in the operation's
    // name.
    struct Case {
        const char* operation;
        int (CINIFile::*call)(const char*);
    } operations[] = {
        {"SectionAdd", &CINIFile::SectionAdd},     {"SectionClean", &CINIFile::SectionClean},
        {"SectionExists", &CINIFile::SectionExists}, {"SectionGoto", &CINIFile::SectionGoto},
        {"SectionRemove", &CINIFile::SectionRemove},
    };
    for (const Case& c : operations) {
        std::wstring expected = L"\nFailure : CINIFile::" + std::wstring(c.operation, c.operation + strlen(c.operation)) +
                                L"() > " + reason;
        // The cast gives all three elements the same type, which the braced list needs for its
        // type to be deduced.
        for (const char* name : {static_cast<const char*>(nullptr), "", tooLong.c_str()}) {
            EXPECT_EQ(0, (file.*c.call)(name)) << c.operation;
            EXPECT_EQ(expected, capture.Take()) << c.operation;
        }
    }
    EXPECT_EQ(1, file.SectionAdd(longest.c_str()));
    EXPECT_EQ(1, file.SectionExists(longest.c_str()));
}

TEST_F(Sections, WalkingStopsSilentlyAtBothEnds)
{
    EXPECT_EQ(L"C", CurrentName(file)) << "the last added is current";
    // A step past the end answers 0 and leaves the cursor on C, so the two steps back reach B and
    // then A.
    EXPECT_EQ(0, file.SectionNext());
    EXPECT_EQ(1, file.SectionPrev());
    EXPECT_EQ(1, file.SectionPrev());
    EXPECT_EQ(L"A", CurrentName(file));
    EXPECT_EQ(0, file.SectionPrev());
    EXPECT_EQ(1, file.SectionLast());
    EXPECT_EQ(L"C", CurrentName(file));
    EXPECT_EQ(1, file.SectionFirst());
    EXPECT_EQ(1, file.SectionNext());
    EXPECT_EQ(L"B", CurrentName(file));
    EXPECT_EQ(L"", capture.Take());
}

TEST_F(Sections, EmptyTreeMessages)
{
    file.Clean();
    CString name;
    // The calls run while the table is being built, and braced initializers are evaluated from
    // left to right. The messages can therefore be joined in table order and compared with a
    // single Take(). SectionExists is a plain question, so it answers 0 without a message.
    struct Case {
        const wchar_t* label;
        int result;
        std::wstring message;
    } cases[] = {
        {L"first", file.SectionFirst(), L"\nFailure : CINIFile::SectionFirst() > No sections exist in this INI file!"},
        {L"last", file.SectionLast(), L"\nFailure : CINIFile::SectionLast() > No section exist in this INI file!"},
        {L"next", file.SectionNext(), L"\nFailure : CINIFile::SectionNext() > No sections exist in this INI file!"},
        {L"prev", file.SectionPrev(), L"\nFailure : CINIFile::SectionPrev() > No section exist in this INI file!"},
        {L"goto", file.SectionGoto("A"), L"\nFailure : CINIFile::SectionGoto() > No sections exist in this INI file!"},
        {L"count", file.SectionGetCount(), L"\nFailure : CINIFile::SectionGetCount() > No sections exist in this INI file!"},
        {L"name", file.SectionGetName(&name), L"\nFailure : CINIFile::SectionGetName() > No sections exist in this INI file!"},
        {L"clean", file.SectionClean("A"), L"\nFailure : CINIFile::SectionClean() > No sections exist in this INI file!"},
        {L"remove", file.SectionRemove("A"), L"\nFailure : CINIFile::SectionRemove() > No section exist in this INI file!"},
        {L"exists", file.SectionExists("A"), L""},
    };
    // The calls above ran in order; their messages arrive in the same order.
    std::wstring all = capture.Take();
    std::wstring expected;
    for (const Case& c : cases) {
        EXPECT_EQ(0, c.result) << c.label;
        expected += c.message;
    }
    EXPECT_EQ(expected, all);
    // The tree is still empty here, yet the message is about the parameter: the null check comes
    // before the check for sections.
    EXPECT_EQ(0, file.SectionGetName(nullptr));
    EXPECT_EQ(L"\nFailure : CINIFile::SectionGetName() > Invalid param passed to function!", capture.Take());
}

TEST_F(Sections, MissingNamesAreReported)
{
    EXPECT_EQ(0, file.SectionGoto("X"));
    EXPECT_EQ(L"\nFailure : CINIFile::SectionGoto() > Section <X> in this INI file does not exist!", capture.Take());
    EXPECT_EQ(0, file.SectionClean("X"));
    EXPECT_EQ(L"\nFailure : CINIFile::SectionClean() > The section <X> doesn't exists in this INI file!", capture.Take());
    EXPECT_EQ(0, file.SectionRemove("X"));
    EXPECT_EQ(L"\nFailure : CINIFile::SectionRemove() > section <X> does not exist in this INI file!", capture.Take());
}

// The cursor moves only when its own section is removed: from B to C, but not when A goes. E has
// no successor, so removing it leaves no current section although D still exists, and SectionFirst
// is needed to get one again.
TEST_F(Sections, RemovingTheCurrentSectionMovesToItsSuccessor)
{
    file.SectionGoto("B");
    EXPECT_EQ(1, file.SectionRemove("b"));
    EXPECT_EQ(L"C", CurrentName(file));
    EXPECT_EQ(1, file.SectionRemove("A"));
    EXPECT_EQ(L"C", CurrentName(file)) << "another section's removal leaves the cursor";
    EXPECT_EQ(1, file.SectionRemove("C"));
    EXPECT_EQ(0, file.GetCount());
    file.SectionAdd("D");
    file.SectionAdd("E");
    EXPECT_EQ(1, file.SectionRemove("E"));
    // Earlier messages are dropped here so that the next Take() holds only the one from
    // CurrentName.
    capture.Take();
    EXPECT_EQ(L"<none>", CurrentName(file)) << "the last one removed leaves no current section";
    EXPECT_EQ(L"\nFailure : CINIFile::SectionGetName() > No sections exist in this INI file!", capture.Take());
    EXPECT_EQ(0, file.SectionGetCount());
    EXPECT_EQ(L"", capture.Take()) << "sections exist, none current: 0 without a message";
    EXPECT_EQ(1, file.SectionFirst());
    EXPECT_EQ(L"D", CurrentName(file));
}

TEST_F(Sections, CleaningAnotherSectionLeavesTheCurrentOne)
{
    file.SectionGoto("A");
    AddValue("a1");
    file.SectionGoto("B");
    AddValue("b1");
    AddValue("b2");
    file.SectionGoto("A");
    // B is cleaned by name while A is current: A keeps its cursor and its one value, and B stays
    // in the list with none.
    EXPECT_EQ(1, file.SectionClean("B"));
    EXPECT_EQ(L"A", CurrentName(file));
    EXPECT_EQ(1, file.SectionGetCount());
    file.SectionGoto("B");
    EXPECT_EQ(0, file.SectionGetCount());
    CINIValue value;
    EXPECT_EQ(0, file.ValueGetNext(&value));
    EXPECT_EQ(L"\nFailure : CINIFile::ValueGetNext() > No values exist in section <B> in this INI file!", capture.Take());
}

TEST_F(Sections, ManySectionsKeepOrderAndCountsThroughRemovals)
{
    file.Clean();
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(1, file.SectionAdd(("S" + std::to_string(i)).c_str()));
    // Removing every even number, in lower case, leaves the 1500 odd ones from S1 to S2999.
    for (int i = 0; i < 3000; i += 2)
        ASSERT_EQ(1, file.SectionRemove(("s" + std::to_string(i)).c_str()));
    EXPECT_EQ(1500, file.GetCount());
    EXPECT_EQ(0, file.SectionExists("S2998"));
    EXPECT_EQ(1, file.SectionExists("S2999"));
    ASSERT_EQ(1, file.SectionFirst());
    // SectionFirst already stands on the first section, so the count starts at 1. The failed last
    // step leaves the cursor on S2999.
    int walked = 1;
    while (file.SectionNext())
        ++walked;
    EXPECT_EQ(1500, walked);
    EXPECT_EQ(L"S2999", CurrentName(file));
    // The duplicate check must still find a surviving name, in another case, after so many
    // removals. The Take() after it discards the refusal message.
    EXPECT_EQ(0, file.SectionAdd("s2999"));
    capture.Take();
}

} // namespace
