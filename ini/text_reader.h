// text_reader.h -- the text INI reader: reads a whole stream into a tree, reporting each faulty
// line with its number and going on with the next.
#pragma once

#include <cstdio>

struct SINIFilePool;

namespace ini {

// Answers 1 for every readable stream, whatever errors it holds; 0 only for absent arguments.
int INISourceLoadData(SINIFilePool* file, FILE* stream);

} // namespace ini
