// writer.cpp -- creating an archive, adding items (local header, encryption header, data,
// header revisit or data descriptor) and finishing it with the central directory. The records'
// layouts, ZIP64 forms included, are record_format's.
#include "zip/writer.h"

#include "zip/file_position.h"
#include "zip/format.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

constexpr uint32_t kIoSize = 16384;

// Items are indexed by a signed 32-bit number.
constexpr size_t kMaxItems = 0x7FFFFFFF;

// The largest size a classic field holds (the next value is the ZIP64 marker).
constexpr uint64_t kClassicLimit = f::kMarker32 - 1;

// Whether an item's sizes might not fit the classic fields: a source of unknown size might
// grow past them, and deflate can make a little more than it takes. The local header's form is
// settled before the data, since it cannot grow afterwards.
bool NeedsZip64Sizes(int64_t expectedSize, uint16_t method, uint32_t e)
{
    if (expectedSize < 0)
        return true;
    uint64_t expected = static_cast<uint64_t>(expectedSize);
    uint64_t largest = (method == f::kMethodStored ? expected : MaxDeflatedSize(expected)) + e;
    return expected > kClassicLimit || largest > kClassicLimit;
}

// Names whose suffix shows an archive that is already compressed are stored.
bool HasArchiveSuffix(const std::wstring& name)
{
    static const wchar_t* const kSuffixes[] = {L".Z", L".zip", L".zoo", L".arc", L".lzh", L".arj", L".gz", L".tgz"};
    size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos)
        return false;
    const wchar_t* suffix = name.c_str() + dot;
    return std::any_of(std::begin(kSuffixes), std::end(kSuffixes),
                       [suffix](const wchar_t* known) { return _wcsicmp(suffix, known) == 0; });
}

bool ToUtf8(const std::wstring& wide, std::string* utf8)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return false;
    utf8->resize(static_cast<size_t>(length));
    return WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), &(*utf8)[0], length, nullptr,
                               nullptr) == length;
}

bool IsPlainAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

ZipWriter::ZipWriter(const char* password, RandomSource& random) : m_random(random)
{
    if (password != nullptr && *password != 0)
        m_password.reset(new std::string(password));
}

ZipWriter::~ZipWriter()
{
    if (m_memory != nullptr && m_mapping != nullptr)
        UnmapViewOfFile(m_memory);
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
    if (m_ownsOutput && m_output != INVALID_HANDLE_VALUE)
        CloseHandle(m_output);
}

std::unique_ptr<ZipWriter> ZipWriter::CreateForFile(const wchar_t* file, const char* password, RandomSource& random,
                                                    ZIPSTATUS* result)
{
    HANDLE output = file == nullptr ? INVALID_HANDLE_VALUE
                                    : CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) {
        *result = ZS_OPEN_FAILED;
        return nullptr;
    }
    std::unique_ptr<ZipWriter> writer(new (std::nothrow) ZipWriter(password, random));
    if (writer == nullptr) {
        CloseHandle(output);
        *result = ZS_ALLOC_FAILED;
        return nullptr;
    }
    writer->m_output = output;
    writer->m_ownsOutput = true;
    *result = ZS_OK;
    return writer;
}

std::unique_ptr<ZipWriter> ZipWriter::CreateForHandle(HANDLE handle, const char* password, RandomSource& random,
                                                      ZIPSTATUS* result)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        *result = ZS_BAD_ARGS;
        return nullptr;
    }
    std::unique_ptr<ZipWriter> writer(new (std::nothrow) ZipWriter(password, random));
    if (writer == nullptr) {
        *result = ZS_ALLOC_FAILED;
        return nullptr;
    }
    uint64_t position = 0;
    writer->m_output = handle;
    writer->m_canSeek = FilePosition(handle, &position);
    writer->m_startOffset = writer->m_canSeek ? position : 0;
    *result = ZS_OK;
    return writer;
}

