// tool_runner.h -- runs one of the console tools as a user runs it, from the build's tools
// folder (build/tools, two levels above the test executable), and catches its output, its
// messages and its exit status.
#pragma once

#include <string>
#include <vector>

namespace tools_test {

struct ToolRun {
    int status = -1;
    std::string out;    // standard output, UTF-8
    std::string err;    // standard error, UTF-8
};

// `tool` is the executable's name ("loomkit-strings.exe"); each argument is quoted as needed.
ToolRun RunTool(const std::wstring& tool, const std::vector<std::wstring>& args);

// Lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// A wide path as UTF-8, the form in which the tools print it.
std::string Utf8(const std::wstring& text);

} // namespace tools_test
