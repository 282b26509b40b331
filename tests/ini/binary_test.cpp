// binary_test.cpp -- the binary INI format byte by byte, its reader's refusals, and Load and
// SaveAs: choosing the reader by name, formats, and what failures leave behind.
#include "ini_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ini_test::DescribeTree;
using ini_test::StderrCapture;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Tests the binary INI format by building files from small byte helpers and comparing them with
// what CINIFile writes, or feeding them to its reader. SaveBinary returns the bytes of a save in
// format 1, and LoadBinary loads bytes under an .inb name so that the binary reader is chosen.
// Refusals are recognised by their exact text on stderr: StderrCapture collects it and Take hands
// over what has arrived since the last Take, so a message left untaken would turn up in the next
// comparison.
const std::string kHeaderStart("INB\x08\x0D\x01", 6);

// High byte first: 2005 is 0x07D5 and becomes 07 D5.
std::string Be16(unsigned v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}; }
std::string Be32(unsigned v) { return Be16(v >> 16) + Be16(v & 0xFFFF); }

// A header for a file of `size` bytes holding `sections` section records.
std::string Header(unsigned size, unsigned sections, unsigned version = 1, unsigned reserved = 0)
{
    // Adds up to 32 bytes. The size field stands at offset 6, where WithSize patches it, and the
    // section count at 22. The strings with zero bytes need their explicit lengths, as a plain
    // literal would end at the first zero.
    return kHeaderStart + Be32(size) + std::string("\x16\x0A", 2) + Be16(2005) + Be16(version) + Be16(reserved) +
           Be16(0) + Be16(0) + Be16(sections) + std::string(8, '\0');
}

// Puts the real length into the size field. The reader refuses a wrong size with its isize
// message, so a file meant to fail another check has to pass through here, and its Header can be
// given a size of 0.
std::string WithSize(std::string bytes)
{
    std::string size = Be32(static_cast<unsigned>(bytes.size()));
    bytes.replace(6, 4, size);
    return bytes;
}

// The "General" / "Count" = {1, 2} file of the format's description.
std::string GeneralCount()
{
    // 32 header bytes, 1 + 7 + 2 for the section and 1 + 1 + 5 + 2 + 8 for the value make 59.
    // Counts are big-endian but the elements are little-endian. The literals are split after the
    // length bytes because a hex escape would otherwise swallow a following C, as in
    // \"\\x05Count\".
    return Header(59, 1) + "\x07" "General" + Be16(1) + "\x01\x05" "Count" + Be16(2) +
           std::string("\x01\0\0\0\x02\0\0\0", 8);
}

// Returns the file's bytes, so the temporary folder need not outlive the call. The check is an
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::string SaveBinary(CINIFile& file, const std::wstring& name = L"out.inb")
{
    TempDir folder;
    std::wstring path = folder / name;
    EXPECT_EQ(1, file.SaveAs(path.c_str(), 1));
    return ReadBytes(path);
}

int LoadBinary(CINIFile& file, const std::string& bytes)
{
    return ini_test::LoadText(file, bytes, L"test.inb");
}

TEST(BinaryFormat, WritesTheDescribedBytes)
{
    CINIFile file;
    file.Create();
    // A tree without sections is saved as the bare header.
    EXPECT_EQ(Header(32, 0), SaveBinary(file));
    file.SectionAdd("General");
    int numbers[2] = {1, 2};
    // The arguments after the name are type, element count and notation. The notation does not
    // appear in the expected bytes.
    CINIValue value("Count", 1, 2, 2, numbers);
    file.ValueAdd(&value);
    EXPECT_EQ(GeneralCount(), SaveBinary(file));

    CINIFile chars;
    chars.Create();
    chars.SectionAdd("S");
    char text[4] = {'a', 'b', 0, 0};
    // Build refills the value object used above. Two elements of type 2 take four bytes, so the
    // record is 1 + 1 + 1 + 2 + 4 = 9 bytes long, after 4 for the section.
    value.Build("C", 2, 2, 4, text);
    chars.ValueAdd(&value);
    EXPECT_EQ(Header(32 + 4 + 9, 1) + "\x01S" + Be16(1) + "\x02\x01" "C" + Be16(2) + std::string("ab\0\0", 4),
              SaveBinary(chars));
}

