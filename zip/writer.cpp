// writer.cpp -- creating an archive, adding items (local header, encryption header, data,
// header revisit or data descriptor) and finishing it with the central directory. The records'
// layouts, ZIP64 forms included, are record_format's.
#include "zip/writer.h"

#include "zip/format.h"
#include "zip/name_utf8.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace loomkit::zip {

namespace f = format;

namespace {

// Builds an archive front to back on a file, a caller's handle or a memory block, with Write as
// the one way out to all three. Add sends a local header, an optional encryption header and the
// data, settles sizes and CRC by rewriting the header or appending a descriptor, and only then
// keeps the record that Finish turns into the central directory. m_written counts bytes from the
// archive's own start and is advanced by the callers of Write, not by Write itself. An output
// failure stays in m_failure and bars further items.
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
    // Stored data grows only by the encryption header. An item of 4294967290 bytes with a 12-byte
    // header comes to 4294967302, past the limit of 4294967294, so it takes the ZIP64 form
    // although its plain size fits.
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
    // The suffixes are ASCII: only ASCII letters fold.
    auto fold = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    const wchar_t* suffix = name.c_str() + dot;
    return std::any_of(std::begin(kSuffixes), std::end(kSuffixes), [&](const wchar_t* known) {
        const wchar_t* s = suffix;
        for (; *s != 0 && fold(*s) == fold(*known); ++s, ++known) {
        }
        return *s == 0 && *known == 0;
    });
}

