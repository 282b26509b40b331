// text_writer.h -- the text INI writer: the whole tree in the grammar the reader accepts.
#pragma once

struct SINIFilePool;

namespace ini {

class SaveFile;

// Writes the tree; `target` keeps any write failure. 0 only for absent arguments.
int INISourceSaveData(const SINIFilePool* file, SaveFile* target);

} // namespace ini
