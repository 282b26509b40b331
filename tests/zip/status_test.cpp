// status_test.cpp -- message formatting in both widths, the two last results and the handle kinds.
#include <loomkit/zip.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Each case formats into a buffer filled with '#'. The return value is the full message length
// whatever fits: with len 10 the 29-character text is cut to nine characters plus the terminator,
// yet 29 comes back. At len 29 one character is lost, and at 30 the whole text fits.
TEST(ZipMessages, FormatCopiesWhatFitsAndReturnsTheFullLength)
{
    struct Case {
        ZIPSTATUS code;
        unsigned int len;
        const wchar_t* expected;
        unsigned int length;
    } cases[] = {
        {ZS_NOT_FOUND, 10, L"File not ", 29},
        {ZS_NOT_FOUND, 29, L"File not found in the zipfil", 29},
        {ZS_NOT_FOUND, 30, L"File not found in the zipfile", 29},
        {ZS_OK, 1, L"", 7},
        {ZS_OK, 100, L"Success", 7},
        {ZS_DUP_FAILED, 100, L"Culdn't duplicate handle", 24},
        {ZS_NEED_PASSWORD, 100, L"Correct password required", 25},
        {ZS_CODEC_ERROR, 100, L"Zip-bug: an internal error during flation", 41},
        {0x00000900, 100, L"unknown zip result code", 23},
    };
    for (const auto& c : cases) {
        // One element more than the largest len, so that buf[c.len] is a valid guard element even
        // for len 100.
        wchar_t buf[101];
        std::fill(std::begin(buf), std::end(buf), L'#');
        EXPECT_EQ(c.length, FormatZipMessageU(c.code, buf, c.len)) << c.code;
        EXPECT_STREQ(c.expected, buf) << c.code;
        EXPECT_EQ(L'#', buf[c.len]) << "wrote past len for " << c.code;
    }
}

// The narrow formatter answers ZS_NEED_PASSWORD with the fallback text, while the wide one has a
// 25-character message for the same code.
TEST(ZipMessages, NarrowTableHasNoPasswordMessage)
{
    char buf[64];
    EXPECT_EQ(23u, FormatZipMessageZ(ZS_NEED_PASSWORD, buf, sizeof buf));
    EXPECT_STREQ("unknown zip result code", buf);
    EXPECT_EQ(52u, FormatZipMessageZ(ZS_ADDING_ENDED, buf, sizeof buf));
    EXPECT_STREQ("Caller: additions to the zip have already been ended", buf);
}

TEST(ZipMessages, NullBufferOrZeroLengthWritesNothing)
{
    wchar_t wide[4] = {L'x', 0};
    char narrow[4] = {'x', 0};
    // A null buffer still yields the length of "Success", so a caller can ask for the size before
    // allocating.
    EXPECT_EQ(7u, FormatZipMessageU(ZS_OK, nullptr, 10));
    EXPECT_EQ(7u, FormatZipMessageU(ZS_OK, wide, 0));
    EXPECT_EQ(7u, FormatZipMessageZ(ZS_OK, narrow, 0));
    EXPECT_STREQ(L"x", wide);
    EXPECT_STREQ("x", narrow);
}

// A failed open sets the reader's last result and a refused ZipAdd the writer's. ZS_LAST then
// reads the reader's through the wide formatter and the writer's through the narrow one.
TEST(ZipMessages, LastResultsAreKeptPerSide)
{
    EXPECT_EQ(nullptr, OpenZip(L"Z:\\no\\such\\archive.zip", nullptr));
    wchar_t wide[64];
    FormatZipMessageU(ZS_LAST, wide, 64);
    EXPECT_STREQ(L"Couldn't create/open file", wide);

    EXPECT_EQ(ZS_BAD_ARGS, ZipAdd(nullptr, L"a", nullptr, 0));
    FormatZipMessageU(ZS_LAST, wide, 64);
    EXPECT_STREQ(L"Couldn't create/open file", wide) << "a writer failure must not change the reader's last result";
    char narrow[64];
    FormatZipMessageZ(ZS_LAST, narrow, 64);
    EXPECT_STREQ("Caller: faulty arguments", narrow);
}

TEST(ZipHandles, KindsAreToldApart)
{
    EXPECT_FALSE(IsZipHandleU(nullptr));
    EXPECT_FALSE(IsZipHandleZ(nullptr));

    HZIP writer = CreateZip(nullptr, 4096, nullptr);
    ASSERT_NE(nullptr, writer);
    ASSERT_EQ(ZS_OK, ZipAdd(writer, L"a.txt", const_cast<char*>("hello"), 5));
    void* block = nullptr;
    unsigned long length = 0;
    ASSERT_EQ(ZS_OK, ZipGetMemory(writer, &block, &length));
    // The reader below opens over this copy, so the copy has to outlive the reader handle.
    std::string bytes(static_cast<char*>(block), length);
    EXPECT_TRUE(IsZipHandleZ(writer));
    EXPECT_FALSE(IsZipHandleU(writer));

    HZIP reader = OpenZip(&bytes[0], static_cast<unsigned>(bytes.size()), nullptr);
    ASSERT_NE(nullptr, reader);
    EXPECT_TRUE(IsZipHandleU(reader));
    EXPECT_FALSE(IsZipHandleZ(reader));

    // Each side refuses the other's handle and leaves it usable.
    EXPECT_EQ(ZS_WRONG_KIND, CloseZipZ(reader));
    EXPECT_EQ(ZS_WRONG_KIND, GetZipItem(writer, 0, nullptr));
    EXPECT_EQ(ZS_WRONG_KIND, ZipAddFolder(reader, L"dir"));
    ZIPENTRY entry;
    // Run after the refused calls above, this read and the two successful closes below show that
    // neither handle was harmed.
    EXPECT_EQ(ZS_OK, GetZipItem(reader, 0, &entry));
    EXPECT_STREQ(L"a.txt", entry.name);

    EXPECT_EQ(ZS_BAD_ARGS, CloseZipU(nullptr));
    EXPECT_EQ(ZS_OK, CloseZipU(reader));
    EXPECT_EQ(ZS_OK, CloseZipZ(writer));
}

} // namespace
