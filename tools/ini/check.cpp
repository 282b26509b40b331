// check.cpp -- loomkit-ini check: the engine's own messages about a file, and a verdict.
#include "commands.h"

#include "loaded_file.h"

#include "common/console.h"

namespace ini_tool {

namespace {

std::wstring Counted(int count, const wchar_t* one, const wchar_t* many)
{
    return tools::Num(count) + L" " + (count == 1 ? one : many);
}

} // namespace

int CheckCommand(const std::wstring& path)
{
    LoadedFile file;
    if (!LoadIniFile(path, file))
        return kStatusTrouble;
    std::wstring text;
    for (const std::wstring& message : file.report.messages)
        text += message + L"\n";
    // The reader counts faulty lines only; its failures (a last line without a line end, a
    // value before the first section) drop data as well, so they fail the check too.
    const LoadReport& report = file.report;
    text += path + L": " + FormatName(file.binary) + L" INI file, " + Counted(file.tree.GetCount(), L"section", L"sections") +
            L", " + Counted(report.errors, L"error", L"errors");
    if (report.failures)
        text += L", " + Counted(report.failures, L"failure", L"failures");
    tools::Out(text + L"\n");
    return report.errors || report.failures ? kStatusFindings : kStatusClean;
}

} // namespace ini_tool
