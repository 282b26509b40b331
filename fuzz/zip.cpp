// zip.cpp -- fuzz target: the ZIP reader and writer on memory archives.
//   The input as an archive: opened from memory with no password, the seeds' password and a
//   wrong one; every item described, found again by its name and extracted into memory in
//   pieces, within a bound on the bytes an item may unpack to.
//   The input as a list of items: an archive the writer makes of them, with or without a
//   password, into a memory block or an output that cannot seek (as a pipe), from memory blocks
//   and from streams of unknown, exact or too long an announced length, must open and give back
//   the same names, folders and bytes, item by item; an item refused leaves the others whole.
#include "support/memory_stream.h"

#include "zip/archive_input.h"
#include "zip/archive_output.h"
#include "zip/item_source.h"
#include "zip/reader.h"
#include "zip/writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

using namespace loomkit::zip;

namespace {

constexpr char kPassword[] = "secret";      // the encrypted seeds' password
constexpr char kWrongPassword[] = "wrong";
constexpr uint64_t kMaxItemBytes = 4u << 20;   // a declared size may be any: unpacking stops here
constexpr unsigned int kPiece = 7919;          // odd-sized pieces cross every buffer boundary
constexpr CurrentTime kNow = {0x5A2E6C10, 1700000000};     // 2025-01-14 13:32:32, as a stamp

// Encryption headers from a fixed sequence, so that every run of an input writes the same bytes.
class SequenceRandom final : public RandomSource {
public:
    bool Fill(uint8_t* bytes, size_t n) override
    {
        for (size_t i = 0; i < n; ++i) {
            m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
            bytes[i] = static_cast<uint8_t>(m_state >> 56);
        }
        return true;
    }

private:
    uint64_t m_state = 1;
};

// An output that cannot move back, as a pipe: every header is final once written.
class StreamOutput final : public ArchiveOutput {
public:
    ZIPSTATUS Write(const void* data, uint32_t n) override
    {
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + n);
        return ZS_OK;
    }
    bool CanSeek() const override { return false; }
    ZIPSTATUS MoveTo(uint64_t) override { return ZS_UNSEEKABLE; }

    std::vector<uint8_t> bytes;
};

// A stream read into the writer's buffer in uneven pieces, announced at `announced` bytes
// (ItemFacts::kNoExpectedSize: not announced).
class StreamSource final : public ItemSource {
public:
    StreamSource(const std::string& data, int64_t announced) : m_data(data)
    {
        facts = ItemFacts::Stream(announced, kNow);
    }

protected:
    uint32_t Piece(const uint8_t**, uint8_t* scratch, uint32_t max) override
    {
        uint32_t count = static_cast<uint32_t>(std::min<size_t>({m_data.size() - m_position, max, 1 + m_position % 3001}));
        std::memcpy(scratch, m_data.data() + m_position, count);
        m_position += count;
        return count;
    }

private:
    const std::string& m_data;
    size_t m_position = 0;
};

bool Terminated(const wchar_t* name, size_t units)
{
    for (size_t i = 0; i < units; ++i)
        if (name[i] == L'\0')
            return true;
    return false;
}

// Unpacks item `index` into memory piece by piece; the bytes, or false when it does not unpack.
bool Unpack(ZipReader& reader, int index, uint64_t declared, std::string* bytes)
{
    std::vector<uint8_t> piece(kPiece);
    bytes->clear();
    for (;;) {
        ZIPSTATUS result = reader.UnzipToMemory(index, piece.data(), kPiece);
        if (result == ZS_MORE_DATA) {
            bytes->append(reinterpret_cast<const char*>(piece.data()), kPiece);
            if (bytes->size() > kMaxItemBytes)
                return false;
            continue;
        }
        if (result != ZS_OK)
            return false;
        // The last piece: what remains of the declared size.
        uint64_t rest = declared - bytes->size();
        FUZZ_CHECK(declared >= bytes->size() && rest <= kPiece, "an item delivered past its declared size");
        bytes->append(reinterpret_cast<const char*>(piece.data()), static_cast<size_t>(rest));
        return true;
    }
}

