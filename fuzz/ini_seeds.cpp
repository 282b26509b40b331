// ini_seeds.cpp -- makes the binary INI target's seeds: each text seed read by the text reader
// and written by the binary writer.
//   ini_seeds TEXT_SEED_DIR BINARY_SEED_DIR
#include "support/ini_tree.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: ini_seeds TEXT_SEED_DIR BINARY_SEED_DIR\n";
        return 2;
    }
    namespace fs = std::filesystem;
    fuzz::SilenceDiagnostics();
    fs::create_directories(argv[2]);
    int written = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fuzz::ScopedFile file;
        bool refused = false;
        std::string binary = fuzz::LoadText(*file, text) ? fuzz::SaveBinary(*file, &refused) : std::string();
        if (binary.empty())
            continue;
        std::ofstream out(fs::path(argv[2]) / entry.path().filename().replace_extension(".inb"), std::ios::binary);
        out << binary;
        ++written;
    }
    std::cout << written << " binary INI seeds\n";
    return written > 0 ? 0 : 1;
}
