// zip.h -- ZIP archives: creating them in files, behind handles or in memory, and opening,
// listing and extracting them, with optional traditional PKWARE encryption.
// Every function answers with a ZIPSTATUS code; FormatZipMessageU/Z turn a code into text.
// For the host's user-interface thread: each side's last result (ZS_LAST) is kept for the whole
// process, without a lock.
//
// Sizes: items, archives and offsets of any size up to 2^64 - 1 bytes, and up to 2^31 - 1 items
// per archive, are read and written (the ZIP64 extensions, used only where the classic 32-bit
// fields and 16-bit item count do not suffice). A memory archive being written holds less than
// 4 GiB. ZIPENTRY has 32-bit sizes and reports a size that does not fit as 0xFFFFFFFF, as the
// format itself marks one; GetZipItem64 and FindZipItem64 give the full sizes.
#pragma once

#include "loomkit/export.h"

#include <windows.h>

// An open archive, for reading (OpenZip...) or writing (CreateZip...).
struct HZIP__;
typedef HZIP__* HZIP;

typedef unsigned long ZIPSTATUS;

// Failures of the system or of the data (bits 8-15).
const ZIPSTATUS ZS_OK = 0x00000000;             // success
const ZIPSTATUS ZS_LAST = 0x00000001;           // formatters only: U formats the reader's last result, Z the writer's
const ZIPSTATUS ZS_DUP_FAILED = 0x00000100;     // answered by no function now; its number stays taken
const ZIPSTATUS ZS_OPEN_FAILED = 0x00000200;    // a file could not be opened or made: archive, source, target, folder
const ZIPSTATUS ZS_ALLOC_FAILED = 0x00000300;   // out of memory
const ZIPSTATUS ZS_WRITE_ERROR = 0x00000400;    // writing failed: the archive (or deflate), an extracted file or handle
const ZIPSTATUS ZS_NOT_FOUND = 0x00000500;      // FindZipItem: no item has that name
const ZIPSTATUS ZS_MORE_DATA = 0x00000600;      // UnzipItem into memory: the buffer is full and the item goes on
const ZIPSTATUS ZS_BAD_ARCHIVE = 0x00000700;    // no archive, or a damaged one: lying records, overlaps, data cut short
const ZIPSTATUS ZS_READ_ERROR = 0x00000800;     // a source being added could not be read; an item's extra field is cut
const ZIPSTATUS ZS_NEED_PASSWORD = 0x00001000;  // an encrypted item without its password; Z has no text for it
// Errors of the caller (bits 16-23).
const ZIPSTATUS ZS_BAD_ARGS = 0x00010000;       // null handle or pointer, index out of range, target outside the base
const ZIPSTATUS ZS_NOT_MEMORY_ZIP = 0x00020000; // ZipGetMemory on an archive written to a file or a handle
const ZIPSTATUS ZS_MEMORY_FULL = 0x00030000;    // the memory archive's block is full (or was given no length)
const ZIPSTATUS ZS_PREVIOUS_ERROR = 0x00040000; // ZipAdd after the output failed: the archive takes nothing more
const ZIPSTATUS ZS_ADDING_ENDED = 0x00050000;   // ZipAdd after ZipGetMemory finished the archive
const ZIPSTATUS ZS_SIZE_CHANGED = 0x00060000;   // a source grew or ended short while being added: that item is left out
const ZIPSTATUS ZS_PARTIAL_UNZIP = 0x00070000;  // an item in pieces was ended by another call; the next one restarts it
const ZIPSTATUS ZS_WRONG_KIND = 0x00080000;     // a reader's handle given to the writer's functions, or the other way
// Internal failures (bits 24-31).
const ZIPSTATUS ZS_NOT_READY = 0x01000000;      // the writer has no output (the library's fault)
const ZIPSTATUS ZS_UNSEEKABLE = 0x02000000;     // OpenZipHandle: the handle cannot seek; the writer could not seek back
const ZIPSTATUS ZS_NO_CHANGE = 0x04000000;      // a stored item's size differs from its header's (the library's fault)
const ZIPSTATUS ZS_CODEC_ERROR = 0x05000000;    // an item's compressed data is damaged or could not be read

// One item of an archive, as GetZipItem and FindZipItem describe it. The host allocates it,
// so its layout never changes.
struct ZIPENTRY {
    int index;                      // position in the central directory; item count for index -1
    wchar_t name[260];              // stored name, cleaned of drive letters, roots and "..\"
    DWORD attributes;               // FILE_ATTRIBUTE_ read-only, hidden, system, directory, archive
    FILETIME accessTime;
    FILETIME creationTime;
    FILETIME writeTime;
    unsigned long compressedSize;   // includes the 12-byte encryption header of an encrypted item
    unsigned long uncompressedSize; // 0xFFFFFFFF for this size or more, as compressedSize
};

// The same with 64-bit sizes.
struct ZIPENTRY64 {
    int index;
    wchar_t name[260];
    DWORD attributes;
    FILETIME accessTime;
    FILETIME creationTime;
    FILETIME writeTime;
    unsigned long long compressedSize;
    unsigned long long uncompressedSize;
};

// Handles and messages.
LOOMKIT_API bool IsZipHandleU(HZIP h);
LOOMKIT_API bool IsZipHandleZ(HZIP h);
// Both return the full length of the message; at most len characters are written, terminator included.
LOOMKIT_API unsigned int FormatZipMessageU(ZIPSTATUS code, wchar_t* buf, unsigned int len);
LOOMKIT_API unsigned int FormatZipMessageZ(ZIPSTATUS code, char* buf, unsigned int len);

