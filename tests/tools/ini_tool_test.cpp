// ini_tool_test.cpp -- loomkit-ini on INI fixtures: check against the engine's own messages,
// convert against the engine's own Load and SaveAs, refusals to write over the input, missing,
// locked and damaged files, dump and get.
#include "tool_runner.h"

#include "ini_capture.h"
#include "test_files.h"

#include <loomkit/ini.h>

#include <windows.h>

#include <cfloat>
#include <climits>

#include <gtest/gtest.h>

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using tools_test::RunTool;
using tools_test::ToolRun;
using tools_test::Utf8;

// Runs the INI tool on small fixture files and compares its exit status, standard output and
// standard error with exact text. Where the engine has a behaviour of its own, the expectation is
// computed by calling CINIFile in the test process on the same content, so the tool is held to
// what the library does. Across the cases, status 0 means success, 1 a fault in readable input or
// an absent section or value, and 2 a command line or file that cannot be used.
const wchar_t kTool[] = L"loomkit-ini.exe";

// Every notation of the text format.
const char kSettings[] =
    "; embroidery machine settings\n"
    "[Machine]\n"
    "Speed = 850 ; stitches per minute\n"
    "Needles = 1, 2, 3, -4\n"
    "Mask = $ff, $-1f\n"
    "Flags = %1011\n"
    "Ratio = 1.5, -0.25\n"
    "\n"
    "[Design]\n"
    "Letters = 'a', 'b'\n"
    "Title = \"Rose; large, 12 colours\" ; shown in lists\n"
    "Octal = 010\n";

// What the engine itself writes to standard error while it loads `path`, as the tool prints
// it: one message per line, without the leading line feed.
std::string EngineMessagesOfLoad(const std::wstring& path)
{
    std::wstring messages;
    {
        ini_test::StderrCapture capture;
        CINIFile tree;
        tree.Load(path.c_str());
        // Taken after Load has returned and while the capture object still exists.
        messages = capture.Take();
    }
    std::string text;
    // "\nA\nB" becomes "A\nB" in the loop, and the return adds the last line end. With no messages
    // the result stays empty rather than a lone line feed, so callers can prepend it to the
    // verdict unconditionally.
    for (size_t i = 0; i < messages.size(); ++i) {
        if (messages[i] != L'\n')
            text += static_cast<char>(messages[i]);     // the messages of these fixtures are ASCII
        else if (i > 0)
            text += '\n';
    }
    return text.empty() ? text : text + "\n";
}

// googletest constructs the fixture anew for each test, so no file carries over from one test to
// the next, and the folder goes away with the fixture.
class IniTool : public testing::Test {
protected:
    // Returns the full path, so a file can be created and named in one expression. An existing
    // file of that name is replaced, which the loop over the check cases relies on.
    std::wstring Write(const std::wstring& name, const std::string& bytes)
    {
        WriteBytes(m_dir / name, bytes);
        return m_dir / name;
    }
    TempDir m_dir;
};

// The engine's messages are not part of a case: they are computed from the text while the test
// runs and expected in front of the verdict.
struct CheckCase {
    const char* label;
    const char* text;
    const char* verdict;    // the tool's own last line, after "<path>: "
    // 0 if neither errors nor failures are counted, otherwise 1.
    int status;
};

TEST_F(IniTool, CheckPrintsTheEnginesOwnMessagesAndAVerdict)
{
    const CheckCase cases[] = {
        {"faultless", kSettings, "text INI file, 2 sections, 0 errors", 0},
        {"empty", "", "text INI file, 0 sections, 0 errors", 0},
        {"two faulty lines", "[A]\nx = 1\nFlag = yes\n[My Section]\ny = 2\n", "text INI file, 1 section, 2 errors", 1},
        {"syntax error", "[A]\na=\n", "text INI file, 1 section, 1 error", 1},
        {"last line without a line end", "[A]\nx = 1\ny = 2", "text INI file, 1 section, 0 errors", 0},
        {"value before the first section", "x = 1\n[A]\n", "text INI file, 1 section, 0 errors, 2 failures", 1},
    };
    for (const CheckCase& c : cases) {
        std::wstring path = Write(L"settings.ini", c.text);
        std::string engine = EngineMessagesOfLoad(path);
        ToolRun run = RunTool(kTool, {L"check", path});
        EXPECT_EQ(engine + Utf8(path) + ": " + c.verdict + "\n", run.out) << c.label;
        EXPECT_EQ(c.status, run.status) << c.label;
        EXPECT_EQ("", run.err) << c.label;
    }
}

