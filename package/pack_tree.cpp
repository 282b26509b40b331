// pack_tree.cpp -- zips a folder and everything under it with the library's own ZIP writer; it
// makes the SDK archive of scripts/run.sh package.
//   pack_tree FOLDER ARCHIVE
// Items are named after FOLDER's last component followed by their path under it; every folder
// is an item of its own, and each folder's entries go in name order, so that the same tree
// always gives the same archive layout.
#include <loomkit/zip.h>

#include <framework/handle.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::wstring name;
    bool folder;
};

// False when the folder cannot be read (an empty one still lists "." and "..").
bool ListFolder(const std::wstring& path, std::vector<Entry>& entries)
{
    WIN32_FIND_DATAW found;
    fw::FindHandle search(FindFirstFileW((path + L"\\*").c_str(), &found));
    if (!search)
        return false;
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(search.Get(), &found));
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

// Messages name strings with %ls and %hs: mingw's fwprintf wrapper reads a plain %s as 8-bit.
bool Report(ZIPSTATUS result, const std::wstring& item)
{
    if (result == ZS_OK)
        return true;
    char message[128];   // the writer side's formatter: it also answers ZS_LAST
    FormatZipMessageZ(result, message, sizeof message);
    fwprintf(stderr, L"pack_tree: %ls: %hs\n", item.c_str(), message);
    return false;
}

// Adds the folder at `path` as the item `name` and then what it holds; counts the items added.
bool AddFolder(HZIP zip, const std::wstring& path, const std::wstring& name, int& items)
{
    if (!Report(ZipAddFolder(zip, name.c_str()), name))
        return false;
    ++items;
    std::vector<Entry> entries;
    if (!ListFolder(path, entries)) {
        fwprintf(stderr, L"pack_tree: %ls cannot be read\n", path.c_str());
        return false;
    }
    for (const Entry& entry : entries) {
        std::wstring childPath = path + L"\\" + entry.name;
        std::wstring childName = name + L"/" + entry.name;
        if (entry.folder) {
            if (!AddFolder(zip, childPath, childName, items))
                return false;
        } else {
            if (!Report(ZipAdd(zip, childName.c_str(), childPath.c_str()), childName))
                return false;
            ++items;
        }
    }
    return true;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        fwprintf(stderr, L"usage: pack_tree FOLDER ARCHIVE\n");
        return 2;
    }
    std::wstring folder = argv[1];
    while (folder.size() > 1 && (folder.back() == L'\\' || folder.back() == L'/'))
        folder.pop_back();
    DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        fwprintf(stderr, L"pack_tree: %ls is no folder\n", folder.c_str());
        return 1;
    }
    std::wstring root = folder.substr(folder.find_last_of(L"\\/:") + 1);

    HZIP zip = CreateZip(argv[2], nullptr);
    if (zip == nullptr) {
        Report(ZS_LAST, argv[2]);
        return 1;
    }
    int items = 0;
    bool added = AddFolder(zip, folder, root, items);
    bool closed = Report(CloseZipZ(zip), argv[2]);
    if (!added || !closed) {
        DeleteFileW(argv[2]);
        return 1;
    }
    fwprintf(stdout, L"%ls: %d items\n", argv[2], items);
    return 0;
}
