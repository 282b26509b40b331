// loaded_file.cpp -- opening and loading the file a command reads.
#include "loaded_file.h"

#include "common/console.h"

#include "ini/file_kind.h"

namespace ini_tool {

bool LoadIniFile(const std::wstring& path, LoadedFile& file)
{
    file.path = path;
    file.binary = ini::NamesBinaryFile(path.c_str(), path.size());
    std::wstring reason;
    if (!file.input.Open(path, reason)) {
        tools::Complain(kTool, path + L": " + reason);
        return false;
    }
    int loaded;
    {
        ini::DiagnosticCapture messages;
        loaded = file.tree.Load(path.c_str());
        file.report = ReportOf(messages);
    }
    if (!loaded) {
        // The text reader reads anything; the binary reader refuses a damaged file.
        const std::wstring& why = file.report.firstFailureReason;
        tools::Complain(kTool, path + L": " + (file.binary ? L"damaged binary INI file: " : L"not loaded: ") + why);
        return false;
    }
    return true;
}

const wchar_t* FormatName(bool binary) { return binary ? L"binary" : L"text"; }

} // namespace ini_tool
