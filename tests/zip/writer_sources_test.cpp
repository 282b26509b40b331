// writer_sources_test.cpp -- sources that fail or end early while an item is added: a failed
// read or a source that ends short of its size is refused with a clear code, never stored short
// with ZS_OK, and the archive keeps every other item.
#include "library_reads.h"
#include "zip_fixture.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using namespace zip_fixture;
using testing_support::TempDir;
using testing_support::WriteBytes;

namespace {

// A pipe that a thread fills with `data` in writes of `piece` bytes and then closes: an
// anonymous pipe, or with `messages` a named pipe in message mode, each write one message.
class FedPipe {
public:
    FedPipe(std::string data, size_t piece, bool messages) : m_data(std::move(data))
    {
        HANDLE write = nullptr;
        if (messages) {
            // The process id and the counter give each pipe a name of its own, so one made later
            // never meets a name still in use.
            static int count = 0;
            std::wstring name = L"\\\\.\\pipe\\loomkit_source_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                                std::to_wstring(++count);
            read = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT,
                                    1, 0, 1 << 16, 0, nullptr);
            write = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        } else {
            CreatePipe(&read, &write, nullptr, 1 << 16);
        }
        // The bytes are written from a second thread because a pipe holds a limited amount: a
        // write that finds it full waits for a reader, and the reader is the test's own thread
        // inside ZipAddHandle.
        m_feed = std::thread([this, write, piece] {
            DWORD written;
            for (size_t at = 0; at < m_data.size(); at += piece) {
                // The last write takes what is left: 40,000 bytes in pieces of 3,000 go out as
                // thirteen full writes and one of 1,000.
                DWORD n = static_cast<DWORD>(std::min(piece, m_data.size() - at));
                if (!WriteFile(write, m_data.data() + at, n, &written, nullptr))
                    break;      // the reading end went away
            }
            // Closing the write end is what lets the reader meet the end of the pipe; left open, a
            // read on the drained pipe would wait forever.
            CloseHandle(write);
        });
    }
    ~FedPipe()
    {
        // The read end closes before the join: a feeder still waiting in WriteFile then fails and
        // leaves its loop, while joining first could wait on it forever.
        CloseHandle(read);
        m_feed.join();
    }
    HANDLE read = nullptr;

private:
    std::string m_data;
    std::thread m_feed;
};

// Sharing both read and write lets CutFile open a file for writing while FromFileHandle still
// holds it open.
HANDLE OpenShared(const std::wstring& path, DWORD access)
{
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
}

void CutFile(const std::wstring& path, LONGLONG length)
{
    // The cut goes through a handle of its own, so the file pointer of the handle being read does
    // not move. SetEndOfFile cuts at the current pointer, hence the seek before it.
    HANDLE other = OpenShared(path, GENERIC_WRITE);
    LARGE_INTEGER at;
    at.QuadPart = length;
    SetFilePointerEx(other, at, nullptr, FILE_BEGIN);
    SetEndOfFile(other);
    CloseHandle(other);
}

struct Case {
    const char* label;
    const wchar_t* name;            // ".zip" names are stored, others deflated
    // Adds the item to `h` from a source made in `dir`; `data` is what the source holds.
    std::function<ZIPSTATUS(HZIP h, const TempDir& dir, const std::string& data)> add;
    // What `add` must return. ZS_OK also means that the item must be in the archive, at index 1
    // between its neighbours; another code means it must be missing.
    ZIPSTATUS expected;
    size_t size;                    // of the source's data
};

// `beforeRead` gets the number of the read, counted from 1, and returns the error to fail it with,
// or 0 to let it go on. `reads` is confined to the inner block so that it is gone before the
// handle is closed.
ZIPSTATUS FromFileHandle(HZIP h, const wchar_t* name, const std::wstring& path, DWORD access,
                         const std::function<DWORD(int)>& beforeRead)
{
    HANDLE file = OpenShared(path, access);
    ZIPSTATUS result;
    {
        LibraryReads reads(file, beforeRead);
        result = ZipAddHandle(h, name, file);
    }
    CloseHandle(file);
    return result;
}

// Sends the first `sent` bytes of `data` but tells the writer `announced`, so the two can
// disagree; 0 announces no size. Locals go in reverse order, so `reads` ends before the pipe
// closes its handle.
ZIPSTATUS FromPipe(HZIP h, const wchar_t* name, const std::string& data, size_t sent, size_t piece, bool messages,
                   unsigned announced, const std::function<DWORD(int)>& beforeRead = [](int) { return 0ul; })
{
    FedPipe pipe(data.substr(0, sent), piece, messages);
    LibraryReads reads(pipe.read, beforeRead);
    return ZipAddHandle(h, name, pipe.read, announced);
}

