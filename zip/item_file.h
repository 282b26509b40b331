// item_file.h -- ItemFile: the file an extraction writes, made new and removed again unless the
// item is whole. Over a file that is there it is written under a temporary name beside it and
// takes its name only then, so that a failed extraction leaves that file as it was, and a new
// name with no file.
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

    // Creates the new file with the item's `attributes` (read-only waits for Commit), making the
    // folders on the way when they are missing. A file already there is to be replaced, as a
    // new file over it would be, unless it is read-only or a folder: ZS_OPEN_FAILED then, and
    // for any other reason the file cannot be made.
    ZIPSTATUS Create(const TargetPath& target, DWORD attributes);
    HANDLE Handle() const { return m_file.Get(); }
    // Keeps the written file, under the target's name.
    ZIPSTATUS Commit();

private:
    // Creates the file `name`, or its temporary, in m_folder or by the NT path `prefix` + name.
    LONG CreateIn(const std::wstring& prefix, const std::wstring& name);

    OwnedHandle m_folder;   // the target's folder when it had to be walked to; else empty
    OwnedHandle m_file;
    std::wstring m_name;    // the target: its name in m_folder, or its NT path
    DWORD m_attributes = 0;
    bool m_replaces = false;    // m_file is a temporary that takes m_name from the file there
    bool m_committed = false;
};

} // namespace loomkit::zip