TEST_F(IniTool, ChecksABinaryFile)
{
    std::wstring text = Write(L"settings.ini", kSettings), binary = m_dir / L"settings.inb";
    {
        // The tree is destroyed at the end of this block, before the tool opens the file it saved.
        CINIFile tree;
        // The second argument of SaveAs selects the format: 1 for binary here, 0 for text in the
        // conversion test. The && folds both results into the single 1 that is compared.
        ASSERT_EQ(1, tree.Load(text.c_str()) && tree.SaveAs(binary.c_str(), 1));
    }
    ToolRun run = RunTool(kTool, {L"check", binary});
    EXPECT_EQ("Binary INI file loaded.\n" + Utf8(binary) + ": binary INI file, 2 sections, 0 errors\n", run.out);
    EXPECT_EQ(0, run.status);
}

// The engine makes both reference files first, text to binary and that binary back to text. The
// tool then takes the same two steps with its own files, and each result must match byte for byte.
TEST_F(IniTool, ConvertsTextToBinaryAndBackAsTheEngineDoes)
{
    std::wstring text = Write(L"settings.ini", kSettings);
    // The upper-case extension must lead to a binary file as well.
    std::wstring binary = m_dir / L"settings.INB", again = m_dir / L"again.ini";
    std::wstring engineBinary = m_dir / L"engine.inb", engineText = m_dir / L"engine.ini";
    {
        CINIFile tree, fromBinary;
        ASSERT_EQ(1, tree.Load(text.c_str()));
        ASSERT_EQ(1, tree.SaveAs(engineBinary.c_str(), 1));
        ASSERT_EQ(1, fromBinary.Load(engineBinary.c_str()));
        ASSERT_EQ(1, fromBinary.SaveAs(engineText.c_str(), 0));
    }
    ToolRun toBinary = RunTool(kTool, {L"convert", text, binary});
    EXPECT_EQ(0, toBinary.status) << toBinary.err;
    EXPECT_EQ(Utf8(text) + " (text) -> " + Utf8(binary) + " (binary): 2 sections\n", toBinary.out);
    EXPECT_EQ(ReadBytes(engineBinary), ReadBytes(binary));
    ToolRun toText = RunTool(kTool, {L"convert", binary, again});
    EXPECT_EQ(0, toText.status) << toText.err;
    // The reference is the engine's text after the same round trip, not kSettings, so the layout
    // of the source is not required to survive.
    EXPECT_EQ(ReadBytes(engineText), ReadBytes(again));
    EXPECT_EQ(kSettings, ReadBytes(text)) << "the input is left alone";
}

// Binary to text and back gives the same bytes: booleans and each type's extreme values survive
// the text format (the binary format keeps no notation, so equal bytes are an equal tree).
TEST_F(IniTool, ConvertsExtremeValuesFromBinaryToTextAndBack)
{
    std::wstring binary = m_dir / L"extremes.inb", text = m_dir / L"extremes.ini", back = m_dir / L"back.inb";
    {
        int integers[] = {INT_MIN, -1000000000, 0, INT_MAX};
        float reals[] = {-FLT_MAX, -1000.0f, 10000.0f, FLT_MAX};
        int flags[] = {0, 1};
        CINIFile tree;
        tree.Create();
        tree.SectionAdd("Extremes");
        CINIValue values[] = {{"Integers", INI_TYPE_INTEGER, 4, 0, integers},
                              {"Reals", INI_TYPE_REAL, 4, 0, reals},
                              {"Flags", INI_TYPE_BOOL, 2, 0, flags}};
        for (const CINIValue& value : values)
            ASSERT_EQ(1, tree.ValueAdd(&value));
        ASSERT_EQ(1, tree.SaveAs(binary.c_str(), 1));
    }
    ToolRun toText = RunTool(kTool, {L"convert", binary, text});
    ASSERT_EQ(0, toText.status) << toText.err;
    ToolRun toBinary = RunTool(kTool, {L"convert", text, back});
    ASSERT_EQ(0, toBinary.status) << toBinary.err;
    EXPECT_EQ(ReadBytes(binary), ReadBytes(back));
}