TEST(BinaryFormat, RoundTripKeepsTypesAndElementsButNotNotations)
{
    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, ini_test::LoadText(file, "[A]\nMask = $ff, $-1f\nR = 1.5\nL = 'x', 'y'\nT = \"hi there\"\n[B]\n"));
    // ValueAdd puts the value into the current section, so B has to be selected first.
    file.SectionGoto("B");
    int flags[2] = {0, 1};
    CINIValue value("Flags", 4, 2, 0, flags);
    file.ValueAdd(&value);
    std::string bytes = SaveBinary(file);
    CINIFile again;
    ASSERT_EQ(1, LoadBinary(again, bytes));
    // Each entry reads name:type/notation:elements. Mask was written as $ff, $-1f and comes back
    // as 255,-31 with notation 0, because the format has no field for the notation.
    EXPECT_EQ("[A]Mask:1/0:255,-31|R:3/0:1.5|L:2/0:xy|T:5/0:hi there|[B]Flags:4/0:0,1|", DescribeTree(again));
    // One Take covers both loads: first the summary of the text reader, then the line of the
    // binary one.
    EXPECT_EQ(ini_test::Summary(0) + L"\nBinary INI file loaded.", capture.Take());
    EXPECT_EQ(bytes, SaveBinary(again));

    TempDir folder;
    std::wstring path = folder / L"back.ini";
    ASSERT_EQ(1, again.SaveAs(path.c_str(), 0));
    EXPECT_NE(std::string::npos, ReadBytes(path).find("Mask = 255, -31\n")) << "notation 0 is written in decimal";
}

TEST(BinaryFormat, ReservedHeaderWordsTravelToTheNextSave)
{
    std::string bytes = Header(32, 0, 0, 0x1234);
    CINIFile file;
    StderrCapture capture;
    ASSERT_EQ(1, LoadBinary(file, bytes)) << "version 0 is accepted";
    // The version is written anew as 1, while the reserved word 0x1234 is kept from the loaded
    // file.
    EXPECT_EQ(Header(32, 0, 1, 0x1234), SaveBinary(file));
}

// `reason` leaves out the closing line that Load adds itself; the test appends it to every case.
struct BadFile {
    const char* label;
    std::string bytes;
    std::wstring reason;        // the reader's own message
};

