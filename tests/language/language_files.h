// language_files.h -- sets up data folders, "Config.ini" and "lang.ini" for language tests.
#pragma once

#include "test_files.h"

#include <loomkit/module.h>

#include <gtest/gtest.h>

#include <string>

// Every case starts and ends with no "Config.ini" and no "languages" folder beside the
// executable, and with the tables reloaded from that state.
class LanguageFilesTest : public ::testing::Test {
protected:
    void SetUp() override { RemoveAll(); }
    void TearDown() override
    {
        RemoveAll();
        Reloadlang();
    }

    static std::wstring Exe() { return testing_support::ExeFolder(); }

    // Writes data\languages\lang.ini with the given text (8-bit).
    static void WriteLangIni(const std::wstring& dataFolder, const std::string& text)
    {
        testing_support::MakeFolder(dataFolder + L"\\languages");
        testing_support::WriteBytes(dataFolder + L"\\languages\\lang.ini", text);
    }

    static void WriteConfigIni(const std::string& dataValue)
    {
        testing_support::WriteBytes(Exe() + L"\\Config.ini", "[Paths]\r\nData=" + dataValue + "\r\n");
    }

    static std::string Narrow(const std::wstring& text)
    {
        char buffer[1024];
        int length = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, buffer, sizeof buffer, nullptr, nullptr);
        return std::string(buffer, length > 0 ? length - 1 : 0);
    }

    static constexpr const char* kStandardList =
        "[Languages]\r\n1033=English\r\n1031=German\r\n1036=French\r\n1034=Spanish\r\n1046=Portuguese\r\n";

private:
    static void RemoveAll()
    {
        testing_support::RemovePath(Exe() + L"\\Config.ini");
        testing_support::RemovePath(Exe() + L"\\languages");
    }
};
