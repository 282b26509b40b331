// text_writer.h -- the text INI writer: the whole tree in the grammar the reader accepts.
#pragma once

struct SINIFilePool;

namespace ini {

class ByteSink;

// Writes the tree; `target` keeps any write failure. 0 for absent arguments, and after a message
// for a section or value whose line would be longer than the reader takes.
int INISourceSaveData(const SINIFilePool* file, ByteSink* target);

} // namespace ini
