// findings.h -- what the checker reports about a string table: the kinds of finding with their
// names and severities (one list), and the reports of one table and of a whole run.
#pragma once

#include <string>
#include <vector>

namespace strings_tool {

enum class Severity { Error, Warning };

// X(kind, name, severity, what it means)
#define STRING_TABLE_FINDINGS(X)                                                                              \
    X(NotUtf16, L"not-utf16", Error, L"the table does not begin with FF FE, the mark of UTF-16LE")           \
    X(NoEntries, L"no-entries", Error, L"no line gives an id a text: the library loads nothing")              \
    X(FormatCount, L"format-count", Error,                                                                    \
      L"a different count of \"%\" or line breaks than English: the library shows English instead")          \
    X(PlaceholderType, L"placeholder-type", Error,                                                            \
      L"placeholders take other arguments than English's, in kind or order (%d, %s, %ld, %%, *)")            \
    X(PlaceholderFormat, L"placeholder-format", Warning,                                                      \
      L"placeholders take the same arguments but format them otherwise (conversion, flags, width, precision)") \
    X(MissingMnemonic, L"missing-mnemonic", Warning, L"English marks a mnemonic with \"&\", this text none")  \
    X(DoubledMnemonic, L"doubled-mnemonic", Warning, L"more than one mnemonic \"&\" in one text")              \
    X(NoEnglish, L"no-english", Warning, L"an id without English text: the library never shows this one")     \
    X(DuplicateId, L"duplicate-id", Warning, L"an id defined twice: the later line wins")                     \
    X(NonDigitKey, L"non-digit-key", Warning, L"ignored: a character that is not a digit before the \"=\"")  \
    X(IdAboveLimit, L"id-above-limit", Warning, L"ignored: an id above 99999")                               \
    X(EmptyText, L"empty-text", Warning, L"no text, or only white space, after the \"=\"")                    \
    X(EmptyKey, L"empty-key", Warning, L"a line beginning with \"=\": the library stores it as id 0")        \
    X(LostEscape, L"lost-escape", Warning, L"an escaped tab or line break at an end, lost to the trimming")

enum class Kind {
#define STRING_TABLE_KIND(kind, name, severity, meaning) kind,
    STRING_TABLE_FINDINGS(STRING_TABLE_KIND)
#undef STRING_TABLE_KIND
};

struct KindInfo {
    const wchar_t* name;
    Severity severity;
    const wchar_t* meaning;
};
const KindInfo& InfoOf(Kind kind);
// Every kind in list order, for --help.
const std::vector<Kind>& AllKinds();

struct Finding {
    int line;               // in the table's file
    Kind kind;
    int id;                 // -1 when the line has none
    std::wstring message;
};

struct TableReport {
    std::wstring label;
    bool english = false;               // the English table itself: nothing to compare with
    std::vector<Finding> findings;      // in line order
    std::vector<int> missing;           // ids with English text and none here, ascending
    int errors = 0;
    int warnings = 0;
    // Coverage: ids with English text, those that have a text here, and those the library
    // shows (it passes the library's format check).
    int englishIds = 0;
    int translated = 0;
    int shown = 0;
    int entries = 0;                    // ids with a text here
};

struct Unreadable {
    std::wstring label;
    std::wstring reason;
};

struct RunReport {
    std::vector<TableReport> tables;
    std::vector<Unreadable> unreadable;     // tables that could not be read at all, each an error
    int Errors() const;
    int Warnings() const;
};

} // namespace strings_tool
