// reader_exports.cpp -- the exported reader functions: handle checks, last results, and the
// reader made behind a new handle.
#include "loomkit/zip.h"

#include "zip/handle.h"
#include "zip/reader.h"
#include "zip/status.h"
#include "zip/win32_io.h"

#include <algorithm>
#include <new>

using namespace loomkit::zip;

namespace {

// The cast checks nothing by itself, so a handle must have passed CheckHandle with kReaderKind
// before it gets here.
ZipReader* Reader(HZIP h) { return static_cast<ZipReader*>(h->object); }

// A size that does not fit 32 bits is reported as the format marks one: 0xFFFFFFFF.
unsigned long Narrow(unsigned long long size) { return size < 0xFFFFFFFFull ? static_cast<unsigned long>(size) : 0xFFFFFFFFul; }

// Sizes pass through the marker conversion: 5,000,000,000 becomes 0xFFFFFFFF, and so does a size
// of exactly 4,294,967,295, so the marker alone does not tell the true size. The name is copied as
// a whole array, so entry->name must have at least as many elements as wide.name.
void Narrow(const ZIPENTRY64& wide, ZIPENTRY* entry)
{
    entry->index = wide.index;
    std::copy(std::begin(wide.name), std::end(wide.name), entry->name);
    entry->attributes = wide.attributes;
    entry->accessTime = wide.accessTime;
    entry->creationTime = wide.creationTime;
    entry->writeTime = wide.writeTime;
    entry->compressedSize = Narrow(wide.compressedSize);
    entry->uncompressedSize = Narrow(wide.uncompressedSize);
}

// GetZipItem clears the caller's record before anything else.
template <typename Entry>
ZIPSTATUS DescribeItem(HZIP h, int index, Entry* entry, ZIPENTRY64* wide)
{
    // Only these three fields are cleared. After a failed GetZipItem the attributes, times and
    // compressed size still hold whatever the caller had there.
    if (entry != nullptr) {
        entry->index = 0;
        entry->name[0] = 0;
        entry->uncompressedSize = 0;
    }
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return check;
    // Tested after the handle, so a bad handle with a null record reports the handle's error.
    // GetZipItem64 passes one pointer as both `entry` and `wide`, so this test also keeps a null
    // from reaching Describe.
    if (entry == nullptr)
        return ZS_BAD_ARGS;
    return Reader(h)->Describe(index, wide);
}

HZIP WrapReader(std::unique_ptr<ArchiveInput> input, uint64_t start, const char* password)
{
    ZIPSTATUS result = ZS_OK;
    std::unique_ptr<ZipReader> reader = ZipReader::Open(std::move(input), start, password, &result);
    if (reader == nullptr) {
        ReaderResult(result);
        return nullptr;
    }
    // Relative extraction starts in the folder that is current when the archive is opened.
    std::wstring current = CurrentDirectory();
    if (!current.empty())
        reader->SetBaseDir(current.c_str());
    HZIP h = new (std::nothrow) HZIP__{kReaderKind, reader.get()};
    if (h == nullptr) {
        ReaderResult(ZS_ALLOC_FAILED);
        return nullptr;
    }
    reader.release();
    ReaderResult(ZS_OK);
    return h;
}

} // namespace

// Unlike the other handle functions, this one leaves the last result alone, so it can be called
// between a failure and the formatting of its message.
bool IsZipHandleU(HZIP h) { return h != nullptr && h->kind == kReaderKind; }

HZIP OpenZip(const wchar_t* file, const char* password)
{
    fw::KernelHandle handle(file == nullptr ? INVALID_HANDLE_VALUE
                                            : CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) {
        ReaderResult(ZS_OPEN_FAILED);
        return nullptr;
    }
    std::unique_ptr<ArchiveInput> input(new (std::nothrow) HandleInput(handle.Get(), true));
    if (input == nullptr) {
        ReaderResult(ZS_ALLOC_FAILED); // the file is closed with its holder
        return nullptr;
    }
    handle.Release(); // the input's now
    return WrapReader(std::move(input), 0, password);
}

HZIP OpenZip(void* mem, unsigned int len, const char* password) { return OpenZip64(mem, len, password); }

HZIP OpenZip64(void* mem, unsigned long long len, const char* password)
{
    if (mem == nullptr && len != 0) {
        ReaderResult(ZS_BAD_ARGS);
        return nullptr;
    }
    std::unique_ptr<ArchiveInput> input(new (std::nothrow) MemoryInput(static_cast<const uint8_t*>(mem), len));
    if (input == nullptr) {
        ReaderResult(ZS_ALLOC_FAILED);
        return nullptr;
    }
    return WrapReader(std::move(input), 0, password);
}

HZIP OpenZipHandle(void* handle, const char* password)
{
    // The archive starts where the handle stands.
    uint64_t start = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !FilePosition(handle, &start)) {
        ReaderResult(ZS_UNSEEKABLE);
        return nullptr;
    }
    std::unique_ptr<ArchiveInput> input(new (std::nothrow) HandleInput(handle, false));
    if (input == nullptr) {
        ReaderResult(ZS_ALLOC_FAILED);
        return nullptr;
    }
    return WrapReader(std::move(input), start, password);
}

ZIPSTATUS GetZipItem(HZIP h, int index, ZIPENTRY* entry)
{
    ZIPENTRY64 wide;
    ZIPSTATUS result = DescribeItem(h, index, entry, &wide);
    // ZS_OK implies a non-null `entry`, because DescribeItem refuses null before it describes
    // anything.
    if (result == ZS_OK)
        Narrow(wide, entry);
    return ReaderResult(result);
}

ZIPSTATUS GetZipItem64(HZIP h, int index, ZIPENTRY64* entry)
{
    return ReaderResult(DescribeItem(h, index, entry, entry));
}

ZIPSTATUS FindZipItem(HZIP h, const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY* entry)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    ZIPENTRY64 wide;
    // Without a caller's record Find gets null too, instead of a local record nobody would read.
    ZIPSTATUS result = Reader(h)->Find(name, ignoreCase, index, entry != nullptr ? &wide : nullptr);
    // A failed description of the item found leaves the record as it was.
    if (entry != nullptr && (result == ZS_OK || result == ZS_NOT_FOUND))
        Narrow(wide, entry);
    return ReaderResult(result);
}

ZIPSTATUS FindZipItem64(HZIP h, const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY64* entry)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    return ReaderResult(Reader(h)->Find(name, ignoreCase, index, entry));
}

ZIPSTATUS SetUnzipBaseDir(HZIP h, const wchar_t* dir)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    return ReaderResult(Reader(h)->SetBaseDir(dir));
}

ZIPSTATUS UnzipItem(HZIP h, int index, void* buffer, unsigned int length)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    // A memory extraction may leave its item open in the reader, so calls that continue one item
    // must use the same handle.
    return ReaderResult(Reader(h)->UnzipToMemory(index, buffer, length));
}

ZIPSTATUS UnzipItem(HZIP h, int index, const wchar_t* target)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    return ReaderResult(Reader(h)->UnzipToFile(index, target));
}

ZIPSTATUS UnzipItemHandle(HZIP h, int index, void* handle)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    return ReaderResult(Reader(h)->UnzipToHandle(index, handle));
}

ZIPSTATUS CloseZipU(HZIP h)
{
    ZIPSTATUS check = CheckHandle(h, kReaderKind);
    if (check != ZS_OK)
        return ReaderResult(check);
    // The reader goes first because its pointer is read through `h`. Afterwards the caller must
    // not use the handle again, nor any copy of it.
    delete Reader(h);
    delete h;
    return ReaderResult(ZS_OK);
}
