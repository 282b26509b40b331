// text_reader.cpp -- the text INI reader's steps for one line: blanks, section lines, comments
// and syntax, the split into name and value, the trailing comment, the classification and the
// whole-value check; the elements are parsed and stored through text_elements.
#include "ini/text_reader.h"

#include "ini/diagnostics.h"
#include "ini/operations.h"
#include "ini/reasons.h"
#include "ini/text_elements.h"
#include "ini/text_lines.h"
#include "ini/tree.h"

#include <cstring>
#include <memory>
#include <new>

namespace ini {

namespace {

constexpr wchar_t kBadSection[] = L"Errornous or incomplete section name!";
constexpr wchar_t kValueIncomplete[] = L"Value incomplete!";

// The characters of section names, looked up by byte: a section line checks every one.
struct SectionNameChars {
    bool allowed[256] = {};
    constexpr SectionNameChars()
    {
        for (int c = 'a'; c <= 'z'; ++c)
            allowed[c] = allowed[c - 'a' + 'A'] = true;
        for (int c = '0'; c <= '9'; ++c)
            allowed[c] = true;
        const char others[] = "_-&!(){}+.";
        for (size_t i = 0; i + 1 < sizeof others; ++i)
            allowed[static_cast<unsigned char>(others[i])] = true;
    }
};
constexpr SectionNameChars kSectionNameChars;

bool IsSectionNameChar(char c)
{
    return kSectionNameChars.allowed[static_cast<unsigned char>(c)];
}

// Values are short: a plain scan beats a call into the C runtime.
bool Contains(Slice s, char c)
{
    for (size_t i = 0; i < s.length; ++i)
        if (s[i] == c)
            return true;
    return false;
}

bool IsBinaryValueChar(char c)
{
    return c == ' ' || c == '\t' || c == '0' || c == '1' || c == ',' || c == '%';
}

// The state of the line in hand (SINISourceLine).
class SourceLine {
public:
    explicit SourceLine(SINIFilePool& file) : m_file(file) {}

    void Process(Slice line, const LineMarks& marks);
    void NextLine() { ++m_line; }
    void Finish() { LeaveSection(); }
    int Errors() const { return m_errors; }
    int Warnings() const { return m_warnings; }

private:
    template <class... Args>
    void Error(const wchar_t* reason, Args... args)
    {
        LineError(m_line, reason, args...);
        ++m_errors;
    }

    void ProcessSection(Slice line, bool hasSemicolon);
    void LeaveSection();
    void EnterNewSection();
    bool CutComment(Slice& value, size_t lastSemicolon, size_t firstSemicolon);
    ValueKind Classify(Slice value);
    bool CheckValue(ValueKind kind, Slice& value);
    void Store(ValueKind kind, Slice name, Slice value);
    // A zero-terminated copy of a piece of the line (section and value names).
    const char* Terminated(Slice s, char* buffer)
    {
        std::memcpy(buffer, s.text, s.length);
        buffer[s.length] = '\0';
        return buffer;
    }

