// ini_tree.h -- the fuzz targets' view of an INI tree: a plain copy of its sections and values,
// taken after checking every promise the tree's records make, and the loads and saves the
// targets run through the engine's own readers and writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SINIFilePool;

namespace fuzz {

struct IniValue {
    std::string name;
    int type;
    int format;
    int count;
    std::string block;      // count × element size bytes
};

struct IniSection {
    std::string name;
    std::vector<IniValue> values;
};

struct IniTree {
    std::vector<IniSection> sections;
    uint16_t reserved[3] = {};
};

bool operator==(const IniValue& a, const IniValue& b);
bool operator==(const IniSection& a, const IniSection& b);
bool operator==(const IniTree& a, const IniTree& b);

// A file record that releases its tree, as CINIFile::Release does.
class ScopedFile {
public:
    ScopedFile();
    ~ScopedFile();
    ScopedFile(const ScopedFile&) = delete;
    ScopedFile& operator=(const ScopedFile&) = delete;
    SINIFilePool& operator*() { return *m_file; }

private:
    SINIFilePool* m_file;
};

// Checks the lists, counts, cursors, name index and blocks of the tree, then copies it.
IniTree Snapshot(const SINIFilePool& file);

// The engine's readers on bytes, into an emptied tree (as Load runs them); their result.
int LoadText(SINIFilePool& file, const std::string& bytes);
int LoadBinary(SINIFilePool& file, const std::string& bytes);
// The writers' output; empty with *refused set when the tree cannot be written in that format.
std::string SaveText(const SINIFilePool& file, bool* refused);
std::string SaveBinary(const SINIFilePool& file, bool* refused);

// Whether every line the text writer makes of the tree fits the reader's limit.
bool FitsTextLines(const IniTree& tree);

// Diagnostics go nowhere: the targets look at trees and results.
void SilenceDiagnostics();

} // namespace fuzz
