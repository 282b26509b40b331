// reader.h -- ZipReader: the object behind a reader handle. Describes and finds items
// (reader.cpp) and extracts them into memory, files and handles (extract.cpp).
#pragma once

#include "loomkit/zip.h"
#include "zip/directory.h"

#include <memory>
#include <string>

namespace loomkit::zip {

class ZipReader {
public:
    static constexpr int kPathUnits = 260;          // of a described name
    static constexpr size_t kLongestPath = 32767;   // of any path the file functions take

    // Null, with the reason in *result, when the input holds no readable archive.
    static std::unique_ptr<ZipReader> Open(std::unique_ptr<ZipInput> input, const char* password, ZIPSTATUS* result);

    ZIPSTATUS Describe(int index, ZIPENTRY64* entry);
    ZIPSTATUS Find(const wchar_t* name, bool ignoreCase, int* index, ZIPENTRY64* entry);
    ZIPSTATUS SetBaseDir(const wchar_t* dir);

    ZIPSTATUS UnzipToMemory(int index, void* buffer, unsigned int length);
    ZIPSTATUS UnzipToFile(int index, const wchar_t* target);
    ZIPSTATUS UnzipToHandle(int index, HANDLE output);

private:
    explicit ZipReader(std::unique_ptr<ZipInput> input);
    void CloseMemoryItem();
    ZIPSTATUS OpenCurrentItem();
    // Describes item `index` and opens it for a whole-item extraction.
    ZIPSTATUS PrepareWholeItem(int index, ZIPENTRY64* entry);
    ZIPSTATUS CopyOpenItemTo(HANDLE output);

    ZipDirectory m_directory;
    int m_currentItem = -1;         // item a memory extraction left open
    ZIPENTRY64 m_cachedEntry = {};
    int m_cachedIndex = -1;
    std::unique_ptr<std::string> m_password;    // none, or any bytes (an empty one too)
    std::unique_ptr<uint8_t[]> m_extractBuffer;
    std::wstring m_baseDir;         // ends in a separator; empty when no valid base is set
};

} // namespace loomkit::zip
