// diagnostic_capture_test.cpp -- the capture through which the tools take the INI engine's
// messages: while one lives the stream gets nothing and the capture holds the very messages the
// stream would have had, counted by kind; an inner capture takes them from an outer one.
#include "ini_capture.h"

#include "ini/diagnostic_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ini_test::LoadText;
using ini_test::StderrCapture;

std::wstring Joined(const ini::DiagnosticCapture& capture)
{
    std::wstring text;
    for (INT_PTR i = 0; i < capture.Messages().GetSize(); ++i)
        text += L"\n" + std::wstring(capture.Messages()[i].GetString());
    return text;
}

// A value before the first section (two failures: the add and the store) and two faulty lines.
const char kFaultyFile[] = "x = 1\n[A]\nFlag = yes\n[B C]\nv = 2\n";

TEST(DiagnosticCapture, TakesWhatTheStreamWouldGetCountedByKind)
{
    StderrCapture stream;
    {
        CINIFile file;
        ASSERT_EQ(1, LoadText(file, kFaultyFile));
    }
    std::wstring streamed = stream.Take();
    ASSERT_NE(L"", streamed);

    CINIFile file;
    ini::DiagnosticCapture capture;
    ASSERT_EQ(1, LoadText(file, kFaultyFile));
    EXPECT_EQ(L"", stream.Take()) << "nothing reaches the stream while a capture lives";
    EXPECT_EQ(streamed, Joined(capture));
    EXPECT_EQ(2, capture.Failures());
    EXPECT_EQ(2, capture.LineErrors());
    EXPECT_EQ(2, capture.SummaryErrors());
    EXPECT_EQ(0, capture.SummaryWarnings());
    EXPECT_STREQ(L"No section exist in this INI file!", capture.FirstFailureReason());
}

TEST(DiagnosticCapture, AnInnerCaptureTakesTheMessagesWhileItLives)
{
    testing_support::TempDir folder;
    std::wstring damaged = folder / L"damaged.inb";
    testing_support::WriteBytes(damaged, std::string(40, 'x'));
    const std::wstring notCreated = L"\nFailure : CINIFile::GetCount() > Instance has not been created!";
    StderrCapture stream;
    CINIFile file;
    {
        ini::DiagnosticCapture outer;
        file.GetCount();
        {
            ini::DiagnosticCapture inner;
            EXPECT_EQ(0, file.Load(damaged.c_str()));
            EXPECT_EQ(2, inner.Failures());
            EXPECT_EQ(0, inner.SummaryErrors());
            EXPECT_STREQ(L"Binary INI file contains invalid data! Errornous DESC0.", inner.FirstFailureReason());
        }
        file.GetCount();
        EXPECT_EQ(notCreated + notCreated, Joined(outer));
        EXPECT_EQ(2, outer.Failures());
        EXPECT_STREQ(L"Instance has not been created!", outer.FirstFailureReason());
    }
    EXPECT_EQ(L"", stream.Take());
    file.GetCount();
    EXPECT_EQ(notCreated, stream.Take()) << "the stream again once the captures are gone";
}

} // namespace