void ReadArchive(const uint8_t* data, size_t size, const char* password)
{
    ZIPSTATUS result = ZS_OK;
    std::unique_ptr<ZipReader> reader =
        ZipReader::Open(std::make_unique<MemoryInput>(data, static_cast<uint64_t>(size)), 0, password, &result);
    FUZZ_CHECK((reader != nullptr) == (result == ZS_OK), "open answered %lx", result);
    if (reader == nullptr)
        return;
    ZIPENTRY64 entry;
    FUZZ_CHECK(reader->Describe(-1, &entry) == ZS_OK, "no item count");
    int count = entry.index;
    FUZZ_CHECK(count >= 0, "a negative item count");
    FUZZ_CHECK(reader->Describe(count, &entry) == ZS_BAD_ARGS, "an item past the count");
    uint64_t unpacked = 0;
    for (int i = 0; i < count && i < 256; ++i) {
        if (reader->Describe(i, &entry) != ZS_OK)
            continue;
        FUZZ_CHECK(entry.index == i, "item %d described as %d", i, entry.index);
        FUZZ_CHECK(Terminated(entry.name, 260), "an unterminated name");
        FUZZ_CHECK((entry.attributes & ~0x37u) == 0, "attributes %lx", static_cast<unsigned long>(entry.attributes));
        int found = -2;
        ZIPENTRY64 again;
        if (entry.name[0] != L'\0' && reader->Find(entry.name, false, &found, &again) == ZS_OK)
            FUZZ_CHECK(found >= 0 && found < count && again.index == found, "found at %d", found);
        std::string bytes;
        if (entry.uncompressedSize <= kMaxItemBytes && unpacked < 4 * kMaxItemBytes &&
            Unpack(*reader, i, entry.uncompressedSize, &bytes))
            unpacked += bytes.size();
    }
}

// Items read from the input: a flags byte (bit 0 a folder, bits 1-2 the form of a file's
// source), a name length and name bytes, each byte one character of an alphabet of safe names
// (ASCII and a few others), a 16-bit length and the data.
enum class Form { Memory, Unannounced, Announced, AnnouncedLonger };

struct Item {
    std::wstring name;
    bool folder;
    Form form;
    std::string data;
};

