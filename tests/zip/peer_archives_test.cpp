// peer_archives_test.cpp -- archives written by other tools (peer_archives.py builds them, with
// what each item holds as the peers read it) pass every sound-archive check through the library.
// The folder comes in LOOMKIT_PEER_ARCHIVES; its corpus.txt lists LABEL <tab> PASSWORD lines, and
// LABEL.items lists KIND <tab> LENGTH <tab> NAME lines (KIND f or d, UTF-8) whose bytes follow
// one another in LABEL.bytes.
#include "sound_archive_checks.h"

#include <test_files.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <sstream>

using namespace zip_fixture;
using testing_support::ReadBytes;
using testing_support::TempDir;

namespace {

std::wstring Wide(const std::string& utf8)
{
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::vector<SoundItem> ReadItems(const std::wstring& stem)
{
    std::istringstream lines(ReadBytes(stem + L".items"));
    std::string bytes = ReadBytes(stem + L".bytes");
    std::vector<SoundItem> items;
    size_t at = 0;
    for (std::string line; std::getline(lines, line);) {
        size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
        SoundItem item;
        item.folder = line.substr(0, tab1) == "d";
        size_t length = std::stoull(line.substr(tab1 + 1, tab2 - tab1 - 1));
        item.name = Wide(line.substr(tab2 + 1));
        item.bytes = bytes.substr(at, length);
        at += length;
        items.push_back(std::move(item));
    }
    EXPECT_EQ(at, bytes.size()) << "the bytes of every item in " << std::string(stem.begin(), stem.end());
    return items;
}

TEST(ZipPeerArchives, EveryArchiveListsFindsAndExtractsItsItems)
{
    const wchar_t* corpus = _wgetenv(L"LOOMKIT_PEER_ARCHIVES");
    ASSERT_NE(corpus, nullptr) << "LOOMKIT_PEER_ARCHIVES names the corpus folder";
    std::istringstream lines(ReadBytes(std::wstring(corpus) + L"\\corpus.txt"));
    int archives = 0;
    for (std::string line; std::getline(lines, line); ++archives) {
        size_t tab = line.find('\t');
        std::string label = line.substr(0, tab), password = line.substr(tab + 1);
        std::wstring stem = std::wstring(corpus) + L"\\" + Wide(label);
        std::vector<SoundItem> items = ReadItems(stem);
        for (const auto& [how, open] : ArchiveOpeners(stem + L".zip", password.empty() ? nullptr : password.c_str())) {
            TempDir scratch;
            CheckSoundArchive(label + " through " + how, open, items, scratch.Path());
        }
    }
    EXPECT_GT(archives, 0);
}

} // namespace
