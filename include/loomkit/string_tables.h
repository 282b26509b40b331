/* string_tables.h -- the string tables embedded in the library and the library's own file name:
 * the resource type and ids of the five tables and the Windows language identifier that chooses
 * each (CLanguage::GetCurrentLanguageIndex). For tools and hosts that read a table themselves.
 * Plain #defines, so that the resource script embedding the tables includes this file as well
 * as C++. The string ids inside the tables: loomkit/string_ids.h.
 */
#ifndef LOOMKIT_STRING_TABLES_H
#define LOOMKIT_STRING_TABLES_H

#define LK_LIBRARY_FILE_NAME L"loomkit64.dll"   /* for GetModuleHandleW */
#define LK_TABLE_RESOURCE_TYPE L"LANG"          /* a named resource type, not a number */

/* Resource ids of the tables, and the language identifiers stored in lang.ini that choose them.
 * Any other identifier (0, 1033, a language without a table) chooses English. */
#define LK_TABLE_ENGLISH 829
#define LK_TABLE_FRENCH 830
#define LK_TABLE_GERMAN 831
#define LK_TABLE_PORTUGUESE 832
#define LK_TABLE_SPANISH 833

#define LK_LANGID_ENGLISH 1033
#define LK_LANGID_FRENCH 1036
#define LK_LANGID_GERMAN 1031
#define LK_LANGID_PORTUGUESE 1046
#define LK_LANGID_SPANISH 1034

#endif
