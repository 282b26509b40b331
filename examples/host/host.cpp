// host.cpp -- a host of loomkit64.dll built from the installed package alone. It checks that the
// DLL it loaded is the version of its headers, prints a translated text, saves an INI file and
// loads it back, and lists a ZIP archive.
//   loomkit_host [ARCHIVE]   lists ARCHIVE, or else an archive it makes of its INI file
#include <loomkit/ini.h>
#include <loomkit/language.h>
#include <loomkit/module.h>
#include <loomkit/version.h>
#include <loomkit/zip.h>

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Formatted text to standard output as UTF-8. CString's formatting runs inside the framework
// DLL, with its conventions: %s takes a wide string, %hs an 8-bit one.
void Print(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), &utf8[0], bytes, nullptr, nullptr);
    fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// The executable's folder, which is the library's data folder for this host.
std::wstring HomeFolder()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    return full.substr(0, full.rfind(L'\\'));
}

bool CheckVersion()
{
    unsigned long dll = GetLoomkitVersion();
    Print(L"loomkit headers %hs, DLL %lu.%lu.%lu\n", LOOMKIT_VERSION_STRING, dll >> 16, (dll >> 8) & 0xFF, dll & 0xFF);
    if (dll == LOOMKIT_VERSION_NUMBER)
        return true;
    Print(L"the loaded loomkit64.dll is not the version of these headers\n");
    return false;
}

// The text of the "Cancel" button in English and in French: the current language lives in
// languages\lang.ini under the data folder, and Reloadlang makes a change take effect.
void ShowTranslation(const std::wstring& home)
{
    CreateDirectoryW((home + L"\\languages").c_str(), nullptr);
    const int kCancel = 2;
    const struct {
        int id;
        const wchar_t* name;
    } languages[] = {{1033, L"English"}, {1036, L"French"}};
    for (const auto& language : languages) {
        CLanguage::SetCurrentLanguageIndex(language.id);
        Reloadlang();
        Print(L"text %d in %s: %s\n", kCancel, language.name, static_cast<const wchar_t*>(GetStr(kCancel)));
    }
}

// Saves a small settings file as text and reads it back into a second tree.
bool SaveAndLoadSettings(const std::wstring& path)
{
    CINIFile settings;
    settings.Create();
    settings.SectionAdd("Window");
    int size[] = {640, 480};
    CINIValue sizeValue("Size", INI_TYPE_INTEGER, 2, INI_FORMAT_DECIMAL, size);
    char title[] = "Sample host";
    CINIValue titleValue("Title", INI_TYPE_STRING, static_cast<int>(strlen(title)), INI_FORMAT_STRING, title);
    if (!settings.ValueAdd(&sizeValue) || !settings.ValueAdd(&titleValue) || !settings.SaveAs(path.c_str(), 0))
        return false;

    CINIFile loaded;
    CINIValue value;
    if (!loaded.Load(path.c_str()) || !loaded.SectionGoto("Window") || !loaded.ValueGet("Size", &value))
        return false;
    const int* numbers = static_cast<const int*>(value.pData);
    Print(L"INI %s: [Window] Size = %d x %d", path.c_str(), numbers[0], numbers[1]);
    if (!loaded.ValueGet("Title", &value))
        return false;
    Print(L", Title = \"%.*hs\"\n", value.iCount, static_cast<const char*>(value.pData));
    return true;
}

bool ReportZip(ZIPSTATUS result, const std::wstring& what)
{
    if (result == ZS_OK)
        return true;
    wchar_t message[128];
    FormatZipMessageU(result, message, 128);
    Print(L"%s: %s\n", what.c_str(), message);
    return false;
}

bool ZipSettings(const std::wstring& archive, const std::wstring& settings)
{
    HZIP zip = CreateZip(archive.c_str(), nullptr);
    if (zip == nullptr) {
        Print(L"%s: cannot be created\n", archive.c_str());
        return false;
    }
    bool added = ReportZip(ZipAdd(zip, L"settings/host.ini", settings.c_str()), archive);
    return ReportZip(CloseZipZ(zip), archive) && added;
}

bool ListZip(const std::wstring& archive)
{
    HZIP zip = OpenZip(archive.c_str(), nullptr);
    if (zip == nullptr)
        return ReportZip(ZS_LAST, archive);
    ZIPENTRY entry = {};
    bool listed = ReportZip(GetZipItem(zip, -1, &entry), archive);
    int count = entry.index;
    if (listed)
        Print(L"ZIP %s: %d items\n", archive.c_str(), count);
    for (int i = 0; listed && i < count; ++i) {
        listed = ReportZip(GetZipItem(zip, i, &entry), archive);
        if (listed)
            Print(L"%10lu  %s\n", entry.uncompressedSize, entry.name);
    }
    CloseZipU(zip);
    return listed;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc > 2) {
        Print(L"usage: loomkit_host [ARCHIVE]\n");
        return 2;
    }
    if (!CheckVersion())
        return 1;
    std::wstring home = HomeFolder();
    ShowTranslation(home);
    std::wstring settings = home + L"\\host.ini";
    if (!SaveAndLoadSettings(settings)) {
        Print(L"INI %s: failed; the engine's messages are on standard error\n", settings.c_str());
        return 1;
    }
    std::wstring archive = argc == 2 ? argv[1] : home + L"\\host.zip";
    if (argc == 1 && !ZipSettings(archive, settings))
        return 1;
    return ListZip(archive) ? 0 : 1;
}
