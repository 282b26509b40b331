// memory_test.cpp -- an exhausted heap ends the process with one clear line wherever it is met:
// in a window procedure's handler, in the creation hook, in the menu engine's hook; INI and ZIP
// calls either answer their failure code (where they ask for memory that may be refused) or end
// the same way, whichever allocation fails, and never throw. The heap is made to fail through the
// framework's test seam, inside a child process of each case (a death test).
#include "gui_test.h"

#include <framework/cstring.h>
#include <loomkit/ini.h>
#include <loomkit/menus.h>
#include <loomkit/zip.h>

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

const int kOutOfMemory = static_cast<int>(fw::kOutOfMemoryExitCode);
const char kLine[] = "loomfw: out of memory \\(\\d+ bytes asked for\\); the process ends";

// Builds a string when told to, inside its window procedure.
class AllocatingWnd : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_APP)
            return CWnd::WindowProc(message, wParam, lParam);
        CString text(L"a text long enough to need a block of its own");
        return text.GetLength();
    }
};

bool CreatePopup(CWnd& wnd)
{
    return wnd.CreateEx(0, nullptr, L"memory", WS_POPUP | WS_VISIBLE, gui_test::HostWindow::kLeft,
                        gui_test::HostWindow::kTop, 200, 100, nullptr, nullptr) != FALSE;
}

TEST(ExhaustedHeap, InAWindowProcedureEndsTheProcessWithOneLine)
{
    AllocatingWnd wnd;
    ASSERT_TRUE(CreatePopup(wnd));
    ASSERT_EQ(45, wnd.SendMessage(WM_APP)) << "the handler works while memory lasts";
    EXPECT_EXIT(
        {
            fw::FailAllocationsAfter(0);
            wnd.SendMessage(WM_APP);
        },
        ::testing::ExitedWithCode(kOutOfMemory), kLine);
}

TEST(ExhaustedHeap, InTheCreationHookEndsTheProcess)
{
    EXPECT_EXIT(
        {
            CWnd wnd;
            fw::FailAllocationsAfter(0);
            CreatePopup(wnd);
        },
        ::testing::ExitedWithCode(kOutOfMemory), kLine);
}

TEST(ExhaustedHeap, InTheMenuEnginesHookEndsTheProcess)
{
    CWnd frame;
    ASSERT_TRUE(CreatePopup(frame));
    ::SetForegroundWindow(frame.GetSafeHwnd());
    CMenuXP::SetXPLookNFeel(&frame, true);
    CMenuXP::InitializeHook();
    EXPECT_EXIT(
        {
            fw::FailAllocationsAfter(0);
            // The hook takes over each popup-menu window as it is created.
            ::CreateWindowExW(0, L"#32768", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        },
        ::testing::ExitedWithCode(kOutOfMemory), kLine);
    CMenuXP::UninitializeHook();
    CMenuXP::SetXPLookNFeel(&frame, false);
}

// How a child process that ran an operation on a failing heap ended (codes no runtime uses).
enum Outcome { kAnswered = 0x41, kSucceeded = 0x42, kNotRunHere = -1 };

// Runs `operation` on a heap that fails after `successes` allocations, in a child process;
// the operation answers whether it succeeded. The child's exit code comes back, or kNotRunHere
// inside the child made for another death test of the sweep (which skips this one).
int RunOnFailingHeap(long successes, const std::function<bool()>& operation)
{
    int code = kNotRunHere;
    EXPECT_EXIT(
        {
            fw::FailAllocationsAfter(successes);
            bool succeeded = operation();
            fw::FailAllocationsAfter(-1);
            std::_Exit(succeeded ? kSucceeded : kAnswered);
        },
        [&code](int exitCode) {
            code = exitCode;
            return true;
        },
        "");
    return code;
}

// Fails each allocation of the operation in turn, from the first, until it has enough: every
// run must answer its failure or end for want of memory; the counts of each are reported.
void SweepFailingAllocations(const char* what, const std::function<bool()>& operation)
{
    int answered = 0;
    int ended = 0;
    for (long successes = 0; successes < 400; ++successes) {
        int code = RunOnFailingHeap(successes, operation);
        if (code == kNotRunHere)
            continue;
        if (code == kSucceeded) {
            std::printf("%s: %ld allocations; a failure answered %d times, ended the process %d times\n", what,
                        successes, answered, ended);
            EXPECT_GT(successes, 0) << what << " asks for memory";
            return;
        }
        ASSERT_TRUE(code == kAnswered || code == kOutOfMemory)
            << what << " with " << successes << " allocations granted ended with " << code;
        ++(code == kAnswered ? answered : ended);
    }
    ADD_FAILURE() << what << " still short of memory after 400 allocations";
}

TEST(ExhaustedHeap, AnIniLoadAnswersOrEndsTheProcessAtEachAllocation)
{
    const wchar_t* path = L"memory_test.ini";
    std::ofstream(path) << "[Window]\nWidth = 640\nTitle = \"a design\"\n[Colours]\nBack = 255, 0, 255\n";
    SweepFailingAllocations("INI load", [path] {
        CINIFile ini;
        return ini.Load(path) == 1 && ini.SectionExists("Colours") == 1;
    });
}

TEST(ExhaustedHeap, AZipRoundTripAnswersOrEndsTheProcessAtEachAllocation)
{
    SweepFailingAllocations("ZIP write and read", [] {
        char data[] = "stitches stitches stitches stitches";
        HZIP writer = CreateZip(nullptr, 4096, nullptr);
        if (!writer)
            return false;
        bool added = ZipAdd(writer, L"design.txt", data, sizeof data) == ZS_OK;
        void* archive = nullptr;
        unsigned long length = 0;
        bool finished = added && ZipGetMemory(writer, &archive, &length) == ZS_OK;
        HZIP reader = finished ? OpenZip(archive, static_cast<unsigned int>(length), nullptr) : nullptr;
        char back[64] = {};
        bool read = reader && UnzipItem(reader, 0, back, sizeof back) == ZS_OK;
        if (reader)
            CloseZipU(reader);
        CloseZipZ(writer);
        return read;
    });
}

} // namespace