std::vector<Item> ItemsOf(const uint8_t* data, size_t size)
{
    static const wchar_t kAlphabet[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-. ~\u00e9\u00fc\u00df\u65e5/";
    constexpr size_t kLetters = sizeof kAlphabet / sizeof kAlphabet[0] - 1;
    std::vector<Item> items;
    size_t at = 0;
    while (at + 4 <= size && items.size() < 16) {
        Item item;
        item.folder = (data[at] & 1) != 0;
        item.form = static_cast<Form>((data[at] >> 1) & 3);
        size_t nameBytes = 1 + data[at + 1] % 64;
        at += 2;
        for (size_t i = 0; i < nameBytes && at < size; ++i, ++at) {
            wchar_t c = kAlphabet[data[at] % kLetters];
            // No name starts with a separator or holds an empty step; a folder's ends in one.
            if (c == L'/' && (item.name.empty() || item.name.back() == L'/'))
                c = L'x';
            item.name += c;
        }
        if (item.name.back() == L'/' && !item.folder)
            item.name.back() = L'y';
        if (item.folder && item.name.back() != L'/')
            item.name += L'/';
        if (item.name.find(L"..") != std::wstring::npos)
            continue;
        if (!item.folder && at + 2 <= size) {
            size_t length = (data[at] | (data[at + 1] << 8)) % 4096;
            at += 2;
            length = std::min(length, size - at);
            item.data.assign(reinterpret_cast<const char*>(data + at), length);
            at += length;
        }
        if (!item.folder && item.data.empty())
            item.data = "x";
        items.push_back(item);
    }
    return items;
}

// Adds `item` from the source its form names: what Add answered.
ZIPSTATUS AddItem(ZipWriter& writer, const Item& item)
{
    if (item.folder) {
        FolderSource folder(kNow);
        return writer.Add(item.name.c_str(), folder);
    }
    int64_t length = static_cast<int64_t>(item.data.size());
    switch (item.form) {
    case Form::Memory: {
        MemorySource block(item.data.data(), item.data.size(), kNow);
        return writer.Add(item.name.c_str(), block);
    }
    case Form::Unannounced: {
        StreamSource stream(item.data, ItemFacts::kNoExpectedSize);
        return writer.Add(item.name.c_str(), stream);
    }
    case Form::Announced: {
        StreamSource stream(item.data, length);
        return writer.Add(item.name.c_str(), stream);
    }
    case Form::AnnouncedLonger: {
        StreamSource stream(item.data, length + 1 + static_cast<uint8_t>(item.data[0]) % 64);
        return writer.Add(item.name.c_str(), stream);
    }
    }
    return ZS_BAD_ARGS;
}

// Whether Add may refuse `item`, and why: a stream ending short of its announced length always
// is refused; one of unknown length may be when it is stored (a name with an archive's suffix)
// and its header cannot be revisited (no seeking back, or encrypted): the stored size is in it.
bool MayBeRefused(const Item& item, ZIPSTATUS result, bool canRevisit)
{
    if (item.folder)
        return false;
    if (item.form == Form::AnnouncedLonger)
        return result == ZS_SIZE_CHANGED;
    return item.form == Form::Unannounced && !canRevisit && result == ZS_NO_CHANGE;
}

// The input's first byte: bit 0 a password, bit 1 an output that cannot seek.
void WriteAndReadBack(const uint8_t* data, size_t size)
{
    if (size < 1)
        return;
    const char* password = (data[0] & 1) ? kPassword : nullptr;
    bool unseekable = (data[0] & 2) != 0;
    std::vector<Item> items = ItemsOf(data + 1, size - 1);
    if (items.empty())
        return;
    std::vector<uint8_t> memory(256 << 10);     // 16 items of at most 4 KiB and their records fit
    StreamOutput* stream = unseekable ? new StreamOutput : nullptr;
    std::unique_ptr<ArchiveOutput> output(stream);
    if (!unseekable)
        output.reset(new MemoryOutput(memory.data(), static_cast<uint32_t>(memory.size())));
    SequenceRandom random;
    std::unique_ptr<ZipWriter> writer = ZipWriter::Create(std::move(output), 0, password, random);
    FUZZ_CHECK(writer != nullptr, "no writer");
    std::vector<const Item*> written;
    for (const Item& item : items) {
        ZIPSTATUS result = AddItem(*writer, item);
        if (result == ZS_OK)
            written.push_back(&item);
        else
            FUZZ_CHECK(MayBeRefused(item, result, !unseekable && password == nullptr), "adding <%ls> answered %lx",
                       item.name.c_str(), result);
    }
    void* archive = nullptr;
    unsigned long length = 0;
    if (unseekable) {
        FUZZ_CHECK(writer->Close() == ZS_OK, "the archive did not finish");
        archive = stream->bytes.data();
        length = static_cast<unsigned long>(stream->bytes.size());
    } else {
        FUZZ_CHECK(writer->GetMemory(&archive, &length) == ZS_OK, "the archive did not finish");
    }

    ZIPSTATUS result = ZS_OK;
    std::unique_ptr<ZipReader> reader = ZipReader::Open(
        std::make_unique<MemoryInput>(static_cast<const uint8_t*>(archive), static_cast<uint64_t>(length)), 0, password,
        &result);
    FUZZ_CHECK(reader != nullptr, "the writer's archive does not open: %lx", result);
    ZIPENTRY64 entry;
    reader->Describe(-1, &entry);
    FUZZ_CHECK(entry.index == static_cast<int>(written.size()), "%d items of %zu", entry.index, written.size());
    for (size_t i = 0; i < written.size(); ++i) {
        const Item& item = *written[i];
        FUZZ_CHECK(reader->Describe(static_cast<int>(i), &entry) == ZS_OK, "item %zu not described", i);
        std::wstring name = entry.name;
        std::wstring expected = item.name;
        if (item.folder)
            expected.pop_back();      // a folder is described without its separator
        for (wchar_t& c : expected)
            if (c == L'/')
                c = L'\\';
        FUZZ_CHECK(name == expected || name == item.name, "item %zu named <%ls>, written <%ls>", i, name.c_str(),
                   item.name.c_str());
        FUZZ_CHECK(((entry.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == item.folder, "item %zu: folder %d", i,
                   static_cast<int>(item.folder));
        if (item.folder)
            continue;
        FUZZ_CHECK(entry.uncompressedSize == item.data.size(), "item %zu: size %llu of %zu", i, entry.uncompressedSize,
                   item.data.size());
        std::string bytes;
        FUZZ_CHECK(Unpack(*reader, static_cast<int>(i), entry.uncompressedSize, &bytes), "item %zu does not unpack", i);
        FUZZ_CHECK(bytes == item.data, "item %zu came back changed", i);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const char* password : {static_cast<const char*>(nullptr), kPassword, kWrongPassword})
        ReadArchive(data, size, password);
    WriteAndReadBack(data, size);
    return 0;
}
