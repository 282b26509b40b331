// zip_fixture.h -- hand-made archives and helpers for the archive tests: a builder of ZIP bytes
// with every header field at hand, field readers, and memory archives written by the library.
#pragma once

#include "raw_deflate.h"

#include <loomkit/zip.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zip_fixture {

uint32_t Crc32(const std::string& data);
uint16_t Le16(const std::string& bytes, size_t at);
uint32_t Le32(const std::string& bytes, size_t at);
uint64_t Le64(const std::string& bytes, size_t at);
std::string Le16Bytes(uint32_t v);
std::string Le32Bytes(uint32_t v);
std::string Le64Bytes(uint64_t v);

// Fields of a central record that an item moves into its ZIP64 block.
constexpr unsigned kZip64Uncompressed = 1, kZip64Compressed = 2, kZip64Offset = 4;

// One item of a hand-made archive; the data is written as it is (method 0 unless said).
struct Item {
    Item() = default;
    Item(std::string itemName, std::string itemData) : name(std::move(itemName)), data(std::move(itemData)) {}

    std::string name;
    std::string data;
    uint16_t method = 0;
    uint16_t flags = 0;
    uint16_t versionMadeBy = 0x0B17;        // host 11 (DOS-like bits)
    uint32_t dosStamp = 0x52A16000;         // 2021-05-01 12:00:00
    uint32_t external = 0x20;
    std::string localExtra;
    std::string centralExtra;
    int64_t crc = -1;                       // -1: the real CRC-32 of data
    int64_t uncompressedSize = -1;          // -1: data's length
    int64_t compressedSize = -1;            // -1: data's length
    bool zip64Local = false;                // both sizes in a local ZIP64 block, markers in the header
    unsigned zip64Central = 0;              // kZip64... fields moved into a central ZIP64 block
};

struct Archive {
    std::vector<Item> items;
    std::string prefix;                     // bytes in front, offsets counted without them
    std::string comment;
    bool zip64End = false;                  // a ZIP64 end record and locator, markers in the end record
};

std::string Build(const Archive& archive);

// Letters in a pattern that deflates somewhat, never a run.
std::string Pattern(size_t n);

// Writes each (position, bytes) piece into a new file and leaves the gaps unwritten (sparse where
// the file system allows): room for items whose data need not be there.
void WriteSpread(const std::wstring& path, const std::vector<std::pair<uint64_t, std::string>>& pieces);

// A pipe whose other end is drained by a thread into a string: an output that cannot seek.
struct Drain {
    HANDLE read = nullptr, write = nullptr;
    std::string bytes;
    std::thread pump;
    Drain();
    std::string Finish();   // closes the writing end and returns all that came through
};

// Adds `data` from a pipe that cannot seek, announcing its length or not.
ZIPSTATUS AddFromPipe(HZIP h, const wchar_t* name, const std::string& data, bool announce);

// An archive written into memory by the library: `add` makes the additions.
std::string WriteMemoryArchive(const std::function<void(HZIP)>& add, const char* password = nullptr);

// A reader over bytes that stay alive with it.
class Reader {
public:
    explicit Reader(std::string bytes, const char* password = nullptr);
    ~Reader();
    HZIP h() const { return m_h; }
    ZIPENTRY Entry(int index) const;

private:
    std::string m_bytes;
    HZIP m_h;
};

// The whole item through memory extraction in pieces of `piece` bytes; the last result in *result.
std::string UnzipToString(HZIP h, int index, unsigned piece, ZIPSTATUS* result);

// Header fields of the archive's first local header and of every central record.
struct Headers {
    uint16_t localFlags, localMethod, centralFlags;
    uint32_t localCrc, localCompressed, centralCompressed, centralCrc, external, localOffset;
};
std::vector<Headers> ReadHeaders(const std::string& bytes, size_t start = 0);

} // namespace zip_fixture
