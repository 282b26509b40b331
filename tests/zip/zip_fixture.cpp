// zip_fixture.cpp -- the test archives' builder and readers.
#include "zip_fixture.h"

namespace zip_fixture {

// Works bit by bit without a table, using the reflected CRC-32 that ZIP stores: it starts from all
// ones and inverts at the end, so empty data gives 0.
uint32_t Crc32(const std::string& data)
{
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : data) {
        crc ^= c;
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only for a bit that is shifted out.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// The casts to unsigned char matter where char is signed: a byte such as 0xFF would sign-extend
// and fill the upper bits. There is no bounds check, so the caller keeps at + 1 inside the string.
uint16_t Le16(const std::string& b, size_t at)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

uint32_t Le32(const std::string& b, size_t at) { return Le16(b, at) | static_cast<uint32_t>(Le16(b, at + 2)) << 16; }

uint64_t Le64(const std::string& b, size_t at) { return Le32(b, at) | static_cast<uint64_t>(Le32(b, at + 4)) << 32; }

// Keeps the low 16 bits only: 0x12345 becomes 45 23. Le32Bytes relies on this when it passes its
// whole value for the low half.
std::string Le16Bytes(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string Le32Bytes(uint32_t v) { return Le16Bytes(v) + Le16Bytes(v >> 16); }
std::string Le64Bytes(uint64_t v) { return Le32Bytes(static_cast<uint32_t>(v)) + Le32Bytes(static_cast<uint32_t>(v >> 32)); }

namespace {

const uint32_t kMarker = 0xFFFFFFFF;

std::string Zip64Block(const std::string& values) { return Le16Bytes(1) + Le16Bytes(static_cast<uint32_t>(values.size())) + values; }

} // namespace

// Joins prefix, local headers with data, directory, ZIP64 end records and end record. Data is
// stored exactly as given, whatever method the item names. Recorded offsets count from the end of
// the prefix, so with a 10-byte prefix each one is 10 less than the position in the result.
std::string Build(const Archive& archive)
{
    std::string body, directory;
    for (const Item& item : archive.items) {
        // A negative crc or size means "work it out from the data"; any other value is written as
        // it stands, so a header can be made to disagree with its data.
        uint32_t crc = item.crc >= 0 ? static_cast<uint32_t>(item.crc) : Crc32(item.data);
        uint64_t size = item.uncompressedSize >= 0 ? static_cast<uint64_t>(item.uncompressedSize) : item.data.size();
        uint64_t compressed = item.compressedSize >= 0 ? static_cast<uint64_t>(item.compressedSize) : item.data.size();
        uint64_t offset = body.size();
        // The run of fields that local and central headers share in the same order, from the flags
        // to the CRC.
        std::string head = Le16Bytes(item.flags) + Le16Bytes(item.method) + Le32Bytes(item.dosStamp) + Le32Bytes(crc);
        std::string name = Le16Bytes(static_cast<uint32_t>(item.name.size()));
        std::string localExtra = item.localExtra, localSizes = Le32Bytes(static_cast<uint32_t>(compressed)) +
                                                               Le32Bytes(static_cast<uint32_t>(size));
        if (item.zip64Local) {
            // The block takes the uncompressed size first, the reverse of the classic fields, and
            // always holds both sizes.
            localExtra = Zip64Block(Le64Bytes(size) + Le64Bytes(compressed)) + localExtra;
            localSizes = Le32Bytes(kMarker) + Le32Bytes(kMarker);
        }
        std::string wide;   // the central ZIP64 block's values, in the block's order
        // Returns the classic field and, for a flagged value, also appends it to wide, so the
        // order of the calls decides the order inside the block.
        auto central = [&](unsigned field, uint64_t value) {
            if ((item.zip64Central & field) == 0)
                return Le32Bytes(static_cast<uint32_t>(value));
            wide += Le64Bytes(value);
            return Le32Bytes(kMarker);
        };
        // Called in block order, before the header is put together, because the header itself
        // wants the compressed size first. With the uncompressed size and offset flagged, wide is
        // 16 bytes: size, then offset.
        std::string centralUncompressed = central(kZip64Uncompressed, size);
        std::string centralCompressed = central(kZip64Compressed, compressed);
        std::string centralOffset = central(kZip64Offset, offset);
        std::string centralExtra = (wide.empty() ? "" : Zip64Block(wide)) + item.centralExtra;
        body += "PK\x03\x04" + Le16Bytes(item.zip64Local ? 45 : 20) + head + localSizes + name +
                Le16Bytes(static_cast<uint32_t>(localExtra.size())) + item.name + localExtra + item.data;
        directory += "PK\x01\x02" + Le16Bytes(item.versionMadeBy) + Le16Bytes(wide.empty() ? 20 : 45) + head +
                     centralCompressed + centralUncompressed + name + Le16Bytes(static_cast<uint32_t>(centralExtra.size())) + Le16Bytes(0) +
                     Le16Bytes(0) + Le16Bytes(0) + Le32Bytes(item.external) + centralOffset + item.name + centralExtra;
    }
    uint64_t count = archive.items.size();
    std::string zip64;
    if (archive.zip64End) {
        uint64_t recordOffset = body.size() + directory.size();
        // 44 is the length of the record after its signature and the size field itself: 56 - 12.
        zip64 = "PK\x06\x06" + Le64Bytes(44) + Le16Bytes(0x032D) + Le16Bytes(45) + Le32Bytes(0) + Le32Bytes(0) +
                Le64Bytes(count) + Le64Bytes(count) + Le64Bytes(directory.size()) + Le64Bytes(body.size()) +
                "PK\x06\x07" + Le32Bytes(0) + Le64Bytes(recordOffset) + Le32Bytes(1);
    }
    // With zip64End each classic count, size and offset becomes its marker, even where the value
    // would fit.
    auto classic = [&](uint64_t value, uint32_t marker) {
        return archive.zip64End ? marker : static_cast<uint32_t>(value);
    };
    std::string end = "PK\x05\x06" + Le16Bytes(0) + Le16Bytes(0) + Le16Bytes(classic(count, 0xFFFF)) +
                      Le16Bytes(classic(count, 0xFFFF)) + Le32Bytes(classic(directory.size(), kMarker)) +
                      Le32Bytes(classic(body.size(), kMarker)) +
                      Le16Bytes(static_cast<uint32_t>(archive.comment.size())) + archive.comment;
    return archive.prefix + body + directory + zip64 + end;
}

// Repeatable text: it begins "aho", and i / 13 shifts the sequence every 13 letters, so it repeats
// only after 169.
std::string Pattern(size_t n)
{
    std::string s(n, '\0');
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<char>('a' + (i * 7 + i / 13) % 26);
    return s;
}

// Positions are absolute, so the bytes between pieces are never built in memory; a test can put a
// directory beyond 5 GiB with two short pieces.
void WriteSpread(const std::wstring& path, const std::vector<std::pair<uint64_t, std::string>>& pieces)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    for (const auto& [position, bytes] : pieces) {
        LARGE_INTEGER at;
        at.QuadPart = static_cast<LONGLONG>(position);
        DWORD written = 0;
        SetFilePointerEx(file, at, nullptr, FILE_BEGIN);
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    CloseHandle(file);
}

// The thread starts reading at once because a pipe's buffer is limited: with nobody reading, a
// large archive would block its writer.
Drain::Drain()
{
    CreatePipe(&read, &write, nullptr, 0);
    pump = std::thread([this] {
        char buffer[4096];
        DWORD got;
        while (ReadFile(read, buffer, sizeof buffer, &got, nullptr) && got > 0)
            bytes.append(buffer, got);
    });
}

// The order matters: closing the write end makes ReadFile fail and ends the loop, the join makes
// bytes complete, and only then is the read end no longer in use. Call it once, after the last
// write.
std::string Drain::Finish()
{
    CloseHandle(write);
    pump.join();
    CloseHandle(read);
    return bytes;
}

// The data is fed from a second thread, since a write larger than the pipe's buffer waits for the
// reader. Closing the write end marks the end of the data; without announce, 0 is passed for the
// length.
ZIPSTATUS AddFromPipe(HZIP h, const wchar_t* name, const std::string& data, bool announce)
{
    HANDLE read, write;
    CreatePipe(&read, &write, nullptr, 0);
    std::thread feed([&] {
        DWORD written;
        WriteFile(write, data.data(), static_cast<DWORD>(data.size()), &written, nullptr);
        CloseHandle(write);
    });
    ZIPSTATUS result = ZipAddHandle(h, name, read, announce ? static_cast<unsigned>(data.size()) : 0);
    feed.join();
    CloseHandle(read);
    return result;
}

std::string WriteMemoryArchive(const std::function<void(HZIP)>& add, const char* password)
{
    HZIP h = CreateZip(nullptr, 8u << 20, password);
    if (h == nullptr)
        return {};
    add(h);
    void* block = nullptr;
    unsigned long length = 0;
    ZipGetMemory(h, &block, &length);
    // Copied while the archive is still open, so the result does not depend on the block outliving
    // CloseZipZ.
    std::string bytes(static_cast<const char*>(block), length);
    CloseZipZ(h);
    return bytes;
}

// The archive is opened over the member's buffer, not the argument's, so m_bytes has to be
// declared before m_h: members are initialised in declaration order.
Reader::Reader(std::string bytes, const char* password)
    : m_bytes(std::move(bytes)), m_h(OpenZip(&m_bytes[0], static_cast<unsigned>(m_bytes.size()), password))
{
}

Reader::~Reader()
{
    if (m_h != nullptr)
        CloseZipU(m_h);
}

ZIPENTRY Reader::Entry(int index) const
{
    ZIPENTRY entry = {};
    GetZipItem(m_h, index, &entry);
    return entry;
}

// Reads in pieces until the status is no longer ZS_MORE_DATA and leaves the last status in
// *result. The 64 MiB limit ends the loop if that status never changes.
std::string UnzipToString(HZIP h, int index, unsigned piece, ZIPSTATUS* result)
{
    ZIPENTRY entry = {};
    GetZipItem(h, index, &entry);
    std::string out, buffer(piece, '\0');
    do {
        *result = UnzipItem(h, index, &buffer[0], piece);
        if (*result == ZS_OK || *result == ZS_MORE_DATA) {
            // The last piece is usually shorter than the buffer, so the entry's size decides how
            // much counts: 50000 bytes in pieces of 7000 are seven full ones and then 1000.
            size_t n = std::min<size_t>(piece, entry.uncompressedSize - out.size());
            out.append(buffer, 0, n);
        }
    } while (*result == ZS_MORE_DATA && out.size() < (64u << 20));
    return out;
}

// start is the offset that b[0] has in the recorded numbering: with start 100, a recorded offset
// of 130 is b[30]. Only classic fields are read, so ZIP64 markers are returned unresolved.
std::vector<Headers> ReadHeaders(const std::string& b, size_t start)
{
    std::vector<Headers> all;
    size_t end = b.rfind("PK\x05\x06");
    if (end == std::string::npos)
        return all;
    size_t pos = Le32(b, end + 16) - start;
    uint16_t count = Le16(b, end + 10);
    for (uint16_t i = 0; i < count; ++i) {
        Headers h = {};
        h.centralFlags = Le16(b, pos + 8);
        h.centralCrc = Le32(b, pos + 16);
        h.centralCompressed = Le32(b, pos + 20);
        h.external = Le32(b, pos + 38);
        h.localOffset = Le32(b, pos + 42);
        size_t local = h.localOffset - start;
        h.localFlags = Le16(b, local + 6);
        h.localMethod = Le16(b, local + 8);
        h.localCrc = Le32(b, local + 14);
        h.localCompressed = Le32(b, local + 18);
        all.push_back(h);
        // 46 fixed bytes, then name, extra field and comment, each of variable length.
        pos += 46 + Le16(b, pos + 28) + Le16(b, pos + 30) + Le16(b, pos + 32);
    }
    return all;
}

} // namespace zip_fixture
