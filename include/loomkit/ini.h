// ini.h -- the typed INI engine: CINIValue records and the CINIFile tree of sections and values,
// read from and written to a text format and a compact binary format.
//
// Every operation answers 1 or 0 (or a count) and writes each failure as one wide-character
// message, beginning with a line feed, to the process's standard error stream (msvcrt's stderr:
// a GUI host sees them only when started with it redirected). A text load ends there with a
// summary of its errors and warnings, a binary one with a notice, and Report lists the tree there.
// The messages are for people to read; the library's own tools count them through a seam inside
// the library (ini/diagnostic_capture.h), which is not part of these headers.
// For the host's user-interface thread: each tree belongs to its CINIFile, but the diagnostic
// stream is one per process, unlocked.
#pragma once

#include "loomkit/export.h"

#include <framework/cstring.h>

// Element types (CINIValue::iType).
enum {
    INI_TYPE_INTEGER = 1,   // signed 32-bit integers
    INI_TYPE_CHAR = 2,      // 8-bit characters, two bytes of block per element
    INI_TYPE_REAL = 3,      // 32-bit IEEE 754 reals
    INI_TYPE_BOOL = 4,      // one signed 32-bit integer each; 0 is written "true"
    INI_TYPE_STRING = 5,    // one string, one element per character, two bytes of block each
};

// Notations (CINIValue::iFormat): the text notation a value was read in.
enum {
    INI_FORMAT_NONE = 0,    // loaded from a binary file
    INI_FORMAT_DECIMAL = 1,
    INI_FORMAT_HEXADECIMAL = 2,
    INI_FORMAT_BINARY = 3,
    INI_FORMAT_CHARACTER = 4,
    INI_FORMAT_STRING = 5,
    INI_FORMAT_REAL = 6,
    INI_FORMAT_BOOLEAN = 7, // the words "true" (the element 0) and "false" (1)
};

// How a value crosses the interface. The field order and widths are fixed: hosts use them
// directly. The record never owns pData.
class LOOMKIT_API CINIValue {
public:
    CINIValue();                                    // every field undefined
    CINIValue(const char* name, int type, int count, int format, void* data);
    ~CINIValue();

    // Note the argument order (name, type, count, notation, data) differs from the fields.
    int Build(const char* name, int type, int count, int format, void* data);

    char caName[16384];     // zero-terminated, 1 to 16383 characters
    int iType;
    int iFormat;
    int iCount;             // elements; a string's count has no terminator
    void* pData;
};

struct SINIFilePool;

// The tree: an ordered list of sections with a current section, each an ordered list of values
// with a current value. Copies and assignments share one tree, released with the last of them.
class LOOMKIT_API CINIFile {
public:
    CINIFile();
    CINIFile(const CINIFile& other);
    ~CINIFile();
    CINIFile& operator=(const CINIFile& other);

    int Create();
    int Release();
    int Clean();
    int GetCount();
    int Report();

    // A path ending in ".inb" (any case) is read as binary, every other one as text.
    int Load(const wchar_t* path);
    // format 0 text, 1 binary. The tree is written to a new file beside `path`, which takes the
    // place of the file there only once it is whole and on the disk: a save that fails (a full
    // disk, a read-only target, one another program holds open) answers 0 and leaves that file.
    int SaveAs(const wchar_t* path, int format);

    int SectionAdd(const char* name);
    int SectionClean(const char* name);
    int SectionExists(const char* name);
    int SectionFirst();
    int SectionLast();
    int SectionNext();
    int SectionPrev();
    int SectionGoto(const char* name);
    int SectionGetCount();
    int SectionGetName(CString* name);
    int SectionRemove(const char* name);

    // Value operations act on the current section.
    int ValueAdd(const CINIValue* value);
    int ValueExists(const char* name);
    int ValueGet(const char* name, CINIValue* value);
    int ValueGetFirst(CINIValue* value);
    int ValueGetLast(CINIValue* value);
    int ValueGetNext(CINIValue* value);
    int ValueGetPrev(CINIValue* value);
    int ValueRemove(const char* name);
    int ValueReplace(const char* name, const CINIValue* value);

private:
    SINIFilePool* m_pFilePool;   // none while the object is not created
};
