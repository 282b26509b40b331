// table_loader.cpp -- reading string tables (UTF-16 lines "id=text") from the library's
// resources or from a file into a dense table indexed by id (the text itself: table_parse).
#include "loomkit/language.h"

#include "language/table_line.h"
#include "language/table_parse.h"
#include "loomkit/string_tables.h"

#include <framework/app.h>

#include <cstdio>
#include <cstring>

// The table is parsed over its old contents (ParseTableText keeps their buffers and empties what
// the new text leaves out), so it is emptied here only when there is nothing to parse.
int CLanguage::LoadLangFinal(unsigned int resourceId, CStringArray& table)
{
    // Our own module current, so that a host resource with the same id is never found.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(resourceId), LK_TABLE_RESOURCE_TYPE);
    DWORD size = resource ? SizeofResource(module, resource) : 0;
    HGLOBAL loaded = size ? LoadResource(module, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) {
        table.RemoveAll();
        return 0;
    }
    // Parsed where it lies (resources are aligned for their characters); the byte-order mark
    // stays: it only starts the header line, which is ignored anyway.
    return loomkit::detail::ParseTableText(static_cast<const wchar_t*>(bytes), static_cast<int>(size / 2), table);
}

int CLanguage::LoadLangFinal(const wchar_t* path, CStringArray& table)
{
    FILE* file = path ? _wfopen(path, L"rb") : nullptr;
    if (!file) {
        table.RemoveAll();
        return 0;
    }
    long length = -1;
    if (fseek(file, 0, SEEK_END) == 0)
        length = ftell(file);
    CArray<wchar_t, wchar_t> buffer;
    if (length >= 3 && fseek(file, 2, SEEK_SET) == 0) {     // past the byte-order mark
        buffer.SetSize((length - 2) / 2);
        buffer.SetSize(static_cast<INT_PTR>(fread(buffer.GetData(), sizeof(wchar_t), buffer.GetSize(), file)));
    }
    fclose(file);
    if (buffer.IsEmpty()) {
        table.RemoveAll();
        return 0;
    }
    return loomkit::detail::ParseTableText(buffer.GetData(), static_cast<int>(buffer.GetSize()), table);
}

int CLanguage::ReadString(CArray<wchar_t, wchar_t>& buffer, int& position, CString& line)
{
    return loomkit::detail::ReadTableLine(buffer.GetData(), static_cast<int>(buffer.GetSize()), position, line);
}

int CLanguage::ParseString(CString& line, int& id)
{
    return loomkit::detail::ParseTableLine(line, id) == loomkit::detail::TableLine::Entry ? 1 : 0;
}
