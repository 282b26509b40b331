// engine_messages.cpp -- standard error redirected into a temporary file around engine calls,
// and the engine's messages told apart by their forms.
#include "engine_messages.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <utility>

namespace ini_tool {

namespace {

bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.compare(0, wcslen(prefix), prefix) == 0; }

} // namespace

EngineMessages::EngineMessages()
{
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"lki", 0, path))
        return;
    m_path = path;
    fflush(stderr);
    // Binary: each wide character of a message arrives as its two bytes, line feeds unchanged.
    int capture = _wopen(path, _O_WRONLY | _O_BINARY | _O_TRUNC);
    if (capture < 0)
        return;
    m_saved = _dup(2);
    _dup2(capture, 2);
    _close(capture);
}

EngineMessages::~EngineMessages()
{
    if (m_saved >= 0) {
        fflush(stderr);
        _dup2(m_saved, 2);
        _close(m_saved);
    }
    if (!m_path.empty())
        DeleteFileW(m_path.c_str());
}

std::vector<std::wstring> EngineMessages::Take()
{
    std::vector<std::wstring> messages;
    if (m_saved < 0)
        return messages;
    fflush(stderr);
    FILE* file = _wfopen(m_path.c_str(), L"rb");
    std::wstring text;
    wchar_t chunk[4096];
    size_t got;
    while (file && (got = fread(chunk, sizeof(wchar_t), 4096, file)) > 0)
        text.append(chunk, got);
    if (file)
        fclose(file);
    _chsize(2, 0);
    _lseek(2, 0, SEEK_SET);
    // Each message begins with a line feed and holds none of its own.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(L'\n', start + 1);
        if (end == std::wstring::npos)
            end = text.size();
        size_t first = text[start] == L'\n' ? start + 1 : start;
        messages.push_back(text.substr(first, end - first));
        start = end;
    }
    return messages;
}

std::wstring LoadReport::FirstFailureReason() const
{
    for (const std::wstring& message : messages) {
        size_t reason = message.find(L" > ");
        if (StartsWith(message, L"Failure : ") && reason != std::wstring::npos)
            return message.substr(reason + 3);
    }
    return std::wstring();
}

LoadReport Summarise(std::vector<std::wstring> messages)
{
    LoadReport report;
    for (const std::wstring& message : messages) {
        int errors = 0, warnings = 0;
        if (StartsWith(message, L"Failure : "))
            ++report.failures;
        else if (swscanf(message.c_str(), L"Loaded INI file - Errors <%d> Warnings <%d>.", &errors, &warnings) == 2)
            report.errors = errors;
    }
    report.messages = std::move(messages);
    return report;
}

} // namespace ini_tool
