// record_lifecycle_test.cpp -- CINIValue::Build, the element sizes, and a tree's lifecycle:
// Create, Release, Clean, GetCount, Report and sharing between copies.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using ini_test::StderrCapture;

// These tests check CINIValue and CINIFile through their return codes and the exact text they
// write to standard error. Each Take() empties the capture, so an expectation sees only the
// messages since the one before, and an empty string proves that a call was silent. Calls and
// Takes must therefore keep their order. The two constants hold the messages of the two ways Build
// refuses its arguments: a missing name, missing data or zero count, and a name of unusable
// length.
const std::wstring kBuildParams = L"\nFailure : CINIValue::ValueBuild() > Invalid param(s) passed function!";
const std::wstring kBuildName = L"\nFailure : CINIValue::ValueBuild() > Invalid value name passed to function!";

TEST(IniValue, BuildChecksItsArgumentsAndLeavesAFailedRecordAlone)
{
    int data[2] = {1, 2};
    // caName has 16384 bytes, so 16383 characters and the terminating zero just fit, and one more
    // character is too many.
    std::string longest(16383, 'n');
    std::string tooLong(16384, 'n');
    struct Case {
        const char* label;
        const char* name;
        int count;
        void* data;
        int result;
        std::wstring message;
    } cases[] = {
        {"plain", "Count", 2, data, 1, L""},
        {"negative count is kept", "Count", -3, data, 1, L""},
        {"any type code", "Count", 1, data, 1, L""},
        {"longest name", longest.c_str(), 1, data, 1, L""},
        {"count 0", "Count", 0, data, 0, kBuildParams},
        {"no data", "Count", 1, nullptr, 0, kBuildParams},
        {"no name", nullptr, 1, data, 0, kBuildParams},
        {"empty name", "", 1, data, 0, kBuildName},
        {"name too long", tooLong.c_str(), 1, data, 0, kBuildName},
    };
    StderrCapture capture;
    for (const Case& c : cases) {
        CINIValue value;
        // The name "before" and type 77 mark the record, so a refused Build that wrote even part
        // of its arguments would show.
        std::strcpy(value.caName, "before");
        value.iType = 77;
        // Type 9 is accepted here although ValueAdd refuses it later: Build does not check the
        // type code, and it keeps a count of -3 as given.
        EXPECT_EQ(c.result, value.Build(c.name, 9, c.count, 3, c.data)) << c.label;
        EXPECT_EQ(c.message, capture.Take()) << c.label;
        if (c.result) {
            EXPECT_STREQ(c.name, value.caName) << c.label;
            EXPECT_EQ(9, value.iType);
            EXPECT_EQ(c.count, value.iCount);
            EXPECT_EQ(3, value.iFormat);
            EXPECT_EQ(c.data, value.pData);
        } else {
            EXPECT_STREQ("before", value.caName) << c.label;
            EXPECT_EQ(77, value.iType) << c.label;
        }
    }
}

// The offsets are those of a 64-bit build: iCount ends at 16396, and the pointer after it is
// aligned to 8 bytes, which gives 16400. Code that shares the record with the library relies on
// these positions.
TEST(IniValue, RecordLayoutIsFixed)
{
    EXPECT_EQ(0u, offsetof(CINIValue, caName));
    EXPECT_EQ(16384u, offsetof(CINIValue, iType));
    EXPECT_EQ(16388u, offsetof(CINIValue, iFormat));
    EXPECT_EQ(16392u, offsetof(CINIValue, iCount));
    EXPECT_EQ(16400u, offsetof(CINIValue, pData));
}

// The failure is reported twice, first by the size lookup and then by ValueAdd that called it, and
// the section must still hold no value afterwards.
TEST(IniValue, AnInvalidTypeIsRefusedWhenAdded)
{
    CINIFile file;
    ASSERT_EQ(1, file.Create());
    ASSERT_EQ(1, file.SectionAdd("General"));
    int data = 5;
    CINIValue value("Odd", 9, 1, 1, &data);
    StderrCapture capture;
    EXPECT_EQ(0, file.ValueAdd(&value));
    EXPECT_EQ(L"\nFailure : INIGetTypeSize() > Invalid type!\nFailure : CINIFile::ValueAdd() > INIGetTypeSize() failed!",
              capture.Take());
    EXPECT_EQ(0, file.SectionGetCount());
}

