// table_source.cpp -- reading a string table's characters from the DLL's resources or a file.
#include "table_source.h"

#include "common/input_file.h"

#include <windows.h>

#include <cstring>

namespace strings_tool {

const EmbeddedTable kEmbeddedTables[5] = {
    {LK_TABLE_ENGLISH, L"english"}, {LK_TABLE_FRENCH, L"french"},         {LK_TABLE_GERMAN, L"german"},
    {LK_TABLE_PORTUGUESE, L"portuguese"}, {LK_TABLE_SPANISH, L"spanish"},
};

namespace {

constexpr unsigned char kMark[2] = {0xFF, 0xFE};

void TakeChars(const void* bytes, size_t count, CArray<wchar_t, wchar_t>& chars)
{
    chars.SetSize(static_cast<INT_PTR>(count));
    if (count)
        memcpy(chars.GetData(), bytes, count * sizeof(wchar_t));
}

} // namespace

bool LoadEmbeddedTable(const EmbeddedTable& table, TableSource& source, std::wstring& reason)
{
    source.label = table.language;
    // The tool calls nothing in the DLL, so it is not loaded with the tool: its resources are
    // mapped once, as data (no DllMain), from where the loader would find the DLL.
    static const HMODULE library =
        LoadLibraryExW(LK_LIBRARY_FILE_NAME, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    HRSRC resource = library ? FindResourceW(library, MAKEINTRESOURCEW(table.resourceId), LK_TABLE_RESOURCE_TYPE) : nullptr;
    DWORD size = resource ? SizeofResource(library, resource) : 0;
    HGLOBAL loaded = size ? LoadResource(library, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        reason = L"the library holds no table " + std::to_wstring(table.resourceId);
        return false;
    }
    // Like the resource loader: every whole character, the byte-order mark included (it only
    // starts the header line).
    source.byteOrderMark = size >= 2 && memcmp(bytes, kMark, 2) == 0;
    TakeChars(bytes, size / 2, source.chars);
    return true;
}

bool LoadTableFile(const std::wstring& path, TableSource& source, std::wstring& reason)
{
    source.label = path;
    tools::InputFile file;
    std::string bytes;
    if (!file.Open(path, reason) || !file.ReadAll(bytes, reason))
        return false;
    // Like the file loader: fewer than 3 bytes is no table; the first two are skipped unread.
    if (bytes.size() < 3) {
        reason = L"too short to hold a table";
        return false;
    }
    source.byteOrderMark = memcmp(bytes.data(), kMark, 2) == 0;
    TakeChars(bytes.data() + 2, (bytes.size() - 2) / 2, source.chars);
    return true;
}

} // namespace strings_tool