bool IsPlainAscii(const std::string& text)
{
    // Without the cast, a signed char holding a byte from 0x80 up is negative and would pass as
    // ASCII.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

// An item between its planning and its central record.
struct ZipWriter::PendingItem {
    ZipItemRecord record;
    uint64_t headerPosition = 0;        // of its local header, from the archive's first byte
    uint64_t firstCompressedSize = 0;   // as its first local header holds it
    uint32_t cipherHeader = 0;          // the encryption header's bytes: 12, or 0 when plain
    bool folder = false;
};

ZipWriter::ZipWriter(std::unique_ptr<ArchiveOutput> output, uint64_t start, const char* password, RandomSource& random)
    : m_output(std::move(output)), m_start(start), m_random(random)
{
    if (password != nullptr && *password != 0)
        m_password.reset(new std::string(password));
}

std::unique_ptr<ZipWriter> ZipWriter::Create(std::unique_ptr<ArchiveOutput> output, uint64_t start,
                                             const char* password, RandomSource& random)
{
    return std::unique_ptr<ZipWriter>(new (std::nothrow) ZipWriter(std::move(output), start, password, random));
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
    ZIPSTATUS written = m_output->Write(data, n);
    if (written != ZS_OK)
        m_failure = written;
    return written == ZS_OK;
}

bool ZipWriter::Revisit(uint64_t position)
{
    ZIPSTATUS moved = m_output->MoveTo(m_start + position);
    if (moved != ZS_OK)
        m_failure = moved;
    return moved == ZS_OK;
}

bool ZipWriter::Append(const void* data, size_t n)
{
    if (!Write(data, static_cast<uint32_t>(n)))
        return false;
    m_written += n;
    return true;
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

ZIPSTATUS ZipWriter::Admits(const wchar_t* name) const
{
    if (m_failure != ZS_OK)
        return ZS_PREVIOUS_ERROR;
    if (m_finished)
        return ZS_ADDING_ENDED;
    if (m_items.size() >= kMaxItems || name == nullptr || *name == 0)
        return ZS_BAD_ARGS;
    return ZS_OK;
}

ZIPSTATUS ZipWriter::Add(const wchar_t* name, ItemSource& source)
{
    PendingItem item;
    ZIPSTATUS status = Admits(name);
    if (status == ZS_OK)
        status = PlanItem(name, source, &item);
    if (status == ZS_OK)
        status = EnsureBuffers();
    if (status == ZS_OK)
        status = WriteHeaders(item);
    if (status == ZS_OK)
        status = WriteData(source, item);
    if (status == ZS_OK)
        status = CompleteHeaders(item);
    if (status == ZS_OK)
        m_items.push_back(std::move(item.record));
    return status;
}

// The record as the first local header gives it: the name, the method, the facts of the source
// and whether the sizes take the ZIP64 block.
ZIPSTATUS ZipWriter::PlanItem(const wchar_t* name, const ItemSource& source, PendingItem* item)
{
    const ItemFacts& facts = source.facts;
    ZipItemRecord& r = item->record;
    item->folder = facts.folder;
    uint32_t e = item->cipherHeader = m_password != nullptr && !facts.folder ? f::kEncryptionHeaderSize : 0;
    std::wstring wide(name);
    std::replace(wide.begin(), wide.end(), L'\\', L'/');
    r.name = EncodeUtf8(wide);
    if (facts.folder && wide.back() != L'/')
        r.name += '/';
    if (r.name.size() > kMaxNameBytes)
        return ZS_BAD_ARGS;

    // Other tools show names that are not plain ASCII correctly only with the UTF-8 flag.
    r.flags = f::kFlagDescriptor | (e != 0 ? f::kFlagEncrypted : 0) | (IsPlainAscii(r.name) ? 0 : f::kFlagUtf8);
    r.localFlags = r.flags;
    r.method = facts.folder || HasArchiveSuffix(wide) ? f::kMethodStored : f::kMethodDeflated;
    r.dosStamp = facts.dosStamp;
    bool expected = facts.expectedSize >= 0;
    uint64_t expectedSize = expected ? static_cast<uint64_t>(facts.expectedSize) : 0;
    r.compressedSize = r.method == f::kMethodStored && expected ? expectedSize + e : 0;
    r.uncompressedSize = expectedSize;
    r.externalAttributes = facts.externalAttributes;
    r.localOffset = m_start + m_written;
    r.unixWrite = facts.unixWrite;
    r.unixAccess = facts.unixAccess;
    r.unixCreation = facts.unixCreation;
    r.zip64Local = NeedsZip64Sizes(facts.expectedSize, r.method, e);
    item->firstCompressedSize = r.compressedSize;
    return ZS_OK;
}

ZIPSTATUS ZipWriter::EnsureBuffers()
{
    if (m_ioBuffer != nullptr)
        return ZS_OK;
    m_ioBuffer.reset(new (std::nothrow) uint8_t[kIoSize]);
    m_inBuffer.reset(new (std::nothrow) uint8_t[kIoSize]);
    if (m_ioBuffer != nullptr && m_inBuffer != nullptr)
        return ZS_OK;
    m_ioBuffer.reset();
    return ZS_ALLOC_FAILED;
}

// The local header, and for an encrypted item its encryption header.
ZIPSTATUS ZipWriter::WriteHeaders(PendingItem& item)
{
    item.headerPosition = m_written;
    uint8_t local[kMaxLocalHeader];
    if (!Append(local, FormatLocalHeader(item.record, local)))
        return ZS_WRITE_ERROR;
    if (item.cipherHeader == 0)
        return ZS_OK;
    // The writer always uses a data descriptor on encrypted items, so the check byte is the
    // high byte of the DOS time word.
    uint8_t header[kCipherHeaderSize];
    if (!MakePlainCipherHeader(m_random, static_cast<uint8_t>(item.record.dosStamp >> 8), header))
        return ZS_WRITE_ERROR;
    m_keys = CipherKeys(m_password->c_str());
    m_keys.Encrypt(header, kCipherHeaderSize);
    if (!Append(header, kCipherHeaderSize))
        return m_failure;
    return ZS_OK;
}

// The item's bytes, deflated or stored (a folder has none), then its CRC and final sizes.
ZIPSTATUS ZipWriter::WriteData(ItemSource& source, PendingItem& item)
{
    ZipItemRecord& r = item.record;
    uint32_t e = item.cipherHeader;
    // A classic item may still outgrow its fields: a file that grows while it is read.
    uint64_t limit = r.zip64Local ? UINT64_MAX : kClassicLimit - e;
    m_encrypting = e != 0;
    uint64_t produced = 0;
    ZIPSTATUS data = ZS_OK;
    if (r.method == f::kMethodDeflated) {
        r.flags |= f::kFlagLevelBit1;
        data = Deflate(source, limit, &produced);
    } else if (!item.folder) {
        data = Copy(source, limit, &produced);
    }
    m_encrypting = false;
    m_written += produced;
    if (m_failure != ZS_OK)
        return m_failure;
    if (data != ZS_OK)
        return data;
    r.crc = source.crc;
    r.compressedSize = produced + e;
    r.uncompressedSize = source.bytesRead;
    return ZS_OK;
}

// The final sizes and CRC: written over the first local header where the output can seek back
// and the item is plain, else in a data descriptor after the data.
ZIPSTATUS ZipWriter::CompleteHeaders(PendingItem& item)
{
    ZipItemRecord& r = item.record;
    if (m_output->CanSeek() && item.cipherHeader == 0) {
        r.flags &= static_cast<uint16_t>(~f::kFlagDescriptor);
        r.localFlags = r.flags;
        if (!Revisit(item.headerPosition))
            return ZS_UNSEEKABLE;
        uint8_t header[kMaxLocalHeader];
        if (!Write(header, static_cast<uint32_t>(FormatLocalHeader(r, header))))
            return ZS_WRITE_ERROR;
        if (!Revisit(m_written))
            return ZS_UNSEEKABLE;
        return ZS_OK;
    }
    // The first header stays: a stored item needed its final size in it.
    if (r.method == f::kMethodStored && item.firstCompressedSize != r.compressedSize)
        return ZS_NO_CHANGE;
    uint8_t descriptor[kMaxDescriptor];
    if (!Append(descriptor, FormatDescriptor(r, descriptor)))
        return ZS_WRITE_ERROR;
    r.flags = r.localFlags;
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
    DirectoryExtent directory = {m_items.size(), m_written - directoryStart, m_start + directoryStart,
                                 m_start + m_written};
    m_items.clear();
    m_finished = true;
    if (failed)
        return ZS_WRITE_ERROR;
    uint8_t end[kMaxEndRecords];
    if (!Append(end, FormatEndRecords(directory, end)))
        return ZS_WRITE_ERROR;
    // After an earlier output failure the archive may lack items or hold a wrong directory.
    return m_failure;
}

ZIPSTATUS ZipWriter::GetMemory(void** buffer, unsigned long* length)
{
    bool finishingNow = !m_finished;
    ZIPSTATUS finished = finishingNow ? Finish() : ZS_OK;
    uint64_t held = 0;
    uint8_t* block = m_output->Block(&held);
    if (buffer != nullptr)
        *buffer = block;
    if (length != nullptr)
        *length = static_cast<unsigned long>(block != nullptr ? std::min(m_written, held) : m_written);
    if (finishingNow && finished != ZS_OK)
        return finished;
    return block != nullptr ? ZS_OK : ZS_NOT_MEMORY_ZIP;
}

ZIPSTATUS ZipWriter::Close() { return m_finished ? ZS_OK : Finish(); }

} // namespace loomkit::zip
