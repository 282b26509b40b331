// checker.cpp -- the findings of one string table: its lines on their own (ignored lines,
// duplicates, lost escapes, mnemonics), then each text against its English text.
#include "checker.h"

#include "placeholders.h"
#include "text_marks.h"

#include "language/translation_rule.h"

#include <algorithm>

namespace strings_tool {

namespace {

// Checks one parsed string table and fills a TableReport with findings and coverage counts.
// CheckTable runs a short-lived Checker, whose Run first judges the lines one by one and then
// walks the ids, either counting them or comparing them with the English table. The line pass sees
// each entry, overridden duplicates included, while the id pass works from the table's lookup by
// id. Both passes write to the same report through Add, so the findings are sorted by line at the
// end.
std::wstring Str(const CString& text) { return std::wstring(text.GetString(), static_cast<size_t>(text.GetLength())); }

std::wstring Num(long long value) { return std::to_wstring(value); }

std::wstring Plural(int count, const wchar_t* one, const wchar_t* many)
{
    return Num(count) + L" " + (count == 1 ? one : many);
}

const wchar_t* EscapeName(LostEscape escape) { return escape == LostEscape::Tab ? L"tab" : L"line break"; }

class Checker {
public:
    Checker(const ParsedTable& table, const ParsedTable* english, TableReport& report)
        : m_table(table), m_english(english), m_report(report)
    {
    }