// Release succeeds silently on an object that was never created, and may be repeated. The other
// calls here answer 0 and name themselves in their message.
TEST(IniFile, NotCreatedObjectsAnswerWithTheirMessages)
{
    CINIFile file;
    StderrCapture capture;
    EXPECT_EQ(1, file.Release());
    EXPECT_EQ(1, file.Release());
    EXPECT_EQ(L"", capture.Take());
    EXPECT_EQ(0, file.GetCount());
    EXPECT_EQ(L"\nFailure : CINIFile::GetCount() > Instance has not been created!", capture.Take());
    EXPECT_EQ(0, file.Clean());
    EXPECT_EQ(L"\nFailure : CINIFile::Clean() > Instance has not been created!", capture.Take());
    EXPECT_EQ(0, file.Report());
    EXPECT_EQ(L"\nFailure : CINIFile::Report() > Invalid param(s) passed to function!", capture.Take());
    EXPECT_EQ(0, file.SectionAdd("A"));
    EXPECT_EQ(L"\nFailure : CINIFile::SectionAdd() > Instance has not been created!", capture.Take());
    EXPECT_EQ(0, file.SaveAs(L"x.ini", 0));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Instance has not been created!", capture.Take());
}

// Clean works on an empty tree as well as a filled one. Adding "A" again afterwards shows that the
// old name is gone and that no new Create is needed.
TEST(IniFile, CleanEmptiesTheTreeAndKeepsItCreated)
{
    CINIFile file;
    ASSERT_EQ(1, file.Create());
    StderrCapture capture;
    EXPECT_EQ(1, file.Clean());
    EXPECT_EQ(0, file.GetCount());
    file.SectionAdd("A");
    file.SectionAdd("B");
    int data = 1;
    CINIValue value("v", 1, 1, 1, &data);
    file.ValueAdd(&value);
    EXPECT_EQ(2, file.GetCount());
    EXPECT_EQ(1, file.Clean());
    EXPECT_EQ(0, file.GetCount());
    EXPECT_EQ(1, file.SectionAdd("A"));
    EXPECT_EQ(L"", capture.Take());
}

TEST(IniFile, ReportListsSectionsAndValues)
{
    CINIFile file;
    ASSERT_EQ(1, file.Create());
    StderrCapture capture;
    EXPECT_EQ(1, file.Report());
    EXPECT_EQ(L"\nReporting INI file: Number of sections <0>\n\n", capture.Take());

    file.SectionAdd("General");
    int numbers[3] = {1, 2, 3};
    CINIValue value("Count", 1, 3, 1, numbers);
    file.ValueAdd(&value);
    char text[6] = "abc";
    // The same record is built again for the second value. The report below still lists Count with
    // type 1 and 3 elements, so ValueAdd must have taken its own copy of those fields.
    value.Build("Text", 5, 3, 5, text);
    file.ValueAdd(&value);
    file.SectionAdd("Empty");
    // Adding "Empty" made it the current section. Moving back to General lets the name check at
    // the end notice a Report that leaves the cursor elsewhere.
    file.SectionFirst();
    EXPECT_EQ(1, file.Report());
    EXPECT_EQ(L"\nReporting INI file: Number of sections <2>"
              L"\n\nSection name [General], number of values <2>"
              L"\n\tValue name <Count>    \t\tvalue type <1>    \t\t\tnumber of elements <3>"
              L"\n\tValue name <Text>    \t\tvalue type <5>    \t\t\tnumber of elements <3>"
              L"\n\nSection name [Empty], number of values <0>\n\n",
              capture.Take());
    CString name;
    file.SectionGetName(&name);
    EXPECT_STREQ(L"General", name) << "Report moves no cursor";
}

TEST(IniFile, CopiesShareOneTreeReleasedOnce)
{
    // The first object lives on the heap so that it can be destroyed while the other two still use
    // the tree.
    CINIFile* first = new CINIFile;
    ASSERT_EQ(1, first->Create());
    first->SectionAdd("Shared");
    CINIFile second;
    second = *first;
    CINIFile third(second);
    // A section added through one copy is counted by the others, which shows that assignment and
    // copy construction share the tree and do not duplicate it.
    second.SectionAdd("Added");
    EXPECT_EQ(2, first->GetCount());
    EXPECT_EQ(2, third.GetCount());
    delete first;                       // the others keep the tree
    EXPECT_EQ(2, second.GetCount());
    // Release gives up only this object's hold; the third still finds the section that was added
    // through the second.
    EXPECT_EQ(1, second.Release());
    EXPECT_EQ(1, third.SectionExists("added"));
    third = third;                      // self-assignment keeps the tree
    EXPECT_EQ(2, third.GetCount());
    CINIFile other;
    other.Create();
    // The other tree is created but empty, so a count of 0 shows that the assignment switched
    // trees.
    third = other;                      // the last holder of the shared tree frees it
    EXPECT_EQ(0, third.GetCount());
}

} // namespace
