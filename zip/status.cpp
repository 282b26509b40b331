// status.cpp -- the one table of result codes and messages, the two formatters and the last results.
#include "zip/status.h"

#include <cstring>
#include <cwchar>

namespace loomkit::zip {

namespace {

// Code, message, and whether the single-byte table has the message too.
#define LOOMKIT_ZIP_MESSAGES(X)                                                              \
    X(ZS_OK, "Success", true)                                                                \
    X(ZS_DUP_FAILED, "Culdn't duplicate handle", true)                                       \
    X(ZS_OPEN_FAILED, "Couldn't create/open file", true)                                     \
    X(ZS_ALLOC_FAILED, "Failed to allocate memory", true)                                    \
    X(ZS_WRITE_ERROR, "Error writing to file", true)                                         \
    X(ZS_NOT_FOUND, "File not found in the zipfile", true)                                   \
    X(ZS_MORE_DATA, "Still more data to unzip", true)                                        \
    X(ZS_BAD_ARCHIVE, "Zipfile is corrupt or not a zipfile", true)                           \
    X(ZS_READ_ERROR, "Error reading file", true)                                             \
    X(ZS_NEED_PASSWORD, "Correct password required", false)                                  \
    X(ZS_BAD_ARGS, "Caller: faulty arguments", true)                                         \
    X(ZS_NOT_MEMORY_ZIP, "Caller: can only get memory of a memory zipfile", true)            \
    X(ZS_MEMORY_FULL, "Caller: not enough space allocated for memory zipfile", true)         \
    X(ZS_PREVIOUS_ERROR, "Caller: there was a previous error", true)                         \
    X(ZS_ADDING_ENDED, "Caller: additions to the zip have already been ended", true)         \
    X(ZS_SIZE_CHANGED, "Zip-bug: the anticipated size turned out wrong", true)               \
    X(ZS_PARTIAL_UNZIP, "Caller: the file had already been partially unzipped", true)        \
    X(ZS_WRONG_KIND, "Caller: mixing creation and opening of zip", true)                     \
    X(ZS_NOT_READY, "Zip-bug: internal initialisation not completed", true)                  \
    X(ZS_UNSEEKABLE, "Zip-bug: trying to seek the unseekable", true)                         \
    X(ZS_NO_CHANGE, "Zip-bug: tried to change mind, but not allowed", true)                  \
    X(ZS_CODEC_ERROR, "Zip-bug: an internal error during flation", true)

// One table row. Both texts are string literals, so pointers to them stay valid for the whole run.
struct Message {
    ZIPSTATUS code;
    const char* narrow;     // null where the single-byte table has no entry
    const wchar_t* wide;
};

#define LOOMKIT_ZIP_MESSAGE_ROW(code, text, narrow) {code, (narrow) ? text : nullptr, L"" text},
// Each row pastes L"" before the literal to get the wide text from the same source.
// ZS_NEED_PASSWORD, marked false, becomes {ZS_NEED_PASSWORD, nullptr, L"Correct password
// required"}.
const Message kMessages[] = {LOOMKIT_ZIP_MESSAGES(LOOMKIT_ZIP_MESSAGE_ROW)};
#undef LOOMKIT_ZIP_MESSAGE_ROW

// Also stands in for codes that are in the table but have no single-byte text.
const char kUnknownNarrow[] = "unknown zip result code";
const wchar_t kUnknownWide[] = L"unknown zip result code";

// Returns null for a code without a row. ZS_LAST has none, so the formatters replace it with a
// stored result before they search.
const Message* FindMessage(ZIPSTATUS code)
{
    for (const Message& message : kMessages)
        if (message.code == code)
            return &message;
    return nullptr;
}

// The two overloads let CopyMessage serve both character types; both count characters, not bytes,
// without the terminator.
size_t Length(const char* text) { return std::strlen(text); }
size_t Length(const wchar_t* text) { return std::wcslen(text); }

// Copies as much of `text` as fits in `len` characters with its terminator; returns its full length.
template <typename Char>
unsigned int CopyMessage(const Char* text, Char* buf, unsigned int len)
{
    size_t length = Length(text);
    // The test for 0 also protects `len - 1` below, which would wrap around to a huge count.
    if (buf != nullptr && len != 0) {
        // "Success" has 7 characters: with len 8 all 7 are copied, with len 5 only "Succ", and the
        // terminator follows in both cases.
        size_t n = length + 1 <= len ? length : len - 1;
        std::memcpy(buf, text, n * sizeof(Char));
        buf[n] = 0;
    }
    // The full length is returned even when the text was cut or no buffer was given. A caller can
    // therefore pass null to measure, then allocate one character more for the terminator.
    return static_cast<unsigned int>(length);
}

} // namespace

ZIPSTATUS& LastReaderResult()
{
    // A local static is initialised on the first call, so the value is ready even if another
    // file's static initialiser asks for it. All reader handles share it, and a later call on any
    // of them overwrites it.
    static ZIPSTATUS result = ZS_OK;
    return result;
}

ZIPSTATUS& LastWriterResult()
{
    // Kept apart from the reader's value, so reader calls do not disturb what the writer side last
    // reported.
    static ZIPSTATUS result = ZS_OK;
    return result;
}

} // namespace loomkit::zip

using namespace loomkit::zip;

unsigned int FormatZipMessageU(ZIPSTATUS code, wchar_t* buf, unsigned int len)
{
    // Formatting only reads the stored result, so asking again with ZS_LAST gives the same message
    // until another reader function stores a new one.
    if (code == ZS_LAST)
        code = LastReaderResult();
    const Message* message = FindMessage(code);
    return CopyMessage(message != nullptr ? message->wide : kUnknownWide, buf, len);
}

unsigned int FormatZipMessageZ(ZIPSTATUS code, char* buf, unsigned int len)
{
    // ZS_LAST means the writer's result here but the reader's in FormatZipMessageU, so the
    // formatter must match the side that failed.
    if (code == ZS_LAST)
        code = LastWriterResult();
    const Message* message = FindMessage(code);
    // ZS_NEED_PASSWORD is found but has a null narrow text, so it yields the unknown-code message
    // here.
    return CopyMessage(message != nullptr && message->narrow != nullptr ? message->narrow : kUnknownNarrow, buf, len);
}
