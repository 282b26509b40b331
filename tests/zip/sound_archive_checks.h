// sound_archive_checks.h -- what every sound archive must give, whoever wrote it: its items
// listed by their names, each found by the name it is described by, and each extracted byte for
// byte into memory (whole and in pieces), into a handle and into files, twice over its own output.
#pragma once

#include <loomkit/zip.h>

#include <functional>
#include <string>
#include <vector>

namespace zip_fixture {

struct SoundItem {
    std::wstring name;      // as the reader describes it
    bool folder = false;
    std::string bytes;
};

// Opens the archive the same way each time it is called (from a file, a handle or memory); what
// it opens for that lives as long as the opener.
using ArchiveOpener = std::function<HZIP()>;

// Runs every check on one archive opened by `open`; `folder` is an empty scratch folder. Failures
// are reported through gtest with `label` in front.
void CheckSoundArchive(const std::string& label, const ArchiveOpener& open, const std::vector<SoundItem>& items,
                       const std::wstring& folder);

// The three ways of opening the archive in `path` (its bytes kept alive by the opener).
std::vector<std::pair<std::string, ArchiveOpener>> ArchiveOpeners(const std::wstring& path, const char* password);

} // namespace zip_fixture
