// item_source.h -- ItemSource: what an addition reads (a file, a file handle, a memory block or
// nothing for a folder), with the attributes, times and expected size the headers record.
#pragma once

#include "loomkit/zip.h"

#include <cstdint>

namespace loomkit::zip {

// What the host asked to add, before anything is opened.
struct SourceSpec {
    enum class Kind { File, Handle, Memory, Folder } kind;
    const wchar_t* path = nullptr;
    HANDLE handle = nullptr;
    const void* memory = nullptr;
    uint64_t length = 0;            // memory length, or the announced length of a handle source
};

class ItemSource {
public:
    static constexpr int64_t kNoExpectedSize = -1;

    ItemSource() = default;
    ~ItemSource();
    ItemSource(const ItemSource&) = delete;
    ItemSource& operator=(const ItemSource&) = delete;

    // ZS_OK, ZS_BAD_ARGS (null or empty source) or ZS_OPEN_FAILED.
    ZIPSTATUS Open(const SourceSpec& origin);
    void Release();

    // The next piece of the source, at most `max` bytes: memory is handed out in place, a handle
    // is read into `scratch`. 0 when the source ends or a read fails; EndStatus tells which.
    uint32_t Next(const uint8_t** data, uint8_t* scratch, uint32_t max);
    // Once Next has answered 0: ZS_OK at the source's own end, ZS_READ_ERROR after a failed
    // read, ZS_SIZE_CHANGED when it ended short of its expected size (a file cut while read, a
    // stream shorter than its announced length).
    ZIPSTATUS EndStatus() const;

    uint32_t externalAttributes = 0;
    uint32_t unixWrite = 0, unixAccess = 0, unixCreation = 0;
    uint32_t dosStamp = 0;
    int64_t expectedSize = kNoExpectedSize;
    uint64_t bytesRead = 0;
    uint32_t crc = 0;

private:
    ZIPSTATUS OpenHandle(HANDLE handle, bool owned, uint64_t announced);
    ZIPSTATUS DescribeSeekable();
    void StampNow();
    uint32_t ReadHandle(uint8_t* into, uint32_t max);

    HANDLE m_handle = nullptr;
    bool m_ownsHandle = false;
    const uint8_t* m_memory = nullptr;
    uint64_t m_memoryLength = 0;
    uint64_t m_memoryPos = 0;
    bool m_readFailed = false;
};

} // namespace loomkit::zip
