// engine_messages.h -- catches what the INI engine writes to standard error (each message a
// wide-character write beginning with a line feed) so that the tool can show it, count it and
// keep it apart from its own output.
#pragma once

#include <string>
#include <vector>

namespace ini_tool {

// Standard error goes to a temporary file for the lifetime of the object.
class EngineMessages {
public:
    EngineMessages();
    ~EngineMessages();
    EngineMessages(const EngineMessages&) = delete;
    EngineMessages& operator=(const EngineMessages&) = delete;

    // The messages written since the last call, each without its leading line feed.
    std::vector<std::wstring> Take();

private:
    std::wstring m_path;
    int m_saved = -1;   // the descriptor standard error had before
};

// What a load reported: the text reader's own error count (from its summary), and the
// failures it did not count (a last line without a line end, a value before any section...).
struct LoadReport {
    std::vector<std::wstring> messages;
    int errors = 0;
    int failures = 0;
    // The reason of the first failure: "Binary INI file contains invalid data! ...".
    std::wstring FirstFailureReason() const;
};
LoadReport Summarise(std::vector<std::wstring> messages);

} // namespace ini_tool
