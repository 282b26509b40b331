// data_path.cpp -- the data folder as the language module finds it.
#include "language/data_path.h"

#include <framework/app.h>

namespace loomkit::detail {

namespace {

// Locates the data folder from the running program's path, then lets an existing folder named in
// the configuration file override it. The language file's path is built on that result, and both
// are worked out afresh on each call.
bool Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

} // namespace

CString GetDataPath()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());

    wchar_t path[MAX_PATH] = L"";
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path, static_cast<int>(length < MAX_PATH ? length : MAX_PATH - 1));
    int cut = folder.ReverseFind(L'\\');
    if (cut > 0) {
        folder = folder.Left(cut);
    } else {
        // When the buffer is too small the call returns the size it needs, not a length, so such a
        // result yields an empty folder.
        DWORD got = GetCurrentDirectoryW(MAX_PATH, path);
        folder = CString(path, got < MAX_PATH ? static_cast<int>(got) : 0);
    }

    CString config = folder + L"\\Config.ini";
    if (Exists(config)) {
        wchar_t data[MAX_PATH] = L"";
        GetPrivateProfileStringW(L"Paths", L"Data", L"", data, MAX_PATH, config);
        if (data[0] != L'\0' && Exists(data))
            folder = data;
    }
    return folder;
}

CString GetLanguageIniPath() { return GetDataPath() + L"\\languages\\lang.ini"; }

} // namespace loomkit::detail
