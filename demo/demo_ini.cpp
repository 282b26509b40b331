// demo_ini.cpp -- the typed INI engine: a sample settings file with one faulty line, the tree's
// report, and a round trip through the binary format and back to text.
#include "demo.h"

#include <loomkit/ini.h>

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace demo {

namespace {

// Line 9 is faulty on purpose: a blank is no section-name character, so the values after it
// stay in [Machine].
const char kSample[] =
    "; embroidery machine settings\r\n"
    "[Machine]\r\n"
    "Speed = 850 ; stitches per minute\r\n"
    "Needles = 1, 2, 3, 4, 5, 6\r\n"
    "Mask = $ff, $-1f\r\n"
    "Flags = %1011\r\n"
    "Ratio = 1.5, -0.25\r\n"
    "\r\n"
    "[Hoop Sizes]\r\n"
    "Letters = 'a', 'b'\r\n"
    "[Design]\r\n"
    "Title = \"Rose; large, 12 colours\" ; shown in lists\r\n"
    "Octal = 010\r\n";

// Catches what the engine writes to standard error, to show it in the demo's own output.
class Diagnostics {
public:
    // Redirects descriptor 2 itself, so output is caught whichever stream writes through it. The
    // order matters: the flush sends pending text to the old target, and _dup keeps that target
    // before _dup2 replaces it.
    explicit Diagnostics(const std::wstring& path) : m_path(path)
    {
        fflush(stderr);
        m_saved = _dup(2);
        FILE* file = _wfopen(path.c_str(), L"wb");
        _dup2(_fileno(file), 2);
        // Closes only the descriptor _wfopen made; descriptor 2 is a duplicate and keeps the file
        // open.
        fclose(file);
    }
    // Flushes while descriptor 2 still points at the file, then restores the old target. That also
    // closes the last descriptor on the file, which has to happen before DeleteFileW can remove
    // it.
    ~Diagnostics()
    {
        fflush(stderr);
        _dup2(m_saved, 2);
        _close(m_saved);
        DeleteFileW(m_path.c_str());
    }

    // What was written since the last call, one wide character per two bytes.
    std::wstring Take()
    {
        // Text still in the stderr buffer would be missed by the second handle opened below.
        fflush(stderr);
        std::wstring text;
        FILE* file = _wfopen(m_path.c_str(), L"rb");
        wchar_t ch;
        // An incomplete pair at the end makes fread return 0, so a single last byte is dropped.
        while (file && fread(&ch, sizeof ch, 1, file) == 1)
            text += ch;
        if (file)
            fclose(file);
        // _chsize shortens the file but leaves the write position alone. Without the seek, the
        // next message would start at the old offset, after a gap of zero bytes.
        _chsize(2, 0);
        _lseek(2, 0, SEEK_SET);
        return text;
    }

private:
    std::wstring m_path;
    // Duplicate of the original standard error, owned by this object until the destructor closes
    // it.
    int m_saved;
};

void WriteSample(const std::wstring& path)
{
    FILE* file = _wfopen(path.c_str(), L"wb");
    // The size leaves out the terminating zero, and the binary mode above keeps each CR LF as it
    // stands.
    fwrite(kSample, 1, sizeof kSample - 1, file);
    fclose(file);
}

// Take empties the file, so each step shows just the messages written since the step before.
void ShowMessages(const wchar_t* step, Diagnostics& diagnostics)
{
    Print(L"%s, the engine's messages:%s\n\n", step, diagnostics.Take().c_str());
}

// Same sections and values in the same order, with the same types, counts and elements.
bool TreesAgree(CINIFile& a, CINIFile& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    // The loop below runs its body before testing for a next section, so two empty trees must
    // return here.
    if (a.GetCount() == 0)
        return true;
    // Both trees are walked through their own current section, which this function moves and does
    // not put back.
    a.SectionFirst();
    b.SectionFirst();
    do {
        CString nameA, nameB;
        a.SectionGetName(&nameA);
        b.SectionGetName(&nameB);
        int values = a.SectionGetCount();
        if (nameA != nameB || values != b.SectionGetCount())
            return false;
        CINIValue va, vb;
        for (int i = 0; i < values; ++i) {
            bool gotA = i == 0 ? a.ValueGetFirst(&va) : a.ValueGetNext(&va);
            bool gotB = i == 0 ? b.ValueGetFirst(&vb) : b.ValueGetNext(&vb);
            if (!gotA || !gotB || strcmp(va.caName, vb.caName) != 0 || va.iType != vb.iType || va.iCount != vb.iCount)
                return false;
            // Types 2 and 5 are compared as one byte per element, the rest as four: six elements
            // of a four-byte type make 24 bytes. The test above has already shown that type and
            // count match, so one size serves both sides.
            size_t bytes = static_cast<size_t>(va.iCount) * (va.iType == 2 || va.iType == 5 ? 1 : 4);
            if (memcmp(va.pData, vb.pData, bytes) != 0)
                return false;
        }
    } while (a.SectionNext() && b.SectionNext());
    return true;
}

void RunIni(const Options&)
{
    // machine.ini and machine.inb are left in this folder, because the console tools section reads
    // them by these names.
    std::wstring folder = HomeFolder();
    std::wstring sample = folder + L"\\machine.ini";
    std::wstring binary = folder + L"\\machine.inb";
    std::wstring text = folder + L"\\machine_again.ini";
    WriteSample(sample);
    Print(L"sample file: %s\n", sample.c_str());
    int number = 1;
    for (const char* line = kSample; *line != '\0'; ++number) {
        const char* end = strchr(line, '\n');
        // For "[Machine]" the line feed is at offset 10, so 10 - 1 = 9 characters are printed.
        // Each line of the sample ends in CR LF, so strchr finds an end every time.
        Print(L"  %2d | %.*hs\n", number, static_cast<int>(end - line - 1), line);   // without the CR LF
        line = end + 1;
    }
    Print(L"\n");

    // Has to exist before Load to catch its messages. It lives until the function returns, and
    // whatever arrives after the last Take is deleted with the file.
    Diagnostics diagnostics(folder + L"\\ini_messages.bin");
    CINIFile loaded;
    int result = loaded.Load(sample.c_str());
    ShowMessages((L"Load = " + std::to_wstring(result)).c_str(), diagnostics);

    loaded.Report();
    ShowMessages(L"Report", diagnostics);

    CINIValue value;
    // SectionGoto selects the section that ValueGet then searches, so it must come first. The
    // count limits the printing, which therefore needs no terminating zero.
    if (loaded.SectionGoto("Design") && loaded.ValueGet("Title", &value))
        Print(L"[Design] Title: %d characters \"%.*hs\"\n", value.iCount, value.iCount, static_cast<char*>(value.pData));
    // The sample's $ff and $-1f are 255 and -31 in decimal.
    if (loaded.SectionGoto("Machine") && loaded.ValueGet("Mask", &value))
        Print(L"[Machine] Mask: %d and %d (read as hexadecimal, notation %d)\n", static_cast<int*>(value.pData)[0],
              static_cast<int*>(value.pData)[1], value.iFormat);

    int saved = loaded.SaveAs(binary.c_str(), 1);
    CINIFile fromBinary;
    int reloaded = fromBinary.Load(binary.c_str());
    ShowMessages((L"SaveAs binary = " + std::to_wstring(saved) + L", Load of " + binary + L" = " +
                  std::to_wstring(reloaded)).c_str(),
                 diagnostics);
    // Written from the tree that came out of the binary file, so this text has been through both
    // formats.
    int savedText = fromBinary.SaveAs(text.c_str(), 0);
    Print(L"SaveAs text = %d: %s\n", savedText, text.c_str());
    FILE* file = _wfopen(text.c_str(), L"rb");
    char line[512];
    while (file && fgets(line, sizeof line, file))
        Print(L"  %hs", line);
    if (file)
        fclose(file);
    Print(L"\n(values read back from the binary file carry notation 0 and are written in decimal)\n");
    Print(L"the tree loaded from text and the one loaded from binary agree: %s\n",
          TreesAgree(loaded, fromBinary) ? L"yes" : L"no");
}

} // namespace

const Section kIniSection(30, L"Typed INI files", RunIni);

} // namespace demo