// The five outputs name one file: the same path, another letter case, a "." step, a ".." step
// through a folder that is never created, and a hard link. Tidying up the path text could match
// the first four, but the link has a name of its own, so the tool has to recognise the file
// itself.
TEST_F(IniTool, NeverWritesOverItsInput)
{
    std::wstring input = Write(L"settings.ini", kSettings);
    std::wstring linked = m_dir / L"linked.ini";
    // Needs a file system with hard links, such as NTFS; elsewhere the test stops here.
    ASSERT_TRUE(CreateHardLinkW(linked.c_str(), input.c_str(), nullptr));
    const std::wstring spellings[] = {
        input, m_dir / L"SETTINGS.INI", m_dir / L".\\settings.ini", m_dir / L"sub\\..\\settings.ini", linked,
    };
    for (const std::wstring& output : spellings) {
        ToolRun run = RunTool(kTool, {L"convert", input, output});
        EXPECT_EQ(2, run.status) << Utf8(output);
        // The message repeats the output path as it was given, not in a normalised form.
        EXPECT_EQ("loomkit-ini: " + Utf8(output) + " is the input file " + Utf8(input) +
                      ": convert never writes over its input\n",
                  run.err);
        // Compared after every spelling, so the failure names the one that changed the input.
        EXPECT_EQ(kSettings, ReadBytes(input)) << Utf8(output);
    }
}

TEST_F(IniTool, WritesNothingFromAFileWithFaultyLines)
{
    std::wstring input = Write(L"faulty.ini", "[A]\nx = 1\nFlag = yes\n"), output = m_dir / L"faulty.inb";
    ToolRun run = RunTool(kTool, {L"convert", input, output});
    EXPECT_EQ(1, run.status);
    EXPECT_EQ("loomkit-ini: " + Utf8(input) + " has faulty lines that the conversion would lose; nothing written "
              "(loomkit-ini check " + Utf8(input) + " shows them)\n",
              run.err);
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(output.c_str()));
}

