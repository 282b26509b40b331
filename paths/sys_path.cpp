// sys_path.cpp -- CSysPath: the data folder from the executable's folder and "Config.ini",
// the standard sub-folders and files below it, and the two existence tests.
#include "loomkit/paths.h"

#include <framework/app.h>
#include <framework/handle.h>

namespace {

// Derives every standard path from one data folder, which GetPathApplication works out afresh on
// each call, so nothing here is cached. Folder results end in a backslash, which lets names be
// appended directly. The two existence tests stand apart: they run directory searches through
// FindHandle and answer 1 or 0.
CString Below(const wchar_t* name) { return CSysPath::GetPathApplication() + name; }

// Unlike a directory search, this also accepts a folder written with a trailing backslash.
bool Exists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// A directory search that closes itself.
class DirectorySearch {
public:
    explicit DirectorySearch(const wchar_t* pattern) : m_search(FindFirstFileW(pattern, &m_entry)) {}

    bool Found() const { return static_cast<bool>(m_search); }
    bool Next() { return FindNextFileW(m_search.Get(), &m_entry) != FALSE; }

private:
    WIN32_FIND_DATAW m_entry;
    fw::FindHandle m_search;
};

} // namespace

CString CSysPath::GetPathApplication()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());

    wchar_t path[MAX_PATH] = L"";
    // A null module means the host's executable, not this DLL. A path that does not fit returns
    // MAX_PATH, so the length is then cut to the MAX_PATH - 1 characters actually stored.
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString folder(path, static_cast<int>(length < MAX_PATH ? length : MAX_PATH - 1));
    int cut = folder.ReverseFind(L'\\');
    // Drops the file name: C:\App\host.exe gives C:\App, and the backslash comes back at the end.
    if (cut >= 0)
        folder = folder.Left(cut);

    CString config = folder + L"\\Config.ini";
    if (Exists(config)) {
        wchar_t data[MAX_PATH] = L"";
        // The full path matters: a bare file name would be looked up in the Windows directory.
        GetPrivateProfileStringW(L"Paths", L"Data", L"", data, MAX_PATH, config);
        // An empty or nonexistent Data entry leaves the executable's folder in force.
        if (data[0] != L'\0' && Exists(data))
            folder = data;
    }
    return folder + L"\\";
}

// These two return the data folder itself, not a file; the GetFile methods below give the file
// paths.
CString CSysPath::GetPathAppicationINI() { return GetPathApplication(); }
CString CSysPath::GetPathQmfConfig() { return GetPathApplication(); }

CString CSysPath::GetPathArtwork() { return Below(L"artwork\\"); }
CString CSysPath::GetPathFabric() { return Below(L"fabric\\"); }
CString CSysPath::GetPathFonts() { return Below(L"fonts\\"); }
CString CSysPath::GetPathFormats() { return Below(L"formats\\"); }
CString CSysPath::GetPathHelp() { return Below(L"help\\"); }
CString CSysPath::GetPathHoops() { return Below(L"hoops\\"); }
CString CSysPath::GetPathImages() { return Below(L"images\\"); }
CString CSysPath::GetPathLanguages() { return Below(L"languages\\"); }
CString CSysPath::GetPathLanguagesINI() { return GetPathLanguages(); }
CString CSysPath::GetPathLibrary() { return Below(L"library\\"); }
CString CSysPath::GetPathLockStitch() { return Below(L"lockstitch\\"); }
CString CSysPath::GetPathPatterns() { return Below(L"patterns\\"); }
CString CSysPath::GetPathSkins() { return Below(L"skins\\"); }
CString CSysPath::GetPathStyles() { return Below(L"styles\\"); }
CString CSysPath::GetPathSymbols() { return Below(L"symbols\\"); }
CString CSysPath::GetPathTemp() { return Below(L"temp\\"); }
CString CSysPath::GetPathThreadCharts() { return Below(L"threadchart\\"); }
CString CSysPath::GetPathThreadDB() { return Below(L"threaddb\\"); }

CString CSysPath::GetFileApplicationINI() { return Below(L"cfg.ini"); }
CString CSysPath::GetFileQmfConfig() { return Below(L"qmfcfg.ini"); }
CString CSysPath::GetFileLanguagesINI() { return GetPathLanguages() + L"lang.ini"; }

int CSysPath::DoesFileExist(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    return DirectorySearch(path).Found() ? 1 : 0;
}

int CSysPath::DoesPathExist(const CString& path)
{
    if (path.IsEmpty())
        return 0;
    CString pattern = path + (path[path.GetLength() - 1] == L'\\' ? L"*" : L"\\*");
    DirectorySearch search(pattern);
    // "." and ".." make two entries in every folder but a drive's root.
    return search.Found() && search.Next() ? 1 : 0;
}
