// ini_capture.h -- catches what the INI engine writes to standard error, and small helpers that
// load text and build records for the INI tests.
#pragma once

#include "test_files.h"

#include <loomkit/ini.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace ini_test {

// Points the standard error stream at a file in binary mode, so that each wide character of
// a message arrives as its two bytes; Take() answers the messages written so far.
class StderrCapture {
public:
    StderrCapture() : m_path(m_folder / L"stderr.bin")
    {
        std::fflush(stderr);
        m_saved = _dup(2);
        FILE* file = _wfopen(m_path.c_str(), L"wb");
        _dup2(_fileno(file), 2);
        std::fclose(file);
        _setmode(2, _O_BINARY);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        _dup2(m_saved, 2);
        _close(m_saved);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::wstring Take()
    {
        std::fflush(stderr);
        std::string bytes = testing_support::ReadBytes(m_path);
        _chsize(2, 0);
        _lseek(2, 0, SEEK_SET);
        std::wstring text;
        for (size_t i = 0; i + 1 < bytes.size(); i += 2)
            text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return text;
    }

private:
    testing_support::TempDir m_folder;
    std::wstring m_path;
    int m_saved = -1;
};

// Loads text INI bytes into a tree through a file of the given name; answers Load's result.
inline int LoadText(CINIFile& file, const std::string& bytes, const std::wstring& name = L"test.ini")
{
    testing_support::TempDir folder;
    std::wstring path = folder / name;
    testing_support::WriteBytes(path, bytes);
    return file.Load(path.c_str());
}

// The message the text reader writes at the end of a load.
inline std::wstring Summary(int errors)
{
    wchar_t text[80];
    swprintf(text, 80, L"\nLoaded INI file - Errors <%04d> Warnings <0000>.", errors);
    return text;
}

inline std::wstring LineError(int line, const std::wstring& reason)
{
    wchar_t prefix[40];
    swprintf(prefix, 40, L"\nError : Line <%04d> - ", line);
    return prefix + reason;
}

// The whole tree as text: "[Section]name:type/notation:elements" for every value, in list
// order; integers in decimal, reals with %.9g (which tells every two floats apart), characters
// and strings as they are.
inline std::string DescribeTree(CINIFile& file)
{
    std::string text;
    if (!file.GetCount() || !file.SectionFirst())
        return text;
    do {
        CString wide;
        file.SectionGetName(&wide);
        text += "[";
        for (int i = 0; i < wide.GetLength(); ++i)
            text += static_cast<char>(wide[i]);
        text += "]";
        CINIValue value;
        if (file.SectionGetCount() == 0 || !file.ValueGetFirst(&value))
            continue;
        do {
            char head[64];
            std::snprintf(head, sizeof head, ":%d/%d:", value.iType, value.iFormat);
            text += value.caName;
            text += head;
            for (int i = 0; i < value.iCount; ++i) {
                char element[64] = "";
                if (value.iType == 1 || value.iType == 4)
                    std::snprintf(element, sizeof element, "%d", static_cast<int*>(value.pData)[i]);
                else if (value.iType == 3)
                    std::snprintf(element, sizeof element, "%.9g", static_cast<float*>(value.pData)[i]);
                else
                    element[0] = static_cast<char*>(value.pData)[i];
                if (i > 0 && value.iType != 2 && value.iType != 5)
                    text += ",";
                text += element[0] ? element : std::string(1, '\0');
            }
            text += "|";
        } while (file.ValueGetNext(&value));
    } while (file.SectionNext());
    return text;
}

} // namespace ini_test
