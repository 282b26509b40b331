// commands.h -- loomkit-ini's commands: check, convert, dump and get.
#pragma once

#include <string>
#include <vector>

namespace ini_tool {

// The engine's own line-numbered messages; status 1 when it counted errors or dropped a value.
int CheckCommand(const std::wstring& path);
// Text to binary or back, each format chosen by its file name as Load chooses; never over the
// input, under any spelling of its path, and never from a file with errors.
int ConvertCommand(const std::wstring& input, const std::wstring& output);
// Every section and value with its type, count and elements.
int DumpCommand(const std::wstring& path);
// The elements of one value, one per line.
int GetCommand(const std::wstring& path, const std::wstring& section, const std::wstring& value);

// The whole tool: arguments after the program name; answers the exit status.
int RunIniTool(const std::vector<std::wstring>& args);

} // namespace ini_tool
