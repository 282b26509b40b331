// full_volume.h -- FullVolume: makes the library's own file writes behave as on a volume with
// little room left. It swaps the WriteFile and FlushFileBuffers entries of loomkit64.dll's
// import table for ones that fail with ERROR_DISK_FULL once the room is used up, and puts the
// real ones back when it goes; the library itself carries no test hooks.
#pragma once

#include <cstdint>

namespace testing_support {

class FullVolume {
public:
    // `room` bytes can still be written; a write that does not fit writes what fits and fails.
    // With `flushFails`, FlushFileBuffers fails too, as when the disk reports the loss late.
    explicit FullVolume(uint64_t room, bool flushFails = false);
    ~FullVolume();
    FullVolume(const FullVolume&) = delete;
    FullVolume& operator=(const FullVolume&) = delete;
};

} // namespace testing_support