std::unique_ptr<ZipWriter> ZipWriter::CreateForMemory(void* memory, uint32_t length, const char* password,
                                                      RandomSource& random, ZIPSTATUS* result)
{
    if (length == 0) {
        *result = ZS_MEMORY_FULL;
        return nullptr;
    }
    std::unique_ptr<ZipWriter> writer(new (std::nothrow) ZipWriter(password, random));
    if (writer == nullptr) {
        *result = ZS_ALLOC_FAILED;
        return nullptr;
    }
    if (memory == nullptr) {
        // A page-file backed block: committed only as far as it is written.
        writer->m_mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, length, nullptr);
        if (writer->m_mapping != nullptr)
            memory = MapViewOfFile(writer->m_mapping, FILE_MAP_ALL_ACCESS, 0, 0, length);
        if (memory == nullptr) {
            *result = ZS_ALLOC_FAILED;
            return nullptr;
        }
    }
    writer->m_memory = static_cast<uint8_t*>(memory);
    writer->m_memoryCapacity = length;
    *result = ZS_OK;
    return writer;
}

bool ZipWriter::Write(const void* data, uint32_t n)
{
    if (m_encrypting) {
        if (m_scratch.size() < n)
            m_scratch.resize(n);
        std::memcpy(m_scratch.data(), data, n);
        m_keys.Encrypt(m_scratch.data(), n);
        data = m_scratch.data();
    }
    if (m_memory != nullptr) {
        // The block keeps one byte spare: it holds at most capacity - 1 bytes of archive.
        if (static_cast<uint64_t>(m_memoryPos) + n >= m_memoryCapacity) {
            m_failure = ZS_MEMORY_FULL;
            return false;
        }
        std::memcpy(m_memory + m_memoryPos, data, n);
        m_memoryPos += n;
        return true;
    }
    if (m_output == INVALID_HANDLE_VALUE) {
        m_failure = ZS_NOT_READY;
        return false;
    }
    DWORD written = 0;
    if (!WriteFile(m_output, data, n, &written, nullptr) || written != n) {
        m_failure = ZS_WRITE_ERROR;
        return false;
    }
    return true;
}

bool ZipWriter::Revisit(uint64_t position)
{
    if (!m_canSeek) {
        m_failure = ZS_UNSEEKABLE;
        return false;
    }
    if (m_memory != nullptr) {
        if (position >= m_memoryCapacity) {
            m_failure = ZS_MEMORY_FULL;
            return false;
        }
        m_memoryPos = position;
        return true;
    }
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(m_startOffset) + position;
    if (!SetFilePointerEx(m_output, to, nullptr, FILE_BEGIN)) {
        m_failure = ZS_UNSEEKABLE;
        return false;
    }
    return true;
}

bool ZipWriter::WriteLocalHeader(const ZipItemRecord& r, size_t* length)
{
    uint8_t header[kMaxLocalHeader];
    *length = FormatLocalHeader(r, header);
    return Write(header, static_cast<uint32_t>(*length));
}

ZIPSTATUS ZipWriter::Deflate(ItemSource& source, uint64_t limit, uint64_t* produced)
{
    if (!m_deflater.Begin())
        return ZS_WRITE_ERROR;
    const uint8_t* in = nullptr;
    uint32_t inLength = 0;
    bool inputEnded = false;
    for (;;) {
        if (inLength == 0 && !inputEnded) {
            inLength = source.Next(&in, m_inBuffer.get(), kIoSize);
            inputEnded = inLength == 0;
            if (source.bytesRead > limit)
                return ZS_SIZE_CHANGED;
            if (inputEnded && source.EndStatus() != ZS_OK)
                return source.EndStatus();
        }
        CodecStep step{in, inLength, m_ioBuffer.get(), kIoSize};
        CodecResult result = m_deflater.Run(step, inputEnded);
        if (result == CodecResult::Failed)
            return ZS_WRITE_ERROR;
        in += step.consumed;
        inLength -= static_cast<uint32_t>(step.consumed);
        if (step.produced > limit - *produced)
            return ZS_SIZE_CHANGED;
        if (step.produced > 0 && !Write(m_ioBuffer.get(), static_cast<uint32_t>(step.produced)))
            return ZS_WRITE_ERROR;
        *produced += step.produced;
        if (result == CodecResult::StreamEnd)
            return ZS_OK;
    }
}

