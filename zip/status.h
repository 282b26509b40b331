// status.h -- the result codes' messages and the last result of each side (reader, writer).
#pragma once

#include "loomkit/zip.h"

namespace loomkit::zip {

// The process-wide last results; every handle function stores its result in its side's value.
ZIPSTATUS& LastReaderResult();
ZIPSTATUS& LastWriterResult();

// Stores `result` as the side's last result and returns it: "record and return" in one step.
inline ZIPSTATUS ReaderResult(ZIPSTATUS result) { return LastReaderResult() = result; }
inline ZIPSTATUS WriterResult(ZIPSTATUS result) { return LastWriterResult() = result; }

} // namespace loomkit::zip
