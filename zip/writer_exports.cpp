// writer_exports.cpp -- the exported writer functions: handle checks, last results, and the
// writer made behind a new handle.
#include "loomkit/zip.h"

#include "zip/handle.h"
#include "zip/status.h"
#include "zip/win32_io.h"
#include "zip/writer.h"

#include <new>

using namespace loomkit::zip;

namespace {

SystemRandom g_random;

// Puts ZipWriter behind plain functions and a handle that pairs a kind tag with the writer's
// pointer. The creating functions build a writer and pass it to WrapWriter; the adding functions
// describe their source in a SourceSpec and meet in AddItem. CheckHandle comes before each cast to
// ZipWriter, because the cast relies on the kind. Results pass through WriterResult on the way
// out, and the handle owns its writer until CloseZipZ deletes both.
ZipWriter* Writer(HZIP h) { return static_cast<ZipWriter*>(h->object); }

// A handle for `writer`; when there is none, no handle and `result` as the last result.
HZIP WrapWriter(std::unique_ptr<ZipWriter> writer, ZIPSTATUS result)
{
    if (writer == nullptr) {
        WriterResult(result);
        return nullptr;
    }
    // The handle holds a bare pointer, so `writer` lets go only once the handle exists; if that
    // allocation fails, the unique_ptr still destroys the writer.
    HZIP h = new (std::nothrow) HZIP__{kWriterKind, writer.get()};
    if (h == nullptr) {
        WriterResult(ZS_ALLOC_FAILED);
        return nullptr;
    }
    writer.release();
    WriterResult(ZS_OK);
    return h;
}

ZIPSTATUS AddItem(HZIP h, const wchar_t* name, const SourceSpec& origin)
{
    ZIPSTATUS check = CheckHandle(h, kWriterKind);
    if (check == ZS_OK)
        check = Writer(h)->Admits(name);
    std::unique_ptr<ItemSource> source;
    if (check == ZS_OK)
        check = OpenItemSource(origin, &source);
    if (check != ZS_OK)
        return WriterResult(check);
    return WriterResult(Writer(h)->Add(name, *source));
}

} // namespace

// Only null is ruled out before `kind` is read, so `h` must be null or a handle not yet closed.
bool IsZipHandleZ(HZIP h) { return h != nullptr && h->kind == kWriterKind; }

HZIP CreateZip(const wchar_t* file, const char* password)
{
    fw::KernelHandle output(file == nullptr ? INVALID_HANDLE_VALUE
                                            : CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!output)
        return WrapWriter(nullptr, ZS_OPEN_FAILED);
    std::unique_ptr<ArchiveOutput> archive(new (std::nothrow) HandleOutput(output.Get(), true, true));
    if (archive == nullptr)
        return WrapWriter(nullptr, ZS_ALLOC_FAILED); // the file is closed with its holder
    output.Release();                                // the archive's now
    return WrapWriter(ZipWriter::Create(std::move(archive), 0, password, g_random), ZS_ALLOC_FAILED);
}

HZIP CreateZip(void* mem, unsigned int len, const char* password)
{
    if (len == 0)
        return WrapWriter(nullptr, ZS_MEMORY_FULL);
    std::unique_ptr<ArchiveOutput> archive(mem != nullptr ? new (std::nothrow) MemoryOutput(static_cast<uint8_t*>(mem), len)
                                                          : MakePageFileOutput(len).release());
    if (archive == nullptr)
        return WrapWriter(nullptr, ZS_ALLOC_FAILED);
    return WrapWriter(ZipWriter::Create(std::move(archive), 0, password, g_random), ZS_ALLOC_FAILED);
}

HZIP CreateZipHandle(void* handle, const char* password)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return WrapWriter(nullptr, ZS_BAD_ARGS);
    // The archive starts where a seekable handle stands; a pipe's cannot be revisited.
    uint64_t start = 0;
    bool canSeek = FilePosition(handle, &start);
    std::unique_ptr<ArchiveOutput> archive(new (std::nothrow) HandleOutput(handle, false, canSeek));
    if (archive == nullptr)
        return WrapWriter(nullptr, ZS_ALLOC_FAILED);
    return WrapWriter(ZipWriter::Create(std::move(archive), start, password, g_random), ZS_ALLOC_FAILED);
}

ZIPSTATUS ZipAdd(HZIP h, const wchar_t* name, const wchar_t* sourceFile)
{
    SourceSpec origin{SourceSpec::Kind::File};
    origin.path = sourceFile;
    return AddItem(h, name, origin);
}

ZIPSTATUS ZipAdd(HZIP h, const wchar_t* name, void* sourceMem, unsigned int sourceLen)
{
    return ZipAdd64(h, name, sourceMem, sourceLen);
}

ZIPSTATUS ZipAdd64(HZIP h, const wchar_t* name, void* sourceMem, unsigned long long sourceLen)
{
    SourceSpec origin{SourceSpec::Kind::Memory};
    origin.memory = sourceMem;
    origin.length = sourceLen;
    return AddItem(h, name, origin);
}

ZIPSTATUS ZipAddHandle(HZIP h, const wchar_t* name, void* sourceHandle)
{
    // Identical to passing a length of 0 to the overload below; the source cannot tell the two
    // apart.
    return ZipAddHandle64(h, name, sourceHandle, 0);
}

ZIPSTATUS ZipAddHandle(HZIP h, const wchar_t* name, void* sourceHandle, unsigned int sourceLen)
{
    return ZipAddHandle64(h, name, sourceHandle, sourceLen);
}

ZIPSTATUS ZipAddHandle64(HZIP h, const wchar_t* name, void* sourceHandle, unsigned long long sourceLen)
{
    SourceSpec origin{SourceSpec::Kind::Handle};
    origin.handle = sourceHandle;
    origin.length = sourceLen;
    return AddItem(h, name, origin);
}

ZIPSTATUS ZipAddFolder(HZIP h, const wchar_t* name) { return AddItem(h, name, SourceSpec{SourceSpec::Kind::Folder}); }

ZIPSTATUS ZipGetMemory(HZIP h, void** buffer, unsigned long* length)
{
    // A null handle clears both outputs; one rejected for another reason leaves them as the caller
    // set them.
    if (h == nullptr) {
        if (buffer != nullptr)
            *buffer = nullptr;
        if (length != nullptr)
            *length = 0;
    }
    ZIPSTATUS check = CheckHandle(h, kWriterKind);
    if (check != ZS_OK)
        return WriterResult(check);
    return WriterResult(Writer(h)->GetMemory(buffer, length));
}

ZIPSTATUS CloseZipZ(HZIP h)
{
    ZIPSTATUS check = CheckHandle(h, kWriterKind);
    if (check != ZS_OK)
        return WriterResult(check);
    // Close must run first, since the destructor does not write the central directory. Writer and
    // handle are deleted even when it fails, so the handle must not be used again whatever the
    // result. The writer goes before `h`, from which its pointer is read.
    ZIPSTATUS result = Writer(h)->Close();
    delete Writer(h);
    delete h;
    return WriterResult(result);
}