ZIPSTATUS ZipWriter::Copy(ItemSource& source, uint64_t limit, uint64_t* produced)
{
    for (;;) {
        const uint8_t* piece = nullptr;
        uint32_t n = source.Next(&piece, m_inBuffer.get(), kIoSize);
        if (n == 0)
            return source.EndStatus();
        if (n > limit - *produced)
            return ZS_SIZE_CHANGED;
        if (!Write(piece, n))
            return ZS_WRITE_ERROR;
        *produced += n;
    }
}

ZIPSTATUS ZipWriter::Add(const wchar_t* name, const SourceSpec& origin)
{
    if (m_failure != ZS_OK)
        return ZS_PREVIOUS_ERROR;
    if (m_finished)
        return ZS_ADDING_ENDED;
    if (m_items.size() >= kMaxItems)
        return ZS_BAD_ARGS;
    bool folder = origin.kind == SourceSpec::Kind::Folder;
    uint32_t e = m_password != nullptr && !folder ? f::kEncryptionHeaderSize : 0;
    if (name == nullptr || *name == 0)
        return ZS_BAD_ARGS;
    std::wstring wide(name);
    std::replace(wide.begin(), wide.end(), L'\\', L'/');
    bool appendSlash = folder && wide.back() != L'/';
    uint16_t method = folder || HasArchiveSuffix(wide) ? f::kMethodStored : f::kMethodDeflated;

    ItemSource source;
    ZIPSTATUS opened = source.Open(origin);
    if (opened != ZS_OK)
        return opened;
    ZipItemRecord r;
    if (!ToUtf8(wide, &r.name))
        return ZS_BAD_ARGS;
    if (appendSlash)
        r.name += '/';
    if (r.name.size() > kMaxNameBytes)
        return ZS_BAD_ARGS;
    if (m_ioBuffer == nullptr) {
        m_ioBuffer.reset(new (std::nothrow) uint8_t[kIoSize]);
        m_inBuffer.reset(new (std::nothrow) uint8_t[kIoSize]);
        if (m_ioBuffer == nullptr || m_inBuffer == nullptr) {
            m_ioBuffer.reset();
            return ZS_ALLOC_FAILED;
        }
    }

    // Other tools show names that are not plain ASCII correctly only with the UTF-8 flag.
    r.flags = f::kFlagDescriptor | (e != 0 ? f::kFlagEncrypted : 0) | (IsPlainAscii(r.name) ? 0 : f::kFlagUtf8);
    r.localFlags = r.flags;
    r.method = method;
    r.dosStamp = source.dosStamp;
    bool expected = source.expectedSize >= 0;
    uint64_t expectedSize = expected ? static_cast<uint64_t>(source.expectedSize) : 0;
    r.compressedSize = method == f::kMethodStored && expected ? expectedSize + e : 0;
    r.uncompressedSize = expectedSize;
    r.externalAttributes = source.externalAttributes;
    r.localOffset = m_startOffset + m_written;
    r.unixWrite = source.unixWrite;
    r.unixAccess = source.unixAccess;
    r.unixCreation = source.unixCreation;
    r.zip64Local = NeedsZip64Sizes(source.expectedSize, method, e);
    uint64_t firstCompressedSize = r.compressedSize;

    uint64_t localHeaderPos = m_written;
    size_t headerLength = 0;
    if (!WriteLocalHeader(r, &headerLength))
        return ZS_WRITE_ERROR;
    m_written += headerLength;
    if (m_failure != ZS_OK)
        return m_failure;

    if (e != 0) {
        // The writer always uses a data descriptor on encrypted items, so the check byte is
        // the high byte of the DOS time word.
        uint8_t header[kCipherHeaderSize];
        if (!MakePlainCipherHeader(m_random, static_cast<uint8_t>(r.dosStamp >> 8), header))
            return ZS_WRITE_ERROR;
        m_keys = CipherKeys(m_password->c_str());
        m_keys.Encrypt(header, kCipherHeaderSize);
        if (!Write(header, kCipherHeaderSize))
            return m_failure != ZS_OK ? m_failure : ZS_WRITE_ERROR;
        m_written += e;
    }

    // A classic item may still outgrow its fields: a file that grows while it is read.
    uint64_t limit = r.zip64Local ? UINT64_MAX : kClassicLimit - e;
    m_encrypting = e != 0;
    uint64_t produced = 0;
    ZIPSTATUS data = ZS_OK;
    if (method == f::kMethodDeflated) {
        r.flags |= f::kFlagLevelBit1;
        data = Deflate(source, limit, &produced);
    } else if (!folder) {
        data = Copy(source, limit, &produced);
    }
    m_encrypting = false;
    source.Release();
    m_written += produced;
    if (m_failure != ZS_OK)
        return m_failure;
    if (data != ZS_OK)
        return data;

    r.crc = source.crc;
    r.compressedSize = produced + e;
    r.uncompressedSize = source.bytesRead;

    if (m_canSeek && (m_password == nullptr || folder)) {
        if ((r.flags & f::kFlagEncrypted) == 0)
            r.flags &= static_cast<uint16_t>(~f::kFlagDescriptor);
        r.localFlags = r.flags;
        if (!Revisit(localHeaderPos))
            return ZS_UNSEEKABLE;
        if (!WriteLocalHeader(r, &headerLength))
            return ZS_WRITE_ERROR;
        if (!Revisit(m_written))
            return ZS_UNSEEKABLE;
    } else {
        // The first header stays: a stored item needed its final size in it.
        if (method == f::kMethodStored && firstCompressedSize != r.compressedSize)
            return ZS_NO_CHANGE;
        uint8_t descriptor[kMaxDescriptor];
        size_t length = FormatDescriptor(r, descriptor);
        if (!Write(descriptor, static_cast<uint32_t>(length)))
            return ZS_WRITE_ERROR;
        m_written += length;
        r.flags = r.localFlags;
    }
    if (m_failure != ZS_OK)
        return m_failure;
    m_items.push_back(std::move(r));
    return ZS_OK;
}