TEST_F(IniTool, MissingLockedAndDamagedFilesGetOneLine)
{
    std::wstring good = Write(L"good.ini", kSettings);
    // The parts add up to 3 + 3 + 4 + 4 + 2 = 16 bytes. The zeros come from counted constructors
    // because a plain literal turned into a std::string ends at its first zero. With 16 more zeros
    // the file has 32 bytes, as many as the "INX" one, so both get past the size complaint that
    // the 3-byte file meets.
    std::string header = std::string("INB") + "\x08\x0d\x01" + std::string(4, '\0') + "\x16\x0a\x07\xd5" + std::string("\0\x01", 2);
    // The Write calls run while the array is initialised, so the damaged files exist before the
    // loop starts.
    struct Bad {
        const char* label;
        std::wstring path;
        std::string reason;
    } cases[] = {
        {"missing", m_dir / L"missing.ini", "no such file"},
        {"missing folder", m_dir / L"nowhere\\x.ini", "no such folder"},
        {"a folder", m_dir.Path() + L"\\", "is a folder, not a file"},
        {"short binary", Write(L"short.inb", "INB"), "damaged binary INI file: The Binary INI file has invalid size!"},
        {"wrong magic", Write(L"magic.inb", "INX" + std::string(29, '\0')),
         "damaged binary INI file: Binary INI file contains invalid data! Errornous DESC0."},
        {"wrong size field", Write(L"size.inb", header + std::string(16, '\0')),
         "damaged binary INI file: Binary INI file contains invalid data! Errornous isize."},
    };
    for (const Bad& c : cases) {
        // Both commands must refuse alike and print nothing on standard output, so no partial dump
        // comes before the error.
        for (const wchar_t* command : {L"check", L"dump"}) {
            ToolRun run = RunTool(kTool, {command, c.path});
            EXPECT_EQ(2, run.status) << c.label;
            EXPECT_EQ("", run.out) << c.label;
            EXPECT_EQ("loomkit-ini: " + Utf8(c.path) + ": " + c.reason + "\n", run.err) << c.label;
        }
    }

    // Share mode 0 makes other attempts to open the file fail as long as this handle is open.
    HANDLE held = CreateFileW(good.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    ToolRun locked = RunTool(kTool, {L"check", good});
    EXPECT_EQ(2, locked.status);
    EXPECT_EQ("loomkit-ini: " + Utf8(good) + ": locked by another program\n", locked.err);
    // Has to be closed before the next CreateFileW on the same file, which would otherwise meet
    // the same refusal.
    CloseHandle(held);

    // A lock on the bytes, not the sharing mode: the engine would read the file short.
    HANDLE ranged = CreateFileW(good.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    // The zeroed structure starts the range at offset 0, and MAXDWORD in both length halves takes
    // it far past the end of the file, so every byte is covered.
    OVERLAPPED whole = {};
    ASSERT_TRUE(LockFileEx(ranged, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole));
    ToolRun rangeLocked = RunTool(kTool, {L"dump", good});
    EXPECT_EQ(2, rangeLocked.status);
    EXPECT_EQ("loomkit-ini: " + Utf8(good) + ": locked by another program\n", rangeLocked.err);
    // The range must equal the locked one. It is released here because convert reads this file
    // next; the handle stays open, but its sharing mode admits other readers and writers.
    UnlockFileEx(ranged, 0, MAXDWORD, MAXDWORD, &whole);

    std::wstring output = m_dir / L"held.inb";
    WriteBytes(output, "old");
    // Now the input is readable and the output is the file that cannot be opened, so the message
    // has to name the output.
    HANDLE outputHeld = CreateFileW(output.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ToolRun unwritable = RunTool(kTool, {L"convert", good, output});
    // Closed before the last check, since ReadBytes could not open the file while it is held and
    // would return an empty string instead of "old".
    CloseHandle(outputHeld);
    CloseHandle(ranged);
    EXPECT_EQ(2, unwritable.status);
    EXPECT_EQ("loomkit-ini: " + Utf8(output) + ": locked by another program\n", unwritable.err);
    EXPECT_EQ("old", ReadBytes(output));
}

TEST_F(IniTool, DumpShowsEverySectionAndValue)
{
    // The added header checks that a section without values is still listed.
    std::wstring path = Write(L"settings.ini", kSettings + std::string("[Empty]\n"));
    ToolRun run = RunTool(kTool, {L"dump", path});
    EXPECT_EQ(0, run.status);
    // Numbers keep their notation in the dump, with one exception here: 010 is read as octal and
    // printed as decimal 8. The 23 characters of Title exclude the quotes, and the semicolon
    // inside them does not start a comment.
    EXPECT_EQ(Utf8(path) + ": text INI file, 3 sections\n"
                           "[Machine] 5 values\n"
                           "  Speed: integer (decimal), 1 element: 850\n"
                           "  Needles: integer (decimal), 4 elements: 1, 2, 3, -4\n"
                           "  Mask: integer (hexadecimal), 2 elements: $ff, $-1f\n"
                           "  Flags: integer (binary), 1 element: %1011\n"
                           "  Ratio: real, 2 elements: 1.5, -0.25\n"
                           "[Design] 3 values\n"
                           "  Letters: character, 2 elements: 'a', 'b'\n"
                           "  Title: string, 23 characters: \"Rose; large, 12 colours\"\n"
                           "  Octal: integer (decimal), 1 element: 8\n"
                           "[Empty] 0 values\n",
              run.out);
    EXPECT_EQ("", run.err);
}

TEST_F(IniTool, DumpShowsBooleansAndControlCharacters)
{
    std::wstring path = m_dir / L"kinds.inb";
    {
        CINIFile tree;
        tree.Create();
        tree.SectionAdd("Kinds");
        int flags[] = {0, 1};
        char text[] = "a\tb\nc\0\0\0\0\0\0";
        CINIValue booleans("Flags", INI_TYPE_BOOL, 2, 0, flags), string("Text", INI_TYPE_STRING, 5, 0, text);
        tree.ValueAdd(&booleans);
        tree.ValueAdd(&string);
        ASSERT_EQ(1, tree.SaveAs(path.c_str(), 1));
    }
    ToolRun run = RunTool(kTool, {L"dump", path});
    EXPECT_EQ(Utf8(path) + ": binary INI file, 1 section\n"
                           "[Kinds] 2 values\n"
                           "  Flags: boolean, 2 elements: true (0), false (1)\n"
                           "  Text: string, 5 characters: \"a\\tb\\nc\"\n",
              run.out);
}

TEST_F(IniTool, DumpOfAFileWithFaultyLinesShowsTheTreeAndTheMessages)
{
    std::wstring path = Write(L"faulty.ini", "[A]\nx = 1\nFlag = yes\n");
    ToolRun run = RunTool(kTool, {L"dump", path});
    EXPECT_EQ(1, run.status);
    EXPECT_EQ(Utf8(path) + ": text INI file, 1 section\n[A] 1 value\n  x: integer (decimal), 1 element: 1\n", run.out);
    EXPECT_EQ(EngineMessagesOfLoad(path), run.err);
}

// Prints one element per line without quotes or notation, ready for a script: $ff becomes 255 and
// $-1f becomes -(16 + 15) = -31. The pair MACHINE and mask shows that names are found regardless
// of letter case.
TEST_F(IniTool, GetPrintsTheElementsOfOneValue)
{
    std::wstring path = Write(L"settings.ini", kSettings);
    const struct {
        const wchar_t* section;
        const wchar_t* value;
        const char* out;
    } cases[] = {
        {L"Machine", L"Needles", "1\n2\n3\n-4\n"},
        {L"MACHINE", L"mask", "255\n-31\n"},
        {L"Machine", L"Ratio", "1.5\n-0.25\n"},
        {L"Design", L"Letters", "a\nb\n"},
        {L"Design", L"Title", "Rose; large, 12 colours\n"},
    };
    for (const auto& c : cases) {
        ToolRun run = RunTool(kTool, {L"get", path, c.section, c.value});
        EXPECT_EQ(0, run.status) << Utf8(c.value);
        EXPECT_EQ(c.out, run.out) << Utf8(c.value);
    }
    // An absent name is an answer about a readable file, hence status 1. A missing section and a
    // missing value have different messages.
    ToolRun noSection = RunTool(kTool, {L"get", path, L"Hoop", L"Size"});
    EXPECT_EQ(1, noSection.status);
    EXPECT_EQ("loomkit-ini: " + Utf8(path) + " has no section [Hoop]\n", noSection.err);
    ToolRun noValue = RunTool(kTool, {L"get", path, L"Machine", L"Size"});
    EXPECT_EQ(1, noValue.status);
    EXPECT_EQ("loomkit-ini: " + Utf8(path) + " has no value Size in section [Machine]\n", noValue.err);
}

TEST_F(IniTool, WrongCommandLinesAndHelp)
{
    ToolRun help = RunTool(kTool, {L"--help"});
    EXPECT_EQ(0, help.status);
    // A find result of 0 means that the output starts with this text.
    EXPECT_EQ(0u, help.out.find("usage: loomkit-ini check FILE\n")) << help.out;
    // No command, an unknown command, then check, convert and get each with too few arguments. The
    // files named need not exist, because the command line is refused first.
    const std::vector<std::wstring> wrong[] = {{}, {L"show", L"x.ini"}, {L"check"}, {L"convert", L"a.ini"}, {L"get", L"a.ini", L"A"}};
    for (const auto& args : wrong) {
        ToolRun run = RunTool(kTool, args);
        EXPECT_EQ(2, run.status);
        EXPECT_EQ("", run.out);
        EXPECT_EQ(0u, run.err.find("loomkit-ini: ")) << run.err;
        EXPECT_NE(std::string::npos, run.err.find(" (loomkit-ini --help shows the usage)\n")) << run.err;
    }
}

} // namespace
