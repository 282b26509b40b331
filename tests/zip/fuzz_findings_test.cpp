// fuzz_findings_test.cpp -- the faults the native ZIP fuzz target (fuzz/zip.cpp) found, each a
// case named after its fault, run here through the DLL.
#include "zip_fixture.h"

#include <gtest/gtest.h>

using namespace zip_fixture;

namespace {

// An item without a local extra field (as Python's zipfile writes them) made the description
// read that field's 0 bytes into an empty buffer's null pointer: memcpy with a null destination,
// undefined behaviour that the undefined-behaviour sanitizer reported on the first seed. A read
// of no bytes now copies nothing.
TEST(ZipFuzzFindings, AnItemWithoutALocalExtraFieldIsDescribedAndExtracted)
{
    Archive archive;
    archive.items = {Item("plain.txt", "no extra field")};
    ASSERT_TRUE(archive.items[0].localExtra.empty());
    Reader reader(Build(archive));
    ZIPENTRY entry = reader.Entry(0);
    EXPECT_STREQ(L"plain.txt", entry.name);
    EXPECT_EQ(14u, entry.uncompressedSize);
    ZIPSTATUS result;
    EXPECT_EQ("no extra field", UnzipToString(reader.h(), 0, 5, &result));
    EXPECT_EQ(ZS_OK, result);
}

// A stored item with no data but a declared size (compressed size 0, uncompressed size 5) had
// nothing fetched: the copy of its 0 available bytes came from a null pointer, undefined
// behaviour. The item now ends, as any stored item that runs short, as a damaged archive.
TEST(ZipFuzzFindings, AStoredItemWithoutDataButADeclaredSizeIsDamage)
{
    Archive archive;
    Item empty("empty.txt", "");
    empty.uncompressedSize = 5;
    archive.items = {empty};
    Reader reader(Build(archive));
    EXPECT_EQ(5u, reader.Entry(0).uncompressedSize);
    for (unsigned piece : {1u, 5u, 100u}) {
        ZIPSTATUS result;
        EXPECT_EQ("", UnzipToString(reader.h(), 0, piece, &result));
        EXPECT_EQ(ZS_BAD_ARCHIVE, result) << piece;
    }
}

} // namespace