ZIPSTATUS ZipWriter::Finish()
{
    uint64_t directoryStart = m_written;
    bool failed = false;
    for (const ZipItemRecord& r : m_items) {
        uint8_t record[kMaxCentralRecord];
        size_t length = FormatCentralRecord(r, record);
        if (!failed && !Write(record, static_cast<uint32_t>(length)))
            failed = true;
        m_written += length;
    }
    DirectoryExtent directory = {m_items.size(), m_written - directoryStart, m_startOffset + directoryStart,
                                 m_startOffset + m_written};
    m_items.clear();
    m_finished = true;
    if (failed)
        return ZS_WRITE_ERROR;
    uint8_t end[kMaxEndRecords];
    size_t length = FormatEndRecords(directory, end);
    if (!Write(end, static_cast<uint32_t>(length)))
        return ZS_WRITE_ERROR;
    m_written += length;
    // After an earlier output failure the archive may lack items or hold a wrong directory.
    return m_failure;
}

ZIPSTATUS ZipWriter::GetMemory(void** buffer, unsigned long* length)
{
    bool finishingNow = !m_finished;
    ZIPSTATUS finished = finishingNow ? Finish() : ZS_OK;
    if (buffer != nullptr)
        *buffer = m_memory;
    if (length != nullptr)
        *length = static_cast<unsigned long>(m_memory != nullptr ? std::min<uint64_t>(m_written, m_memoryPos) : m_written);
    if (finishingNow && finished != ZS_OK)
        return finished;
    return m_memory != nullptr ? ZS_OK : ZS_NOT_MEMORY_ZIP;
}

ZIPSTATUS ZipWriter::Close() { return m_finished ? ZS_OK : Finish(); }

} // namespace loomkit::zip