TEST(BinaryFormat, RefusesDamagedFiles)
{
    const std::wstring truncated =
        L"\nFailure : INIBinaryLoadData() > Binary INI file contains invalid data! A record runs past the end of the file.";
    const std::wstring leftover =
        L"\nFailure : INIBinaryLoadData() > Binary INI file contains invalid data! Bytes follow the last record.";
    std::string good = GeneralCount();
    // The names differ in case alone, here as in twoValues, so these files also show that sections
    // and values are compared without regard to case.
    std::string twoSections = Header(0, 2) + "\x01" "A" + Be16(0) + "\x01" "a" + Be16(0);
    std::string twoValues = Header(0, 1) + "\x01" "A" + Be16(2) + "\x01\x01" "v" + Be16(1) + std::string(4, '\0') +
                            "\x01\x01" "V" + Be16(1) + std::string(4, '\0');
    // In `good` the section's value count stands at offset 40, the value's element count at 49 and
    // the elements from 51. Lowering a count keeps the file's length, so the size field stays true
    // and the fault shows only as bytes left after the last record. The truncated cases go the
    // other way: a count or length promises more than the file holds, up to 65535 elements with
    // two bytes present.
    const BadFile cases[] = {
        {"31 bytes", std::string(31, 'I'), L"\nFailure : INIBinaryLoadData() > The Binary INI file has invalid size!"},
        {"DESC0", "INC" + good.substr(3), L"\nFailure : INIBinaryLoadData() > Binary INI file contains invalid data! Errornous DESC0."},
        {"DESC1", "INBINB" + good.substr(6), L"\nFailure : INIBinaryLoadData() > Binary INI file contains invalid data! Errornous DESC1."},
        {"isize", good + "x", L"\nFailure : INIBinaryLoadData() > Binary INI file contains invalid data! Errornous isize."},
        {"version 2", Header(32, 0, 2),
         L"\nFailure : CINIFile::LoadBinaryData() > Binary INI file  VERSION is incompatible! Binary File Version <2> / INI Loader Version <1>."},
        {"section name length 0", WithSize(Header(0, 1) + std::string("\0", 1) + Be16(0)),
         L"\nFailure : CINIFile::LoadBinaryData() > invalid section name found in Binary INI file!"},
        {"section name length 128", WithSize(Header(0, 1) + "\x80" + std::string(128, 'n') + Be16(0)),
         L"\nFailure : CINIFile::LoadBinaryData() > invalid section name found in Binary INI file!"},
        {"section name of zero bytes", WithSize(Header(0, 1) + "\x02" + std::string(2, '\0') + Be16(0)),
         L"\nFailure : CINIFile::LoadBinaryData() > invalid section name found in Binary INI file!"},
        {"value name length 0", WithSize(Header(0, 1) + "\x01S" + Be16(1) + std::string("\x01\0", 2) + Be16(1) + std::string(4, '\0')),
         L"\nFailure : INIBinaryLoadData() > Corrupted value name!"},
        {"value name length 200", WithSize(Header(0, 1) + "\x01S" + Be16(1) + "\x01\xC8" + std::string(200, 'v') + Be16(0)),
         L"\nFailure : INIBinaryLoadData() > Corrupted value name!"},
        {"value type 9", WithSize(Header(0, 1) + "\x01S" + Be16(1) + "\x09\x01v" + Be16(1) + std::string(4, '\0')),
         L"\nFailure : INIGetTypeSize() > Invalid type!\nFailure : INIBinaryLoadData() > Invalid value type detected, load failed!"},
        {"duplicate section", WithSize(twoSections),
         L"\nFailure : CINIFile::SectionAdd() > The section <a> already exists in this INI file!"
         L"\nFailure : INIBinaryLoadData() > Could not load a section from the Binary INI file!"},
        {"duplicate value", WithSize(twoValues),
         L"\nFailure : CINIFile::ValueAdd() > The value <V> already exists in section <A> in this INI file! Cannot add two values with the same name to one section!"
         L"\nFailure : INIBinaryLoadData() > CINIFile::ValueAdd() failed!"},
        {"more sections than records", WithSize(Header(0, 2) + "\x01" "A" + Be16(0)), truncated},
        {"section name past the end", WithSize(Header(0, 1) + "\x05" "AB"), truncated},
        {"value count past the end", WithSize(Header(0, 1) + "\x01" "A" + std::string(1, '\0')), truncated},
        {"elements past the end", WithSize(Header(0, 1) + "\x01S" + Be16(1) + "\x01\x01v" + Be16(3) + std::string(8, '\0')), truncated},
        {"element count of 65535 past the end", WithSize(Header(0, 1) + "\x01S" + Be16(1) + "\x05\x01v" + Be16(0xFFFF) + "ab"), truncated},
        {"last value's count lowered", good.substr(0, 49) + Be16(1) + good.substr(51), leftover},
        {"section count 0 before records", Header(59, 0) + good.substr(32), leftover},
        {"value count lowered", good.substr(0, 40) + Be16(0) + good.substr(42), leftover},
        {"one byte after the last record", WithSize(good + "x"), leftover},
    };
    StderrCapture capture;
    for (const BadFile& c : cases) {
        // A new object for each case, so no state left by one refusal can influence the next.
        CINIFile file;
        EXPECT_EQ(0, LoadBinary(file, c.bytes)) << c.label;
        EXPECT_EQ(c.reason + L"\nFailure : CINIFile::Load() > INIBinaryLoadData() failed!", capture.Take()) << c.label;
        EXPECT_EQ(0, file.GetCount()) << c.label;
        // This differs from a wrong name or a file that cannot be opened, after which GetCount
        // answers 0 without a message.
        EXPECT_EQ(L"\nFailure : CINIFile::GetCount() > Instance has not been created!", capture.Take())
            << c.label << ": a failed read leaves the object not created";
    }
}

