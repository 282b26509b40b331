// report.cpp -- the plain-text and JSON forms of a run's findings and coverage.
#include "report.h"

#include "common/console.h"

#include <cwchar>

namespace strings_tool {

namespace {

using tools::Num;
using tools::Out;

// Writes a run as plain text or as one JSON document, for the check and for the coverage figures.
// The plain form goes out line by line, while the JSON form is first joined into one string from
// fragments that the small helpers return. Shown and Json do the escaping for the two forms, and
// JsonCoverage and JsonUnreadable serve both JSON documents, so a change to either shows up in
// both commands.
const wchar_t* SeverityName(Severity severity) { return severity == Severity::Error ? L"error" : L"warning"; }

std::wstring Counted(int count, const wchar_t* one, const wchar_t* many)
{
    // Only 1 takes the singular: "1 error", but "0 errors".
    return Num(count) + L" " + (count == 1 ? one : many);
}

// Texts keep to one line: control characters are shown as escapes.
std::wstring Shown(const std::wstring& text)
{
    std::wstring shown;
    for (wchar_t ch : text) {
        // Tab and line feed are below 0x20 too, so they must be tested before the general case. A
        // carriage return has no short form here and comes out as \x0d.
        if (ch == L'\t')
            shown += L"\\t";
        else if (ch == L'\n')
            shown += L"\\n";
        else if (ch < 0x20) {
            wchar_t escape[8];
            swprintf(escape, 8, L"\\x%02x", static_cast<unsigned>(ch));
            shown += escape;
        } else
            shown += ch;
    }
    return shown;
}

std::wstring Json(const std::wstring& text)
{
    std::wstring quoted = L"\"";
    for (wchar_t ch : text) {
        if (ch == L'"' || ch == L'\\') {
            quoted += L'\\';
            quoted += ch;
        } else if (ch < 0x20) {
            wchar_t escape[8];
            swprintf(escape, 8, L"\\u%04x", static_cast<unsigned>(ch));
            quoted += escape;
        } else {
            quoted += ch;
        }
    }
    return quoted + L"\"";
}

std::wstring EnglishText(const ParsedTable& english, int id)
{
    // The id must have an entry in `english`, since the pointer is used untested. Callers pass ids
    // from a report's `missing`, which are ids with English text.
    const LineRecord* entry = english.Entry(id);
    return L"\"" + Shown(std::wstring(entry->text.GetString())) + L"\" (English, line " + Num(entry->number) + L")";
}

void PrintTableText(const TableReport& table, const ParsedTable& english, const OutputOptions& options)
{
    for (const Finding& finding : table.findings) {
        const KindInfo& info = InfoOf(finding.kind);
        // The id part is left out when the finding has none (-1). The message may quote table
        // text, so it goes through Shown to stay on one line.
        Out(table.label + L":" + Num(finding.line) + L": " + SeverityName(info.severity) + L": " + info.name + L": " +
            (finding.id >= 0 ? L"id " + Num(finding.id) + L": " : L"") + Shown(finding.message) + L"\n");
    }
    if (!table.missing.empty()) {
        int count = static_cast<int>(table.missing.size());
        Out(table.label + L": " + Counted(count, L"id", L"ids") + L" of English without a text here" +
            (options.list ? L":\n" : L" (--list names them)\n"));
        // Without --list the loop ends at once, and only the count above is printed.
        for (size_t i = 0; options.list && i < table.missing.size(); ++i)
            Out(table.label + L": missing id " + Num(table.missing[i]) + L": " + EnglishText(english, table.missing[i]) + L"\n");
    }
    Out(table.label + L": " + Counted(table.errors, L"error", L"errors") + L", " +
        Counted(table.warnings, L"warning", L"warnings") + L"\n");
}

std::wstring JsonFinding(const Finding& finding)
{
    const KindInfo& info = InfoOf(finding.kind);
    // Severity and kind are fixed words with nothing to escape, so only the message passes through
    // Json. A finding without an id gets null, not -1.
    return L"{\"line\": " + Num(finding.line) + L", \"severity\": \"" + SeverityName(info.severity) + L"\", \"kind\": \"" +
           info.name + L"\", \"id\": " + (finding.id >= 0 ? Num(finding.id) : L"null") + L", \"message\": " +
           Json(finding.message) + L"}";
}

std::wstring JsonCoverage(const TableReport& table)
{
    wchar_t coverage[32];
    // Coverage is the share of English ids the library shows, not of those translated: 45 shown of
    // 60 give 75.0. Zero English ids give 0.0 instead of a division by zero.
    swprintf(coverage, 32, L"%.1f", table.englishIds ? 100.0 * table.shown / table.englishIds : 0.0);
    // Returns members without braces, so that the caller can add its own before closing the
    // object.
    return L"\"table\": " + Json(table.label) + L", \"english\": " + (table.english ? L"true" : L"false") +
           L", \"entries\": " + Num(table.entries) + L", \"englishIds\": " + Num(table.englishIds) +
           L", \"translated\": " + Num(table.translated) + L", \"shown\": " + Num(table.shown) +
           L", \"missingCount\": " + Num(static_cast<long long>(table.missing.size())) + L", \"coverage\": " + coverage;
}

std::wstring JsonUnreadable(const RunReport& run)
{
    std::wstring text = L"\"unreadable\": [";
    for (size_t i = 0; i < run.unreadable.size(); ++i)
        text += (i ? L", " : L"") + std::wstring(L"{\"table\": ") + Json(run.unreadable[i].label) + L", \"reason\": " +
                Json(run.unreadable[i].reason) + L"}";
    return text + L"]";
}

void PrintCheckJson(const RunReport& run, const OutputOptions& options)
{
    std::wstring text = L"{\"tables\": [";
    for (size_t t = 0; t < run.tables.size(); ++t) {
        const TableReport& table = run.tables[t];
        text += (t ? L",\n  {" : L"\n  {") + JsonCoverage(table) + L", \"errors\": " + Num(table.errors) +
                L", \"warnings\": " + Num(table.warnings);
        // The ids themselves appear only with --list; missingCount is there either way.
        if (options.list) {
            text += L", \"missing\": [";
            for (size_t i = 0; i < table.missing.size(); ++i)
                text += (i ? L", " : L"") + Num(table.missing[i]);
            text += L"]";
        }
        text += L", \"findings\": [";
        for (size_t i = 0; i < table.findings.size(); ++i)
            text += (i ? L",\n    " : L"\n    ") + JsonFinding(table.findings[i]);
        text += L"]}";
    }
    text += L"],\n " + JsonUnreadable(run) + L", \"errors\": " + Num(run.Errors()) + L", \"warnings\": " +
            Num(run.Warnings()) + L"}\n";
    Out(text);
}

std::wstring Column(const std::wstring& text, size_t width, bool right)
{
    // The sizes are unsigned, so the comparison must come first: a text wider than the column
    // would wrap the subtraction round. Such a text is kept whole, without padding.
    std::wstring padding(text.size() < width ? width - text.size() : 0, L' ');
    return right ? padding + text : text + padding;
}

} // namespace

void PrintCheck(const RunReport& run, const ParsedTable& english, const OutputOptions& options)
{
    if (options.json)
        return PrintCheckJson(run, options);
    for (const Unreadable& table : run.unreadable)
        Out(table.label + L": error: " + table.reason + L"\n");
    for (const TableReport& table : run.tables)
        PrintTableText(table, english, options);
    // Unreadable tables count as checked: four reports and one unreadable table give "5 tables".
    int tables = static_cast<int>(run.tables.size() + run.unreadable.size());
    Out(L"checked " + Counted(tables, L"table", L"tables") + L": " + Counted(run.Errors(), L"error", L"errors") + L", " +
        Counted(run.Warnings(), L"warning", L"warnings") + L"\n");
}

void PrintStats(const RunReport& run, const OutputOptions& options)
{
    if (options.json) {
        std::wstring text = L"{\"tables\": [";
        for (size_t t = 0; t < run.tables.size(); ++t)
            text += (t ? L",\n  {" : L"\n  {") + JsonCoverage(run.tables[t]) + L"}";
        Out(text + L"],\n " + JsonUnreadable(run) + L"}\n");
        return;
    }
    for (const Unreadable& table : run.unreadable)
        Out(table.label + L": error: " + table.reason + L"\n");
    // Starts at the length of the heading "table" and grows to the longest label.
    size_t width = 5;
    for (const TableReport& table : run.tables)
        width = table.label.size() > width ? table.label.size() : width;
    // Each heading with its leading spaces is as wide as its column below: 9, 12, 9, 9 and 10.
    // Change the two together.
    Out(Column(L"table", width, false) + L"  entries  translated    shown  missing  coverage\n");
    for (const TableReport& table : run.tables) {
        wchar_t coverage[32];
        swprintf(coverage, 32, L"%.1f %%", table.englishIds ? 100.0 * table.shown / table.englishIds : 0.0);
        Out(Column(table.label, width, false) + Column(Num(table.entries), 9, true) +
            Column(Num(table.translated), 12, true) + Column(Num(table.shown), 9, true) +
            Column(Num(static_cast<long long>(table.missing.size())), 9, true) + Column(coverage, 10, true) + L"\n");
    }
}

} // namespace strings_tool
