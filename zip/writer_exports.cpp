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

ZipWriter* Writer(HZIP h) { return static_cast<ZipWriter*>(h->object); }

HZIP WrapWriter(std::unique_ptr<ZipWriter> writer, ZIPSTATUS result)
{
    if (writer == nullptr) {
        WriterResult(result);
        return nullptr;
    }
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
    if (check != ZS_OK)
        return WriterResult(check);
    return WriterResult(Writer(h)->Add(name, origin));
}

} // namespace

bool IsZipHandleZ(HZIP h) { return h != nullptr && h->kind == kWriterKind; }

HZIP CreateZip(const wchar_t* file, const char* password)
{
    ZIPSTATUS result = ZS_OK;
    std::unique_ptr<ZipWriter> writer = ZipWriter::CreateForFile(file, password, g_random, &result);
    return WrapWriter(std::move(writer), result);
}

HZIP CreateZip(void* mem, unsigned int len, const char* password)
{
    ZIPSTATUS result = ZS_OK;
    std::unique_ptr<ZipWriter> writer = ZipWriter::CreateForMemory(mem, len, password, g_random, &result);
    return WrapWriter(std::move(writer), result);
}

HZIP CreateZipHandle(void* handle, const char* password)
{
    ZIPSTATUS result = ZS_OK;
    std::unique_ptr<ZipWriter> writer = ZipWriter::CreateForHandle(handle, password, g_random, &result);
    return WrapWriter(std::move(writer), result);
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
    ZIPSTATUS result = Writer(h)->Close();
    delete Writer(h);
    delete h;
    return WriterResult(result);
}