TEST(BinaryFormat, ElementCountZeroStoresOneZeroElement)
{
    CINIFile file;
    StderrCapture capture;
    // No element bytes follow the count of 0, yet the loaded value has one element, 0.
    ASSERT_EQ(1, LoadBinary(file, WithSize(Header(0, 1) + "\x01S" + Be16(1) + "\x01\x01v" + Be16(0))));
    EXPECT_EQ("[S]v:1/0:0|", DescribeTree(file));
}

// A stored value name ends at its first zero byte, wherever that stands in the name's bytes.
TEST(BinaryFormat, ValueNamesEndAtTheirFirstZeroByte)
{
    struct NameCase {
        std::string stored;     // the name's bytes in the file
        const char* tree;
    };
    // Strings with a zero inside are given their length, since a plain literal would be cut there.
    // The zero stands at positions 3, 8, 10 and 16, and the first name has none.
    const NameCase cases[] = {
        {"abcdefghijkl", "[S]abcdefghijkl:1/0:7|"},
        {std::string("abc\0efghijkl", 12), "[S]abc:1/0:7|"},
        {std::string("abcdefgh\0jkl", 12), "[S]abcdefgh:1/0:7|"},
        {std::string("abcdefghij\0\0", 12), "[S]abcdefghij:1/0:7|"},
        {std::string("abcdefghijklmnop\0", 17), "[S]abcdefghijklmnop:1/0:7|"},
    };
    StderrCapture capture;
    for (const NameCase& c : cases) {
        // The length byte counts the whole stored name, zeros included. The reader must step over
        // all of it to find the element count, even though the name it keeps is shorter: 12 bytes
        // are passed for \"abc\".
        std::string value = "\x01" + std::string(1, static_cast<char>(c.stored.size())) + c.stored + Be16(1) +
                            std::string("\x07\0\0\0", 4);
        CINIFile file;
        ASSERT_EQ(1, LoadBinary(file, WithSize(Header(0, 1) + "\x01S" + Be16(1) + value))) << c.tree;
        EXPECT_EQ(c.tree, DescribeTree(file));
    }
}

TEST(LoadAndSave, TheNameChoosesTheReader)
{
    std::string text = "[S]\nx = 1\n";
    struct Case {
        const wchar_t* name;
        bool binary;
    } cases[] = {{L"a.ini", false}, {L"DATA.INI", false}, {L"data.cfg", false}, {L"x.Inb", true}, {L"Y.INB", true}};
    // Every name gets the same 10 bytes of INI text, less than a binary header, so a refusal by
    // the binary reader shows that it was the one chosen.
    StderrCapture capture;
    for (const Case& c : cases) {
        CINIFile file;
        int result = ini_test::LoadText(file, text, c.name);
        std::wstring messages = capture.Take();
        if (c.binary) {
            EXPECT_EQ(0, result) << c.name;
            EXPECT_NE(std::wstring::npos, messages.find(L"INIBinaryLoadData() failed!")) << c.name;
        } else {
            EXPECT_EQ(1, result) << c.name;
            EXPECT_EQ(ini_test::Summary(0), messages) << c.name;
        }
    }
}

TEST(LoadAndSave, NameAndOpenFailuresLeaveAnEmptyCreatedTree)
{
    CINIFile file;
    StderrCapture capture;
    EXPECT_EQ(0, file.Load(L"a.b"));
    EXPECT_EQ(L"\nFailure : CINIFile::Load() > Invalid filename passed to function!", capture.Take());
    // The test never calls Create, yet there is no \"not created\" message: the refused Load has
    // left an empty tree that is ready for use.
    EXPECT_EQ(0, file.GetCount());
    EXPECT_EQ(L"", capture.Take());
    EXPECT_EQ(0, file.Load(nullptr));
    EXPECT_EQ(L"\nFailure : CINIFile::Load() > Invalid filename passed to function!", capture.Take());
    TempDir folder;
    std::wstring missing = folder / L"missing.ini";
    EXPECT_EQ(0, file.Load(missing.c_str()));
    EXPECT_EQ(L"\nFailure : CINIFile::Load() > _tfopen() failed!", capture.Take());
    EXPECT_EQ(1, file.SectionAdd("Still created"));
}

