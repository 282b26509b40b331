// version_resource_test.cpp -- the VERSIONINFO resource of each loaded DLL, read back with
// GetFileVersionInfoW and VerQueryValueW as Windows' file properties read it, carries the version
// of version.h; GetLoomkitVersion answers the same version.
#include "version_expected.h"

#include <loomkit/version.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Compares the version data stored in the DLL files with the macros of the version header and with
// the number the library function returns. LoadedFrom turns a module name into the path of its
// file, VersionInfo copies that file's version block into memory, and Fixed and String then look
// up entries in the copy. Widen makes the narrow macro text comparable with the wide resource
// strings; it converts one char at a time, so it suits ASCII text only.
std::wstring Widen(const char* text) { return std::wstring(text, text + strlen(text)); }

class VersionInfo {
public:
    explicit VersionInfo(const std::wstring& path)
    {
        DWORD ignored = 0;
        DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        m_data.resize(size);
        // A size of 0 means there is no version block to read. m_loaded then stays false, and both
        // lookups answer with null or an empty string instead of touching the buffer.
        m_loaded = size != 0 && GetFileVersionInfoW(path.c_str(), 0, size, m_data.data());
    }

    // The result points into m_data, so it is valid only while this object lives. It is null when
    // the block is absent or too short for the structure.
    const VS_FIXEDFILEINFO* Fixed()
    {
        void* block = nullptr;
        UINT length = 0;
        if (!m_loaded || !VerQueryValueW(m_data.data(), L"\\", &block, &length) || length < sizeof(VS_FIXEDFILEINFO))
            return nullptr;
        return static_cast<const VS_FIXEDFILEINFO*>(block);
    }

    // A value of the string table of the resource's first translation; empty when it has none.
    std::wstring String(const wchar_t* name)
    {
        // Layout of one entry in the translation list; the length check below ensures that at
        // least one whole entry is there.
        struct Translation {
            WORD language;
            WORD codePage;
        };
        void* block = nullptr;
        UINT length = 0;
        if (!m_loaded || !VerQueryValueW(m_data.data(), L"\\VarFileInfo\\Translation", &block, &length) ||
            length < sizeof(Translation))
            return L"";
        const Translation* first = static_cast<const Translation*>(block);
        wchar_t key[128];
        wsprintfW(key, L"\\StringFileInfo\\%04x%04x\\%s", first->language, first->codePage, name);
        if (!VerQueryValueW(m_data.data(), key, &block, &length) || length == 0)
            return L"";
        return static_cast<const wchar_t*>(block);
    }

private:
    std::vector<BYTE> m_data;
    bool m_loaded = false;
};

// The module must already be loaded, as GetModuleHandleW finds modules but does not load them.
std::wstring LoadedFrom(const wchar_t* module)
{
    wchar_t path[MAX_PATH] = L"";
    DWORD length = GetModuleFileNameW(GetModuleHandleW(module), path, MAX_PATH);
    return std::wstring(path, length);
}

TEST(VersionResource, EachDllCarriesTheHeadersVersionAndItsNames)
{
    // MAKELONG takes the low word first, so minor comes before major here. Version 2.3.4 would
    // give 0x00020003 in this half and 0x00040000 in the other, whose low word is expected to be
    // 0.
    const DWORD versionMS = MAKELONG(LOOMKIT_VERSION_MINOR, LOOMKIT_VERSION_MAJOR);
    const DWORD versionLS = MAKELONG(0, LOOMKIT_VERSION_PATCH);
    for (const wchar_t* dll : {L"loomkit64.dll", L"loomfw.dll"}) {
        SCOPED_TRACE(testing::Message() << "DLL " << testing::PrintToString(std::wstring(dll)));
        std::wstring path = LoadedFrom(dll);
        ASSERT_FALSE(path.empty()) << "the test links the DLL, so it is loaded";
        VersionInfo info(path);
        const VS_FIXEDFILEINFO* fixed = info.Fixed();
        ASSERT_NE(nullptr, fixed);
        EXPECT_EQ(VS_FFI_SIGNATURE, fixed->dwSignature);
        EXPECT_EQ(versionMS, fixed->dwFileVersionMS);
        EXPECT_EQ(versionLS, fixed->dwFileVersionLS);
        EXPECT_EQ(versionMS, fixed->dwProductVersionMS);
        EXPECT_EQ(versionLS, fixed->dwProductVersionLS);
        EXPECT_EQ(static_cast<DWORD>(VFT_DLL), fixed->dwFileType);

        // The strings are stored apart from the fixed numbers and could differ from them, so they
        // are checked separately.
        EXPECT_EQ(Widen(LOOMKIT_VERSION_STRING), info.String(L"FileVersion"));
        EXPECT_EQ(Widen(LOOMKIT_VERSION_STRING), info.String(L"ProductVersion"));
        EXPECT_EQ(std::wstring(dll), info.String(L"OriginalFilename"));
        EXPECT_EQ(L"loomkit", info.String(L"ProductName"));
        EXPECT_EQ(EXPECTED_COMPANY, info.String(L"CompanyName"));
        EXPECT_EQ(EXPECTED_COPYRIGHT, info.String(L"LegalCopyright"));
        EXPECT_FALSE(info.String(L"FileDescription").empty());
    }
}

TEST(VersionFunction, AnswersTheVersionOfTheHeadersAndOfTheResource)
{
    // Ties the text macro to the three numeric ones, so that changing one without the other fails
    // here.
    EXPECT_EQ(std::to_string(LOOMKIT_VERSION_MAJOR) + "." + std::to_string(LOOMKIT_VERSION_MINOR) + "." +
                  std::to_string(LOOMKIT_VERSION_PATCH),
              LOOMKIT_VERSION_STRING);
    EXPECT_EQ(static_cast<unsigned long>(LOOMKIT_VERSION_NUMBER), GetLoomkitVersion());

    VersionInfo info(LoadedFrom(L"loomkit64.dll"));
    const VS_FIXEDFILEINFO* fixed = info.Fixed();
    ASSERT_NE(nullptr, fixed);
    // Repacks the words with one byte each for minor and patch: 2.3.4 becomes 0x020304. This holds
    // only while both stay below 256.
    unsigned long fromResource = (HIWORD(fixed->dwFileVersionMS) << 16) | (LOWORD(fixed->dwFileVersionMS) << 8) |
                                 HIWORD(fixed->dwFileVersionLS);
    EXPECT_EQ(fromResource, GetLoomkitVersion());
}

} // namespace
