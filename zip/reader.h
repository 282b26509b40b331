// reader.h -- ZipReader: the object behind a reader handle. Describes and finds items
// (reader.cpp) and extracts them into memory, files and handles (extract.cpp).
#pragma once

#include "loomkit/zip.h"
#include "zip/directory.h"
#include "zip/item_stream.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace loomkit::zip {

class ZipReader {
public:
    static constexpr size_t kLongestPath = 32767;   // of any path the file functions take

    // Null, with the reason in *result, when the input holds no readable archive.
    // The archive starts at `start` in the input (ZipDirectory).
    static std::unique_ptr<ZipReader> Open(std::unique_ptr<ArchiveInput> input, uint64_t start, const char* password,
                                           ZIPSTATUS* result);

    ZIPSTATUS Describe(int index, ZIPENTRY64* entry);
    ZIPSTATUS Find(const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY64* entry);
    ZIPSTATUS SetBaseDir(const wchar_t* dir);

    ZIPSTATUS UnzipToMemory(int index, void* buffer, unsigned int length);
    ZIPSTATUS UnzipToFile(int index, const wchar_t* target);
    ZIPSTATUS UnzipToHandle(int index, HANDLE output);

private:
    ZipReader(std::unique_ptr<ArchiveInput> input, uint64_t start);
    const char* Password() const { return m_password ? m_password->c_str() : nullptr; }
    void ClosePieceItem();
    // Describing, finding and whole-item extraction end the item in pieces: one that has given
    // its last byte is closed, one that has not is marked, so that its next piece answers
    // ZS_PARTIAL_UNZIP rather than starting again from its first byte unnoticed.
    void InterruptPieceItem();
    // Describes item `index` for a whole-item extraction.
    ZIPSTATUS PrepareWholeItem(int index, ZIPENTRY64* entry);
    // Copies the item PrepareWholeItem described, whole, to `output`.
    ZIPSTATUS CopyWholeItemTo(HANDLE output);

    ZipDirectory m_directory;
    StreamTools m_tools;            // of the one item stream open at a time
    // The item a memory extraction has open, delivered in pieces.
    int m_pieceIndex = -1;
    std::unique_ptr<ItemStream> m_pieceItem;
    bool m_pieceEnded = false;      // its last byte is out: one more call closes it
    int m_interruptedIndex = -1;    // an item ended by InterruptPieceItem before its last byte
    ZIPENTRY64 m_cachedEntry = {};
    ItemLocation m_cachedItem;
    int m_cachedIndex = -1;
    std::unique_ptr<std::string> m_password;    // none, or any bytes (an empty one too)
    std::unique_ptr<uint8_t[]> m_extractBuffer;
    std::wstring m_baseDir;         // ends in a separator; empty when no valid base is set
    std::unordered_map<std::wstring, int> m_writtenFiles;   // folded path -> the item extracted there
};

} // namespace loomkit::zip