TEST(LoadAndSave, SaveAsRefusals)
{
    TempDir folder;
    std::wstring path = folder / L"keep.ini";
    // The content to be kept: the refused saves that name this path must leave \"old\" in it,
    // which the last line of the test checks.
    WriteBytes(path, "old");
    CINIFile file;
    file.Create();
    StderrCapture capture;
    EXPECT_EQ(0, file.SaveAs(L"", 0));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Invalid file name passed to function!", capture.Take());
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 2));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Invalid format passed to function!", capture.Take());
    std::wstring noFolder = folder / L"no\\such\\x.ini";
    EXPECT_EQ(0, file.SaveAs(noFolder.c_str(), 0));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Could not open INI file <" + noFolder + L"> for writing!", capture.Take());

    // What the binary fields cannot hold is refused before the file is opened.
    std::string longName(128, 'n');
    file.SectionAdd(longName.c_str());
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 1));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Cannot save in binary format: section name [" +
                  std::wstring(longName.begin(), longName.end()) + L"] is longer than 127 bytes!",
              capture.Take());
    // Removes the long section name, which would otherwise be reported again in place of the value
    // name under test.
    file.Clean();
    file.SectionAdd("S");
    CINIValue value;
    // Holds more than the 65536 elements needed for the value \"Many\", and its data also serves
    // the single-element values.
    static std::vector<int> elements(70000);
    int* data = elements.data();
    value.Build(longName.c_str(), 1, 1, 1, data);
    file.ValueAdd(&value);
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 1));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Cannot save in binary format: value name <" +
                  std::wstring(longName.begin(), longName.end()) + L"> in section [S] is longer than 127 bytes!",
              capture.Take());
    // Empties the section but keeps it, so the value with the long name cannot be reported first.
    file.SectionClean("S");
    value.Build("Many", 1, 65536, 1, data);
    file.ValueAdd(&value);
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 1));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Cannot save in binary format: value <Many> in section [S] has 65536 elements, more than 65535!",
              capture.Take());
    file.Clean();
    // One more than a 16-bit count can hold.
    for (int i = 0; i < 65536; ++i)
        file.SectionAdd(("s" + std::to_string(i)).c_str());
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 1));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Cannot save in binary format: 65536 sections, more than 65535!", capture.Take());
    // Leaves 65535 sections, the most that is allowed, so the section count no longer refuses the
    // save and the value count of s1 can be reached.
    file.SectionRemove("s0");
    file.SectionGoto("s1");
    for (int i = 0; i < 65536; ++i) {
        value.Build(("v" + std::to_string(i)).c_str(), 1, 1, 1, data);
        file.ValueAdd(&value);
    }
    EXPECT_EQ(0, file.SaveAs(path.c_str(), 1));
    EXPECT_EQ(L"\nFailure : CINIFile::SaveAs() > Cannot save in binary format: section [s1] holds 65536 values, more than 65535!",
              capture.Take());
    EXPECT_EQ("old", ReadBytes(path)) << "no refusal touches the file";
}

TEST(LoadAndSave, FormatOneWritesBinaryWhateverTheName)
{
    CINIFile file;
    file.Create();
    file.SectionAdd("S");
    StderrCapture capture;
    // The format argument 1 decides what is written, but loading goes by the name: the same bytes
    // under .ini reach the text reader, which reports errors and still returns 1.
    std::string bytes = SaveBinary(file, L"named.ini");
    EXPECT_EQ(0u, bytes.find("INB"));
    CINIFile again;
    EXPECT_EQ(1, ini_test::LoadText(again, bytes, L"named.ini")) << "read as text, with errors";
    EXPECT_NE(std::wstring::npos, capture.Take().find(L"\nLoaded INI file - Errors <"));
}

} // namespace