    SINIFilePool& m_file;
    int m_line = 1;
    int m_errors = 0;
    int m_warnings = 0;     // no step warns; the summary shows the count all the same
    char m_name[kMaxLineLength + 1];
    ElementBuffer m_elements;
    // Sections of a file tend to hold alike numbers of values: a new section's index is sized
    // for as many as the section before it got, instead of growing step by step, and is fitted
    // to what the section really got when the reader leaves it.
    SINISectionPool* m_reserved = nullptr;
    size_t m_expectedValues = 0;
};

void SourceLine::LeaveSection()
{
    SINISectionPool* left = m_file.currentSection;
    if (left == nullptr)
        return;
    if (left == m_reserved)
        FitValues(*left);
    m_reserved = nullptr;
    m_expectedValues = left->valueCount;
}

void SourceLine::EnterNewSection()
{
    SINISectionPool* entered = m_file.currentSection;
    ReserveValues(*entered, m_expectedValues);
    m_reserved = entered;
}

void SourceLine::Process(Slice line, const LineMarks& marks)
{
    const char* raw = line.text;
    if (line.length == 0 || !StripBlanks(line))
        return;
    if (line[0] == '[') {
        ProcessSection(line, marks.lastSemicolon != LineMarks::kNone);
        return;
    }
    if (line[0] == ';')
        return;
    // '=' and ';' are not blanks, so the marks lie inside the stripped line.
    size_t lead = static_cast<size_t>(line.text - raw);
    size_t split = marks.firstEquals == LineMarks::kNone ? line.length : marks.firstEquals - lead;
    if (line.length <= 2 || split == line.length) {
        Error(L"Syntax error.");
        return;
    }
    if (split == 0) {
        Error(L"Unexpected symbol <0x%x><'%hc'>.", SymbolCode('='), SymbolChar('='));
        return;
    }
    Slice name{line.text, split};
    Slice value{line.text + split + 1, line.length - split - 1};
    if (value.length == 0) {
        Error(L"No value given!");
        return;
    }
    StripBlanks(name);
    StripBlanks(value);
    size_t valueStart = static_cast<size_t>(value.text - raw);
    bool semicolon = marks.lastSemicolon != LineMarks::kNone && marks.lastSemicolon >= valueStart;
    bool firstKnown = marks.firstSemicolon != LineMarks::kNone && marks.firstSemicolon >= valueStart;
    if (!CutComment(value, semicolon ? marks.lastSemicolon - valueStart : LineMarks::kNone,
                    firstKnown ? marks.firstSemicolon - valueStart : LineMarks::kNone))
        return;
    ValueKind kind = Classify(value);
    if (kind == 0 || !CheckValue(kind, value))
        return;
    Store(kind, name, value);
}

// The copy of a section line ends before its first semicolon; "[;;" is refused as the repeated
// cut at the last semicolon refuses it.
void SourceLine::ProcessSection(Slice line, bool hasSemicolon)
{
    if (line.length < 3) {
        Error(kBadSection);
        return;
    }
    const char* first = hasSemicolon ? static_cast<const char*>(std::memchr(line.text, ';', line.length)) : nullptr;
    if (first != nullptr) {
        size_t cut = static_cast<size_t>(first - line.text);
        const char* second = static_cast<const char*>(std::memchr(first + 1, ';', line.length - cut - 1));
        if (second != nullptr && second - line.text < 3) {
            Error(kBadSection);
            return;
        }
        line.length = cut;
    }
    StripBlanks(line);
    if (line.Last() != ']') {
        Error(kBadSection);
        return;
    }
    // Up to the first ']'; the last character is one, so the scan stops.
    for (size_t i = 1; line[i] != ']'; ++i)
        if (!IsSectionNameChar(line[i])) {
            Error(L"Bad symbol encountered in section name <0x%x><'%hc'>!", SymbolCode(line[i]), SymbolChar(line[i]));
            return;
        }
    Slice name{line.text + 1, line.length - 2};
    StripBlanks(name);
    const char* terminated = Terminated(name, m_name);
    uint32_t hash = NameHash(name.text, name.length);
    SINISectionPool* existing = FindSection(m_file, name.text, name.length, hash);
    LeaveSection();
    if (existing != nullptr) {
        m_file.currentSection = existing;
        return;
    }
    // An empty name goes through SectionAdd's own check and message.
    int added = name.length > 0 ? AddNewSection(m_file, terminated, name.length, hash) : AddSection(m_file, terminated);
    if (!added) {
        Fail(L"INISourceCheckIsSection()", L"CINIFile::SectionAdd() failed on section name [%hs]!", terminated);
        Error(L"Could not add section [%hs] to INI tree, section may already exist?.", terminated);
        return;
    }
    EnterNewSection();
}

// Cuts trailing comments, last semicolon first, until none is left or the value ends in a quote
// (its last character that is not a blank): then the semicolon stands inside a quoted text.
// `lastSemicolon` is the index of the value's last semicolon, already known, or kNone;
// `firstSemicolon` that of its first, or kNone when it is not known.
bool SourceLine::CutComment(Slice& value, size_t lastSemicolon, size_t firstSemicolon)
{
    if (lastSemicolon == LineMarks::kNone)
        return true;
    size_t semicolon = lastSemicolon + 1;
    for (;;) {
        while (semicolon > 0 && value[semicolon - 1] != ';')
            --semicolon;
        if (semicolon == 0)
            return true;
        size_t last = value.length;
        while (last > 0 && IsBlank(value[last - 1]))
            --last;
        if (last > 0 && (value[last - 1] == '"' || value[last - 1] == '\''))
            return true;
        if (value.length < 2) {
            Error(L"Errornous or incomplete value!");
            return false;
        }
        value.length = semicolon - 1;   // blanks before the cut stay
        if (value.length == firstSemicolon)
            return true;                // no semicolon is left before the cut
        semicolon = value.length;
    }
}

ValueKind SourceLine::Classify(Slice value)
{
    char first = value.First();
    switch (first) {
    case '"': return kKindString;
    case '$': return kKindHexadecimal;
    case '%': return kKindBinary;
    case '\'': return kKindCharacter;
    case '.': return kKindReal;
    default: break;
    }
    if (first == '-' || (first >= '0' && first <= '9'))
        return Contains(value, '.') ? kKindReal : kKindDecimal;
    if (BeginsWithBoolean(value))
        return kKindBoolean;
    Error(L"Errornous, incomplete or incompatible value!");
    return static_cast<ValueKind>(0);
}

// The whole-value check; false ends the line (with a message, or silently for an empty pair of
// quotes, which stores nothing).
bool SourceLine::CheckValue(ValueKind kind, Slice& value)
{
    switch (kind) {
    case kKindHexadecimal:
        if (value.length < 2) {
            Error(kValueIncomplete);
            return false;
        }
        return true;
    case kKindBinary:
        if (value.length < 2) {
            Error(kValueIncomplete);
            return false;
        }
        for (size_t i = 0; i < value.length; ++i)
            if (!IsBinaryValueChar(value[i])) {
                Error(L"Errornous symbol <0x%x><'%hc'> in binary value!", SymbolCode(value[i]), SymbolChar(value[i]));
                return false;
            }
        return true;
    case kKindCharacter:
        if (value.length < 2) {
            Error(L"Errornous or incomplete character value!");
            return false;
        }
        return value.length != 2;
    case kKindString:
        StripBlanks(value);
        if (value.length < 2 || value.Last() != '"') {
            Error(L"Errornous or incomplete string value!");
            return false;
        }
        return value.length != 2;
    default:
        return true;
    }
}

// A later line of the same name replaces the value, which then stands at the end.
void SourceLine::Store(ValueKind kind, Slice name, Slice value)
{
    ParsedValue parsed;
    ElementFault fault;
    if (!ParseElements(kind, value, m_elements, &parsed, &fault)) {
        Error(fault.reason, fault.first, fault.second);
        return;
    }
    SINISectionPool* section = m_file.currentSection;
    uint32_t hash = NameHash(name.text, name.length);
    if (section != nullptr && FindValue(*section, name.text, name.length, hash) != nullptr) {
        // The replacement looks the name up by its zero-terminated copy.
        const char* terminated = Terminated(name, m_name);
        if (!ReplaceValue(m_file, terminated, terminated, parsed.type, kind, parsed.count, parsed.data, parsed.dataBytes))
            Fail(StoreOperationName(kind), kind == kKindBinary ? L"ValueReplace() failed!" : L"CINIFile::ValueReplace() failed!");
        return;
    }
    if (!AddNewValue(m_file, name.text, name.length, hash, parsed.type, kind, parsed.count, parsed.data, parsed.dataBytes))
        Fail(StoreOperationName(kind), reason::kAddFailed);
}

} // namespace

int INISourceLoadData(SINIFilePool* file, FILE* stream)
{
    if (file == nullptr || stream == nullptr)
        return Fail(L"INISourceLoadData()", reason::kInvalidParams);
    std::unique_ptr<SourceLine> line(new (std::nothrow) SourceLine(*file));
    LineReader reader(stream);
    if (line == nullptr || !reader.Ready())
        return Fail(L"INISourceLoadData()", L"Could not allocate memory for the line buffers!");
    for (;;) {
        const char* text = nullptr;
        size_t length = 0;
        LineMarks marks;
        LineReader::Result result = reader.Next(&text, &length, &marks);
        if (result == LineReader::Result::kTooLong) {
            Fail(L"INIStringReadLine", L"File line is larger than the arguement string length, failed!");
            break;
        }
        if (result == LineReader::Result::kEnd)
            break;
        line->Process(Slice{text, length}, marks);
        line->NextLine();
    }
    line->Finish();
    LoadSummary(line->Errors(), line->Warnings());
    return 1;
}

} // namespace ini
