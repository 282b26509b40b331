// ini_binary.cpp -- fuzz target: the binary INI reader on any bytes. What it reads, whole or up
// to the record it refuses, must form a sound tree; a file it accepts must save in binary and
// read back to the same tree, header words included.
#include "support/ini_tree.h"
#include "support/memory_stream.h"

#include <cstdint>

using namespace fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceDiagnostics();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScopedFile loaded;
    int result = LoadBinary(*loaded, std::string(reinterpret_cast<const char*>(data), size));
    IniTree tree = Snapshot(*loaded);
    if (!result)
        return 0;

    bool refused = false;
    std::string binary = SaveBinary(*loaded, &refused);
    FUZZ_CHECK(!refused, "the binary writer refused a tree the binary reader made");
    ScopedFile again;
    FUZZ_CHECK(LoadBinary(*again, binary) == 1, "the binary reader failed on the writer's file");
    IniTree reread = Snapshot(*again);
    FUZZ_CHECK(reread == tree, "a binary round trip changed the tree");
    return 0;
}
