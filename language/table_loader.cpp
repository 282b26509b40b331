// table_loader.cpp -- reading string tables (UTF-16 lines "id=text") from the library's
// resources or from a file into a dense table indexed by id.
#include "loomkit/language.h"

#include "language/table_line.h"

#include <framework/app.h>

#include <cstdio>
#include <cstring>

namespace {

bool EndsLine(wchar_t ch) noexcept { return ch == L'\r' || ch == L'\n' || ch == L'\0'; }

} // namespace

int CLanguage::LoadLangFinal(unsigned int resourceId, CStringArray& table)
{
    table.RemoveAll();
    // Our own module current, so that a host resource with the same id is never found.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"LANG");
    if (!resource)
        return 0;
    DWORD size = SizeofResource(module, resource);
    HGLOBAL loaded = size ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        return 0;

    // The byte-order mark stays: it only starts the header line, which is ignored anyway.
    CArray<wchar_t, wchar_t> buffer;
    buffer.SetSize(size / 2);
    memcpy(buffer.GetData(), bytes, (size / 2) * sizeof(wchar_t));
    return ParseTable(buffer, table);
}

int CLanguage::LoadLangFinal(const wchar_t* path, CStringArray& table)
{
    table.RemoveAll();
    FILE* file = path ? _wfopen(path, L"rb") : nullptr;
    if (!file)
        return 0;
    long length = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        length = ftell(file);
    CArray<wchar_t, wchar_t> buffer;
    if (length >= 3 && fseek(file, 2, SEEK_SET) == 0) {     // past the byte-order mark
        buffer.SetSize((length - 2) / 2);
        buffer.SetSize(static_cast<INT_PTR>(fread(buffer.GetData(), sizeof(wchar_t), buffer.GetSize(), file)));
    }
    fclose(file);
    return buffer.IsEmpty() ? 0 : ParseTable(buffer, table);
}

int CLanguage::ParseTable(CArray<wchar_t, wchar_t>& buffer, CStringArray& table)
{
    CString line;
    for (int position = 0; position < buffer.GetSize(); ++position) {
        int id = 0;
        if (ReadString(buffer, position, line) && ParseString(line, id))
            table.SetAtGrow(id, line);
    }
    return table.GetSize() > 0;
}

int CLanguage::ReadString(CArray<wchar_t, wchar_t>& buffer, int& position, CString& line)
{
    const wchar_t* chars = buffer.GetData();
    int size = static_cast<int>(buffer.GetSize());
    while (position < size && EndsLine(chars[position]))
        ++position;
    int start = position;
    while (position < size && !EndsLine(chars[position]))
        ++position;
    line = CString(chars + start, position - start);
    return line.IsEmpty() ? 0 : 1;
}

int CLanguage::ParseString(CString& line, int& id)
{
    return loomkit::detail::ParseTableLine(line, id) == loomkit::detail::TableLine::Entry ? 1 : 0;
}
