// binary_io.h -- the binary INI reader and writer, and the check of what the format can hold.
#pragma once

#include <cstdio>

struct SINIFilePool;

namespace ini {

class ByteSink;

// Reads a whole binary INI stream into an empty tree; 0 on the first fault, after its message.
int INIBinaryLoadData(SINIFilePool* file, FILE* stream);

// 1 when every name, count and the file size fit the binary format; otherwise reports, under
// `operation`, what does not and answers 0.
int INIBinaryCanSave(const SINIFilePool& file, const wchar_t* operation);

// Writes the tree, which must pass INIBinaryCanSave; `target` keeps any write failure.
int INIBinarySaveData(const SINIFilePool* file, ByteSink* target);

} // namespace ini
