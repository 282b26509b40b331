// text_writer.h -- the text INI writer: the whole tree in the grammar the reader accepts.
#pragma once

#include <cstdio>

struct SINIFilePool;

namespace ini {

// Writes the tree; the results of the writes are not tested. 0 only for absent arguments.
int INISourceSaveData(const SINIFilePool* file, FILE* stream);

} // namespace ini
