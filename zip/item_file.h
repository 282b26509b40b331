// item_file.h -- ItemFile: the file an extraction writes, made new under a temporary name in its
// target's folder and given the target's name only when the item is whole, so that a failed
// extraction leaves the file that was there as it was, and a new name with no file.
#pragma once

#include "loomkit/zip.h"
#include "zip/relative_files.h"
#include "zip/target_path.h"

#include <string>

namespace loomkit::zip {

class ItemFile {
public:
    ItemFile() = default;
    ~ItemFile();        // removes the temporary file unless it took the target's name
    ItemFile(const ItemFile&) = delete;
    ItemFile& operator=(const ItemFile&) = delete;

    // Creates the temporary file with the item's `attributes` (read-only waits for Commit),
    // making the folders on the way when they are missing. ZS_OPEN_FAILED when it cannot be made.
    ZIPSTATUS Create(const TargetPath& target, DWORD attributes);
    HANDLE Handle() const { return m_file.Get(); }
    // Gives the written file the target's name. A file already there is replaced, as a new file
    // over it would, unless it is read-only or a folder: ZS_OPEN_FAILED then, and it stays.
    ZIPSTATUS Commit();

private:
    OwnedHandle m_folder;   // the target's folder when it had to be walked to; else empty
    OwnedHandle m_file;
    std::wstring m_name;    // the target: its file name in m_folder, or its NT path
    DWORD m_attributes = 0;
    bool m_committed = false;
};

} // namespace loomkit::zip
