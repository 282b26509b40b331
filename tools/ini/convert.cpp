// convert.cpp -- loomkit-ini convert: a tree loaded from one file and saved as another, text
// or binary by each file's name. The output is never the input, under whatever spelling.
#include "commands.h"

#include "loaded_file.h"

#include "common/console.h"

#include "ini/file_kind.h"

namespace ini_tool {

namespace {

// Opens (creating it when missing) the output for writing and closes it again, so that a
// locked or unreachable output is named plainly before the engine tries; answers the reason.
bool CanWrite(const std::wstring& path, bool& created, std::wstring& reason)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        reason = tools::OpenFailure(path, GetLastError());
        return false;
    }
    created = GetLastError() != ERROR_ALREADY_EXISTS;
    CloseHandle(file);
    return true;
}

} // namespace

int ConvertCommand(const std::wstring& input, const std::wstring& output)
{
    LoadedFile file;
    if (!LoadIniFile(input, file))
        return kStatusTrouble;
    tools::FileIdentity existing;
    if (tools::IdentifyFile(output, existing) && existing == file.input.Identity()) {
        tools::Complain(kTool, output + L" is the input file " + input + L": convert never writes over its input");
        return kStatusTrouble;
    }
    const LoadReport& report = file.report;
    if (report.errors || report.failures) {
        tools::Complain(kTool, input + L" has faulty lines that the conversion would lose; nothing written (loomkit-ini check " +
                                   input + L" shows them)");
        return kStatusFindings;
    }
    bool binary = ini::NamesBinaryFile(output.c_str(), output.size());
    bool created = false;
    std::wstring reason;
    if (!CanWrite(output, created, reason)) {
        tools::Complain(kTool, output + L": " + reason);
        return kStatusTrouble;
    }
    LoadReport saved;
    {
        ini::DiagnosticCapture messages;
        int written = file.tree.SaveAs(output.c_str(), binary ? 1 : 0);
        saved = ReportOf(messages);
        saved.failures += !written;
    }
    if (saved.failures) {
        if (created)
            DeleteFileW(output.c_str());
        tools::Complain(kTool, output + L": not written: " + saved.firstFailureReason);
        return kStatusTrouble;
    }
    int sections = file.tree.GetCount();
    tools::Out(input + L" (" + FormatName(file.binary) + L") -> " + output + L" (" + FormatName(binary) + L"): " +
               tools::Num(sections) + (sections == 1 ? L" section\n" : L" sections\n"));
    return kStatusClean;
}

} // namespace ini_tool
