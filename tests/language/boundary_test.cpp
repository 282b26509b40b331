// boundary_test.cpp -- strings and arrays made on one side of the DLL boundary and changed or
// released on the other, through the framework's one heap.
#include "language_probe.h"

#include <loomkit/module.h>

#include <gtest/gtest.h>

namespace {

TEST(Boundary, StringsFromTheLibraryAreChangedAndReleasedByTheHost)
{
    Reloadlang();
    CString text = GetStr(1);
    CString shared = text;
    text += L" and more";                   // copy on write in the host
    text.GetBuffer(4096)[0] = L'o';         // regrown by the host
    text.ReleaseBuffer();
    EXPECT_STREQ(L"oK and more", text);
    EXPECT_STREQ(L"OK", shared);
}

TEST(Boundary, TablesFilledByTheLibraryAreReleasedByTheHost)
{
    auto* probe = new LanguageProbe;        // the host owns the object and its tables
    CStringArray* table = &probe->m_EnglishTable;
    ASSERT_NE(0, probe->LoadLangFinal(829u, *table));
    CString kept = (*table)[2];
    table->Add(L"added by the host");
    delete probe;
    EXPECT_STREQ(L"&Cancel", kept);
}

} // namespace