    // Expects a fresh report, since the counters are only ever added to. A table without its mark
    // gets that single finding and returns with its coverage counts still at zero.
    void Run()
    {
        m_report.label = m_table.label;
        m_report.english = m_english == nullptr;
        if (!m_table.byteOrderMark) {
            // Without its mark the table is not UTF-16LE, and every line of it would be noise.
            Add(1, Kind::NotUtf16, -1, L"the table does not begin with FF FE: save it as UTF-16LE (\"Unicode\")");
            return;
        }
        CheckLines();
        if (m_english)
            CompareWithEnglish();
        else
            CountOwnCoverage();
        if (m_report.entries == 0)
            Add(1, Kind::NoEntries, -1, L"no line gives an id a text: the library loads nothing from this table");
        std::stable_sort(m_report.findings.begin(), m_report.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }

private:
    // The conditional picks one of the two counters and the increment applies to that one, so
    // errors plus warnings equals the number of findings.
    void Add(int line, Kind kind, int id, const std::wstring& message)
    {
        m_report.findings.push_back({line, kind, id, message});
        (InfoOf(kind).severity == Severity::Error ? m_report.errors : m_report.warnings)++;
    }

    // The text before the first "=", as in "12a" for "12a=Open". It is called only for verdicts
    // that concern a key; without an "=" Find would answer -1.
    static std::wstring Key(const LineRecord& line) { return Str(line.raw.Left(line.raw.Find(L'='))); }

    // Lines without "=" and dividers pass silently; the other verdicts give a finding or go on to
    // CheckEntry. The id of an entry is a valid index into seenOn, since ParseTable grows winner
    // to hold each entry's id: a highest id of 40 gives 41 slots.
    void CheckLines()
    {
        std::vector<int> seenOn(m_table.winner.size(), 0);     // by id: the line of its last entry
        for (const LineRecord& line : m_table.lines) {
            switch (line.verdict) {
            case TableLine::NoEquals:
            case TableLine::Divider:
                break;
            case TableLine::NonDigitKey:
                Add(line.number, Kind::NonDigitKey, -1,
                    L"line ignored: its key \"" + Key(line) + L"\" holds a character that is not a digit");
                break;
            case TableLine::IdAboveLimit:
                Add(line.number, Kind::IdAboveLimit, -1, L"line ignored: id " + Key(line) + L" is above 99999");
                break;
            case TableLine::EmptyText:
                Add(line.number, Kind::EmptyText, line.id, L"line ignored: nothing after \"=\"");
                break;
            case TableLine::Entry:
                CheckEntry(line, seenOn[line.id]);
                break;
            }
        }
    }

    void CheckEntry(const LineRecord& line, int& seenOn)
    {
        if (line.raw[0] == L'=')
            Add(line.number, Kind::EmptyKey, 0, L"the line begins with \"=\": its text is stored as id 0");
        if (seenOn)
            Add(line.number, Kind::DuplicateId, line.id,
                L"also defined on line " + Num(seenOn) + L"; this later line wins");
        seenOn = line.number;
        if (line.text.IsEmpty())
            Add(line.number, Kind::EmptyText, line.id, L"the text is only white space: the id is stored without text");
        // Searches the raw text after the first "=", because the parsed text no longer shows what
        // the trimming took.
        LostEscapes lost = FindLostEscapes(line.raw.Mid(line.raw.Find(L'=') + 1));
        if (lost.atStart != LostEscape::None)
            Add(line.number, Kind::LostEscape, line.id,
                L"the escaped " + std::wstring(EscapeName(lost.atStart)) + L" at the start is lost: the library trims it");
        if (lost.atEnd != LostEscape::None)
            Add(line.number, Kind::LostEscape, line.id,
                L"the escaped " + std::wstring(EscapeName(lost.atEnd)) + L" at the end is lost: the library trims it");
        int mnemonics = CountMnemonics(line.text);
        if (mnemonics > 1)
            Add(line.number, Kind::DoubledMnemonic, line.id,
                Num(mnemonics) + L" mnemonics (\"&\"); a text marks one key (\"&&\" shows an \"&\")");
    }

    // For the English table itself the three comparison counts equal its own entries: 300 ids with
    // text give 300 for all of them.
    void CountOwnCoverage()
    {
        for (size_t id = 0; id < m_table.winner.size(); ++id)
            m_report.entries += m_table.HasText(static_cast<int>(id));
        m_report.englishIds = m_report.translated = m_report.shown = m_report.entries;
    }

    void CompareWithEnglish()
    {
        const ParsedTable& english = *m_english;
        // Either table may have the higher last id, so the loop covers the longer one and asks
        // HasText about ids beyond the end of the shorter.
        size_t ids = std::max(m_table.winner.size(), english.winner.size());
        for (size_t n = 0; n < ids; ++n) {
            int id = static_cast<int>(n);
            bool here = m_table.HasText(id), there = english.HasText(id);
            m_report.entries += here;
            m_report.englishIds += there;
            // When the key is empty, this test fails and neither branch below applies, so an id 0
            // without English text adds nothing here. Entry is read only after HasText has
            // confirmed the id.
            if (here && !there && m_table.Entry(id)->raw[0] != L'=')     // an empty key has its own finding
                Add(m_table.Entry(id)->number, Kind::NoEnglish, id,
                    L"no English text: the library shows \"" + Num(id) + L" string\"");
            else if (!here && there)
                m_report.missing.push_back(id);
            else if (here && there)
                CompareTexts(*m_table.Entry(id), *english.Entry(id));
        }
    }

    // Runs once for each id that has text in both tables. The id counts as translated before the
    // format check and as shown only after it, so shown never exceeds translated. A text that
    // fails the check returns early: the library shows the English one, so its placeholders and
    // mnemonic are not compared.
    void CompareTexts(const LineRecord& line, const LineRecord& english)
    {
        ++m_report.translated;
        const std::wstring where = L" (English, line " + Num(english.number) + L")";
        if (!loomkit::detail::KeepsSpecials(line.text, english.text)) {
            // The counts behind the library's verdict, for the message.
            const loomkit::detail::SpecialCounts mine = loomkit::detail::CountSpecials(line.text),
                                                 theirs = loomkit::detail::CountSpecials(english.text);
            Add(line.number, Kind::FormatCount, line.id,
                L"the library shows English instead: " + Plural(mine.percents, L"\"%\"", L"\"%\"s") + L" and " +
                    Plural(mine.breaks, L"line break", L"line breaks") + L", against " +
                    Plural(theirs.percents, L"\"%\"", L"\"%\"s") + L" and " +
                    Plural(theirs.breaks, L"line break", L"line breaks") + where);
            return;
        }
        ++m_report.shown;
        ComparePlaceholders(line, english, where);
        if (CountMnemonics(english.text) > 0 && CountMnemonics(line.text) == 0)
            Add(line.number, Kind::MissingMnemonic, line.id,
                L"no mnemonic \"&\"; English has \"" + Str(english.text) + L"\"" + where);
    }

    // Compares placeholders position by position, so "%s %d" against "%d %s" is a type finding
    // although both hold the same two. "%5d" against "%d" takes the same argument and differs only
    // in writing, which is the milder format finding.
    void ComparePlaceholders(const LineRecord& line, const LineRecord& english, const std::wstring& where)
    {
        std::vector<Placeholder> mine = FindPlaceholders(line.text), theirs = FindPlaceholders(english.text);
        bool sameArguments = mine.size() == theirs.size(), sameWriting = sameArguments;
        // The loop stops at the first differing argument. What sameWriting holds by then does not
        // matter, as the type finding is tested first and excludes the other.
        for (size_t i = 0; sameArguments && i < mine.size(); ++i) {
            sameArguments = mine[i].argument == theirs[i].argument;
            sameWriting = sameWriting && mine[i].written == theirs[i].written;
        }
        std::wstring lists = L"placeholders " + ListPlaceholders(mine) + L", English " + ListPlaceholders(theirs) + where;
        if (!sameArguments)
            Add(line.number, Kind::PlaceholderType, line.id, L"the arguments differ: " + lists);
        else if (!sameWriting)
            Add(line.number, Kind::PlaceholderFormat, line.id, L"the formats differ: " + lists);
    }

    const ParsedTable& m_table;
    const ParsedTable* m_english;
    TableReport& m_report;
};

} // namespace

TableReport CheckTable(const ParsedTable& table, const ParsedTable* english)
{
    TableReport report;
    Checker(table, english, report).Run();
    return report;
}

} // namespace strings_tool
