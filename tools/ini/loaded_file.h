// loaded_file.h -- the step every loomkit-ini command begins with: the file opened (with a
// plain reason when it cannot be), then loaded by the engine with its messages captured.
#pragma once

#include "common/input_file.h"
#include "engine_messages.h"

#include <loomkit/ini.h>

#include <string>

namespace ini_tool {

constexpr wchar_t kTool[] = L"loomkit-ini";

// Exit statuses of every command.
enum Status {
    kStatusClean = 0,
    kStatusFindings = 1,    // the file has errors, or what was asked for is not in it
    kStatusTrouble = 2,     // a wrong command line, an unreadable, damaged or unwritable file
};

struct LoadedFile {
    std::wstring path;
    bool binary = false;        // read as binary, by its name
    tools::InputFile input;     // held open and locked for reading while the command runs
    CINIFile tree;
    LoadReport report;
};

// Answers false, having complained, when the file cannot be opened or the engine refuses it.
bool LoadIniFile(const std::wstring& path, LoadedFile& file);

// "text" or "binary".
const wchar_t* FormatName(bool binary);

} // namespace ini_tool
