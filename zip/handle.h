// handle.h -- the record behind an HZIP and the check every handle function makes first.
#pragma once

#include "loomkit/zip.h"

#include <cstdint>

struct HZIP__ {
    uint32_t kind;      // kReaderKind or kWriterKind
    void* object;       // the ZipReader or ZipWriter, owned by the handle
};

namespace loomkit::zip {

constexpr uint32_t kReaderKind = 1;
constexpr uint32_t kWriterKind = 2;

// ZS_BAD_ARGS for a null handle, ZS_WRONG_KIND for the other side's handle, else ZS_OK.
inline ZIPSTATUS CheckHandle(HZIP h, uint32_t kind)
{
    if (h == nullptr)
        return ZS_BAD_ARGS;
    return h->kind == kind ? ZS_OK : ZS_WRONG_KIND;
}

} // namespace loomkit::zip
