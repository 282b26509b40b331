// commands.cpp -- loomkit-strings' command line: choosing the tables, running the checks,
// printing, and the exit status (0 clean, 1 warnings with --strict, 2 errors).
#include "commands.h"

#include "checker.h"
#include "report.h"

#include "common/console.h"

#include <loomkit/string_tables.h>

namespace strings_tool {

namespace {

// Turns the command line into a selection of tables, has each one read, parsed and checked, and
// prints the result as findings or as coverage. RunStringsTool answers help requests first, then
// calls ParseArguments, CheckTables and one of the two printers. The English table is loaded
// before the others because they are compared with it, and it stays with the caller because the
// check printout needs it too. Tables that cannot be read are collected in the run report beside
// the checked ones.
constexpr wchar_t kTool[] = L"loomkit-strings";

// Ends with the "Findings:" heading because PrintHelp appends one row per kind straight after it.
constexpr wchar_t kUsage[] =
    L"usage: loomkit-strings check [--strict] [--list] [--json] [--english FILE] [FILE...]\n"
    L"       loomkit-strings stats [--json] [--english FILE] [FILE...]\n"
    L"       loomkit-strings --help\n"
    L"\n"
    L"Checks string tables as " LK_LIBRARY_FILE_NAME L" reads them. Without FILE, the DLL's five embedded\n"
    L"tables (english, french, german, portuguese, spanish); with FILEs, those UTF-16LE tables,\n"
    L"each compared with the English table (the DLL's, or the one given with --english).\n"
    L"\n"
    L"  check    every finding with its table's line number; ids of English that a table\n"
    L"           lacks are counted (--list names each with its English text)\n"
    L"  stats    coverage per table: ids with a text, ids the library shows, missing ids\n"
    L"  --strict warnings make the exit status 1\n"
    L"  --json   one JSON document instead of plain text\n"
    L"\n"
    L"Exit status: 0 nothing wrong, 1 warnings only (with --strict), 2 errors or unreadable\n"
    L"tables or a wrong command line.\n"
    L"\n"
    L"Findings:\n";

struct Options {
    std::wstring command;
    TableSelection selection;
    OutputOptions output;
    bool strict = false;
};

void PrintHelp()
{
    std::wstring text = kUsage;
    for (Kind kind : AllKinds()) {
        const KindInfo& info = InfoOf(kind);
        std::wstring name = info.name;
        // Pads the name to a 20-character column, and would cut a longer one. The longest now,
        // "placeholder-format", has 18. Both severity words are padded to 9 characters for the
        // same reason.
        name.resize(20, L' ');
        text += L"  " + name + (info.severity == Severity::Error ? L"error    " : L"warning  ") + info.meaning + L"\n";
    }
    tools::Out(text);
}

// Answers false with the complaint already made.
bool ParseArguments(const std::vector<std::wstring>& args, Options& options)
{
    // The order of arguments matters. --strict and --list are accepted only once "check" has been
    // read, so "--strict check" and "stats --strict" are both refused, while --json and --english
    // may also come before the command. After the command, a further "check" or "stats" is taken
    // as a file name.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::wstring& arg = args[i];
        bool check = options.command == L"check";
        if (options.command.empty() && (arg == L"check" || arg == L"stats")) {
            options.command = arg;
        } else if (arg == L"--json") {
            options.output.json = true;
        } else if (check && arg == L"--strict") {
            options.strict = true;
        } else if (check && arg == L"--list") {
            // Consumes the following argument as well. As the last argument, --english fails this
            // test and ends in the complaint below.
            options.output.list = true;
        } else if (arg == L"--english" && i + 1 < args.size()) {
            options.selection.englishFile = args[++i];
        } else if (!options.command.empty() && !arg.empty() && arg[0] != L'-') {
            options.selection.files.push_back(arg);
        } else {
            tools::Complain(kTool, (options.command.empty() ? L"unknown command \"" : L"unknown option \"") + arg +
                                       L"\" (loomkit-strings --help shows the usage)");
            return false;
        }
    }
    if (options.command.empty()) {
        tools::Complain(kTool, L"no command given (loomkit-strings --help shows the usage)");
        return false;
    }
    return true;
}

// A non-null embedded table decides the source, and file is then ignored.
bool ReadTable(TableSource& source, const std::wstring& file, const EmbeddedTable* embedded, std::wstring& reason)
{
    return embedded ? LoadEmbeddedTable(*embedded, source, reason) : LoadTableFile(file, source, reason);
}

} // namespace

RunReport CheckTables(const TableSelection& selection, ParsedTable& english)
{
    RunReport run;
    TableSource englishSource;
    std::wstring reason;
    bool fromFile = !selection.englishFile.empty();
    // Entry 0 of kEmbeddedTables has to be the English table: it is the fallback here, and the
    // loop over the other embedded tables starts at 1. If English cannot be read, nothing is
    // compared and the run holds just that one unreadable entry.
    if (!ReadTable(englishSource, selection.englishFile, fromFile ? nullptr : &kEmbeddedTables[0], reason)) {
        run.unreadable.push_back({englishSource.label, reason});
        return run;
    }
    english = ParseTable(englishSource);
    // Without files, the English table in use is checked on its own and then the other embedded
    // tables against it; this holds for a table given with --english too. With files, English
    // serves only for comparison and gets no report.
    if (selection.files.empty()) {
        run.tables.push_back(CheckTable(english, nullptr));
        for (size_t i = 1; i < std::size(kEmbeddedTables); ++i) {
            TableSource source;
            if (!LoadEmbeddedTable(kEmbeddedTables[i], source, reason))
                run.unreadable.push_back({source.label, reason});
            else
                run.tables.push_back(CheckTable(ParseTable(source), &english));
        }
        return run;
    }
    for (const std::wstring& file : selection.files) {
        TableSource source;
        // One unreadable file does not stop the run: it is recorded with its reason and the next
        // file is tried.
        if (!LoadTableFile(file, source, reason))
            run.unreadable.push_back({source.label, reason});
        else
            run.tables.push_back(CheckTable(ParseTable(source), &english));
    }
    return run;
}

int RunStringsTool(const std::vector<std::wstring>& args)
{
    // Searched before any parsing, so a help request wins wherever it stands, even beside
    // arguments that would be refused.
    for (const std::wstring& arg : args) {
        if (arg == L"--help" || arg == L"-h" || arg == L"/?") {
            PrintHelp();
            return 0;
        }
    }
    Options options;
    if (!ParseArguments(args, options))
        return 2;
    ParsedTable english;
    RunReport run = CheckTables(options.selection, english);
    // For stats, findings do not affect the exit status; only an unreadable table makes it 2.
    if (options.command == L"stats") {
        PrintStats(run, options.output);
        return run.unreadable.empty() ? 0 : 2;
    }
    PrintCheck(run, english, options.output);
    if (run.Errors() > 0)
        return 2;
    // Reached only without errors. Warnings alone give 1 with --strict and 0 otherwise.
    return options.strict && run.Warnings() > 0 ? 1 : 0;
}

} // namespace strings_tool
