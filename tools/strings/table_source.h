// table_source.h -- the characters of a string table, taken as the library's loaders take them:
// from one of the DLL's embedded "LANG" resources, or from a UTF-16LE file.
#pragma once

#include <framework/collections.h>
#include <loomkit/string_tables.h>

#include <string>

namespace strings_tool {

// The five tables the DLL embeds.
struct EmbeddedTable {
    unsigned int resourceId;
    const wchar_t* language;
};
extern const EmbeddedTable kEmbeddedTables[5];
constexpr unsigned int kEnglishResourceId = LK_TABLE_ENGLISH;

struct TableSource {
    std::wstring label;                 // the language of an embedded table, the path of a file
    CArray<wchar_t, wchar_t> chars;     // what the loader parses
    bool byteOrderMark = false;         // the table began with FF FE
};

// Both answer false with a one-line reason when there is no table to parse at all.
bool LoadEmbeddedTable(const EmbeddedTable& table, TableSource& source, std::wstring& reason);
bool LoadTableFile(const std::wstring& path, TableSource& source, std::wstring& reason);

} // namespace strings_tool