std::vector<Case> Cases()
{
    auto cutWhileRead = [](const wchar_t* name) {
        return [name](HZIP h, const TempDir& dir, const std::string& data) {
            std::wstring path = dir / L"cut.bin";
            WriteBytes(path, data);
            // The third read: after the executable check's and the first piece of data.
            return FromFileHandle(h, name, path, GENERIC_READ, [&](int read) {
                // The cut leaves 20,000 of the 100,000 bytes, and the hook still returns 0: the
                // shortfall must come from the file itself, not from an injected error.
                if (read == 3)
                    CutFile(path, 20000);
                return 0ul;
            });
        };
    };
    // `data` is 20,000 bytes long, as announced, but just 5,000 of them are sent, in five writes,
    // so the pipe ends 15,000 bytes early.
    auto announcedLonger = [](const wchar_t* name) {
        return [name](HZIP h, const TempDir&, const std::string& data) {
            return FromPipe(h, name, data, 5000, 1000, false, 20000);
        };
    };
    return {
        {"seekable handle without read access", L"noread.txt",
         [](HZIP h, const TempDir& dir, const std::string& data) {
             WriteBytes(dir / L"noread.bin", data);
             // ReadFile is denied on a handle opened with GENERIC_WRITE alone, so the hook injects
             // nothing.
             return FromFileHandle(h, L"noread.txt", dir / L"noread.bin", GENERIC_WRITE, [](int) { return 0ul; });
         },
         ZS_READ_ERROR, 30000},
        {"file cut short by another handle while read, deflated", L"cut.txt", cutWhileRead(L"cut.txt"), ZS_SIZE_CHANGED,
         100000},
        {"file cut short by another handle while read, stored", L"cut.zip", cutWhileRead(L"cut.zip"), ZS_SIZE_CHANGED,
         100000},
        {"pipe announced at 20,000 bytes that ends after 5,000, deflated", L"short.txt", announcedLonger(L"short.txt"),
         ZS_SIZE_CHANGED, 20000},
        {"pipe announced at 20,000 bytes that ends after 5,000, stored", L"short.zip", announcedLonger(L"short.zip"),
         ZS_SIZE_CHANGED, 20000},
        {"pipe whose second read fails", L"failing.txt",
         [](HZIP h, const TempDir&, const std::string& data) {
             return FromPipe(h, L"failing.txt", data, data.size(), 4096, false, 0,
                             [](int read) { return read >= 2 ? static_cast<DWORD>(ERROR_IO_DEVICE) : 0ul; });
         },
         ZS_READ_ERROR, 50000},
        {"message-mode pipe, messages longer than one read", L"messages.txt",
         [](HZIP h, const TempDir&, const std::string& data) {
             // ReadFile reports ERROR_MORE_DATA, a failed call, when a message is longer than the
             // buffer, though the bytes it delivered are good. Three messages of 20,000 bytes must
             // still add up to the whole item.
             return FromPipe(h, L"messages.txt", data, data.size(), 20000, true, 0);
         },
         ZS_OK, 60000},
        {"pipe of unknown size, closed by its writer", L"stream.txt",
         [](HZIP h, const TempDir&, const std::string& data) {
             return FromPipe(h, L"stream.txt", data, data.size(), 3000, false, 0);
         },
         ZS_OK, 40000},
        {"pipe announced at its length, stored", L"exact.zip",
         [](HZIP h, const TempDir&, const std::string& data) {
             return FromPipe(h, L"exact.zip", data, data.size(), 3000, false, static_cast<unsigned>(data.size()));
         },
         ZS_OK, 40000},
    };
}

// Each source between two sound items, into an output that can seek (memory) and one that
// cannot (a pipe): a refused item is absent from the directory, its neighbours read back whole.
TEST(ZipWriterSources, FailedOrShortSourcesAreRefusedAndTheArchiveStays)
{
    std::string before = "the item before", after = "the item after";
    for (const Case& c : Cases()) {
        std::string data = Pattern(c.size);
        for (bool seekable : {true, false}) {
            std::string label = std::string(c.label) + (seekable ? ", into memory" : ", into a pipe");
            TempDir dir;
            ZIPSTATUS result = ZS_LAST;
            // A failed ASSERT leaves just the lambda, not the test. `result` starts at ZS_LAST,
            // which no case expects, so an add that never ran shows up in the check below.
            auto add = [&](HZIP h) {
                ASSERT_EQ(ZS_OK, ZipAdd(h, L"before.txt", &before[0], static_cast<unsigned>(before.size())));
                result = c.add(h, dir, data);
                ASSERT_EQ(ZS_OK, ZipAdd(h, L"after.txt", &after[0], static_cast<unsigned>(after.size())));
            };
            std::string bytes;
            if (seekable) {
                bytes = WriteMemoryArchive(add);
            } else {
                Drain output;
                HZIP h = CreateZipHandle(output.write, nullptr);
                ASSERT_NE(nullptr, h);
                add(h);
                EXPECT_EQ(ZS_OK, CloseZipZ(h)) << label;
                bytes = output.Finish();
            }
            EXPECT_EQ(c.expected, result) << label;

            std::vector<std::string> expected = {before, after};
            if (c.expected == ZS_OK)
                expected.insert(expected.begin() + 1, data);
            Reader reader(bytes);
            int count = reader.Entry(-1).index;
            EXPECT_EQ(static_cast<int>(expected.size()), count) << label;
            // With another count the indexes below would no longer match `expected`, so the
            // comparison is skipped and the next output is tried.
            if (count != static_cast<int>(expected.size()))
                continue;
            for (size_t i = 0; i < expected.size(); ++i) {
                ZIPSTATUS unzipped;
                EXPECT_EQ(expected[i], UnzipToString(reader.h(), static_cast<int>(i), 7000, &unzipped)) << label << " " << i;
                EXPECT_EQ(ZS_OK, unzipped) << label << " " << i;
            }
            if (c.expected == ZS_OK) {
                EXPECT_STREQ(c.name, reader.Entry(1).name) << label;
            }
        }
    }
}

} // namespace
