// commands.cpp -- loomkit-ini's command line: the usage, and each command with its arguments.
#include "commands.h"

#include "loaded_file.h"

#include "common/console.h"

#include <loomkit/string_tables.h>

namespace ini_tool {

namespace {

// Matches the first argument against a table of command names and argument counts, then passes the
// remaining arguments to that command's function and returns its status. Help is answered before
// the table is searched, and a command line that doesn't fit the table is refused before any
// command runs.
constexpr wchar_t kHelp[] =
    L"usage: loomkit-ini check FILE\n"
    L"       loomkit-ini convert IN OUT\n"
    L"       loomkit-ini dump FILE\n"
    L"       loomkit-ini get FILE SECTION VALUE\n"
    L"       loomkit-ini --help\n"
    L"\n"
    L"Reads INI files with " LK_LIBRARY_FILE_NAME L"'s own engine. A name ending in .inb (any case) is a\n"
    L"binary INI file, every other name a text INI file.\n"
    L"\n"
    L"  check    the engine's messages about FILE, each faulty line with its number\n"
    L"  convert  IN saved as OUT, text or binary by OUT's name; never over IN, and nothing is\n"
    L"           written when IN has faulty lines\n"
    L"  dump     every section and value with its type, count and elements\n"
    L"  get      the elements of one value, one per line (a string on one line)\n"
    L"\n"
    L"Exit status: 0 clean, 1 faulty lines in the file or no such section or value,\n"
    L"2 a wrong command line or a file that is missing, locked, damaged or not writable.\n";

struct Command {
    const wchar_t* name;
    size_t arguments;
};
// A new row also needs its own branch in RunIniTool, because a name without one falls through to
// GetCommand, which reads three arguments.
constexpr Command kCommands[] = {{L"check", 1}, {L"convert", 2}, {L"dump", 1}, {L"get", 3}};

} // namespace

int RunIniTool(const std::vector<std::wstring>& args)
{
    if (!args.empty() && (args[0] == L"--help" || args[0] == L"-h" || args[0] == L"/?")) {
        tools::Out(kHelp);
        return kStatusClean;
    }
    // Stays null for an unknown name and for an empty command line.
    const Command* command = nullptr;
    for (const Command& known : kCommands) {
        if (!args.empty() && args[0] == known.name)
            command = &known;
    }
    // The extra one is the command name itself: "convert a.ini" gives 2 words where 3 are needed,
    // so it is refused. Passing this test makes every args index below valid.
    if (!command || args.size() != command->arguments + 1) {
        std::wstring problem = command        ? L"wrong number of arguments for " + args[0]
                               : args.empty() ? L"no command given"
                                              : L"unknown command \"" + args[0] + L"\"";
        tools::Complain(kTool, problem + L" (loomkit-ini --help shows the usage)");
        return kStatusTrouble;
    }
    if (args[0] == L"check")
        return CheckCommand(args[1]);
    if (args[0] == L"convert")
        return ConvertCommand(args[1], args[2]);
    if (args[0] == L"dump")
        return DumpCommand(args[1]);
    // Only "get" is left here, with exactly four words.
    return GetCommand(args[1], args[2], args[3]);
}

} // namespace ini_tool