// Reading. The handle or memory given stays the caller's; the memory must stay unchanged
// until CloseZipU. Data that exists but is no readable archive fails with ZS_BAD_ARCHIVE.
LOOMKIT_API HZIP OpenZip(const wchar_t* file, const char* password);
LOOMKIT_API HZIP OpenZip(void* mem, unsigned int len, const char* password);
LOOMKIT_API HZIP OpenZip64(void* mem, unsigned long long len, const char* password);
LOOMKIT_API HZIP OpenZipHandle(void* handle, const char* password);
// An empty item whose name ends in '/' or '\\' is described as a folder (attributes 0x10) even
// where its attributes lack the folder bit, as some writers mark folders by the name alone.
LOOMKIT_API ZIPSTATUS GetZipItem(HZIP h, int index, ZIPENTRY* entry);
LOOMKIT_API ZIPSTATUS GetZipItem64(HZIP h, int index, ZIPENTRY64* entry);
// An item is found by the name GetZipItem describes it by (decoded and cleaned), and by its whole
// stored name where that was cut or cleaned. Ignoring case, 'a' to 'z' meet 'A' to 'Z' and other
// letters their upper-case forms, never an ASCII letter.
LOOMKIT_API ZIPSTATUS FindZipItem(HZIP h, const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY* entry);
LOOMKIT_API ZIPSTATUS FindZipItem64(HZIP h, const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY64* entry);
// Any length. A refused base (ZS_BAD_ARGS) leaves none: relative targets are then refused
// until a valid base is set.
LOOMKIT_API ZIPSTATUS SetUnzipBaseDir(HZIP h, const wchar_t* dir);
// Into memory in pieces: ZS_MORE_DATA while the item goes on, ZS_OK with its last piece. An item
// whose bytes overlap another item's or the central directory gives ZS_BAD_ARCHIVE, here and in
// GetZipItem. Describing, finding or extracting an item whole before the last piece ends the item
// in pieces: its next piece answers ZS_PARTIAL_UNZIP, and the call after that starts it again.
LOOMKIT_API ZIPSTATUS UnzipItem(HZIP h, int index, void* buffer, unsigned int length);
// Into a file; a relative target is placed under the base directory and must stay inside it,
// and a file target must end in a name (ZS_BAD_ARGS otherwise). Each component loses its
// trailing dots and blanks, as in a plain Windows path, and one that Windows would open as a
// device (NUL, COM1, "aux.c", …) is written with a "_" in front. A file that is there is
// replaced only once the item is whole, and never when it is read-only or a folder; a failed
// extraction leaves it as it was, and a new name with no file. A file that another item of this
// handle made under its own name is kept when a later item comes to it under its own name (one
// that differs only by case or trailing dots): ZS_OPEN_FAILED for the later item, as for a
// folder item whose folder cannot be made. A target that is not the item's name (nor ends with
// it after a separator) is the host's choice and is written over as any file that was there.
LOOMKIT_API ZIPSTATUS UnzipItem(HZIP h, int index, const wchar_t* target);
LOOMKIT_API ZIPSTATUS UnzipItemHandle(HZIP h, int index, void* handle);
LOOMKIT_API ZIPSTATUS CloseZipU(HZIP h);

// Writing. A null block with a length makes the writer obtain a block of that size itself.
// An item gets ZIP64 fields only where its sizes or offset, or the item count, need them; a
// source of unknown size (a handle that cannot seek, no length announced) gets its sizes in a
// ZIP64 block of its local header, as other archivers write such items. A source that grows
// past the 4 GiB its known size left room for is stopped with ZS_SIZE_CHANGED, and so is one
// that ends short of its size (a file cut while it is read, a stream that ends before its
// announced length); a read that fails gives ZS_READ_ERROR. Such an item is left out and the
// archive keeps the other items. A stream of unknown size ends when its writer closes it.
LOOMKIT_API HZIP CreateZip(const wchar_t* file, const char* password);
LOOMKIT_API HZIP CreateZip(void* mem, unsigned int len, const char* password);
LOOMKIT_API HZIP CreateZipHandle(void* handle, const char* password);
LOOMKIT_API ZIPSTATUS ZipAdd(HZIP h, const wchar_t* name, const wchar_t* sourceFile);
LOOMKIT_API ZIPSTATUS ZipAdd(HZIP h, const wchar_t* name, void* sourceMem, unsigned int sourceLen);
LOOMKIT_API ZIPSTATUS ZipAdd64(HZIP h, const wchar_t* name, void* sourceMem, unsigned long long sourceLen);
// A non-zero length announces the size of a source that cannot seek.
LOOMKIT_API ZIPSTATUS ZipAddHandle(HZIP h, const wchar_t* name, void* sourceHandle);
LOOMKIT_API ZIPSTATUS ZipAddHandle(HZIP h, const wchar_t* name, void* sourceHandle, unsigned int sourceLen);
LOOMKIT_API ZIPSTATUS ZipAddHandle64(HZIP h, const wchar_t* name, void* sourceHandle, unsigned long long sourceLen);
LOOMKIT_API ZIPSTATUS ZipAddFolder(HZIP h, const wchar_t* name);
// Finishes the archive and hands out a memory archive's block and length. A block the writer
// obtained itself (CreateZip with a null block) is freed by CloseZipZ: copy what you keep first.
LOOMKIT_API ZIPSTATUS ZipGetMemory(HZIP h, void** buffer, unsigned long* length);
LOOMKIT_API ZIPSTATUS CloseZipZ(HZIP h);

// zlib's inflate entry points that the DLL exports are declared in loomkit/zip_inflate.h, apart
// from these, so that a host may include zlib.h beside this header in either order.
