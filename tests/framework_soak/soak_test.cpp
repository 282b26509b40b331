// soak_test.cpp -- ordinary use of a framework frame, over and over: its menu bar with XP menus,
// a context menu, the toolbar's drop-down, a dialog of XP controls with focus moving through it,
// an MDI child and the progress window, with idle processing between them. After a warm-up the
// process must hold no more heap, private memory, GDI objects, USER objects or kernel handles
// from one cycle to the next; the figures are printed.
#include "process_counts.h"
#include "soak_resources.h"

#include "gui_test.h"

#include <framework/framework.h>
#include <loomkit/controls.h>
#include <loomkit/menus.h>
#include <loomkit/progress.h>

#include <cstdio>

namespace {

using soak_test::CountProcess;
using soak_test::ProcessCounts;

constexpr int kWarmUpCycles = 30;
constexpr int kMeasuredCycles = 1000;

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};

// Ends whatever menu loop is running as soon as its queue has gone quiet: a thread timer fires
// inside the loop once the popup is up.
void CALLBACK EndMenuNow(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    ::EndMenu();
}
void CloseTheNextMenu() { ::SetTimer(nullptr, 0, 1, EndMenuNow); }

class SoakFrame : public CMDIFrameWnd {
public:
    CToolBarXP m_wndToolBar;
    CStatusBarXP m_wndStatusBar;

protected:
    int OnCreate(CREATESTRUCTW* create) override
    {
        if (CMDIFrameWnd::OnCreate(create) == -1)
            return -1;
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER) ||
            !m_wndToolBar.LoadToolBar(IDR_SOAK) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(kIndicators, 3))
            return -1;
        m_wndToolBar.SetButtonStyle(m_wndToolBar.CommandToIndex(ID_SOAK_COLOUR), TBBS_DROPDOWN);
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        return 0;
    }
    void OnContextMenu(CWnd*, CPoint at) override
    {
        CloseTheNextMenu();
        ::TrackPopupMenu(GetMenu()->GetSubMenu(1)->GetSafeHmenu(), TPM_RETURNCMD, at.x, at.y, 0, m_hWnd, nullptr);
    }
    // As a host of the XP menus does: their owner-drawn items go to the menu engine.
    void OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure) override
    {
        if (measure->CtlType == ODT_MENU)
            CMenuXP::OnMeasureItem(measure);
        else
            CMDIFrameWnd::OnMeasureItem(idCtl, measure);
    }
    void OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw) override
    {
        if (!CMenuXP::OnDrawItem(draw, m_hWnd))
            CMDIFrameWnd::OnDrawItem(idCtl, draw);
    }
};

class Soak {
public:
    Soak()
    {
        CMenuXP::InitializeHook();
        m_frame = new SoakFrame;
        if (!m_frame->LoadFrame(IDR_SOAK, WS_OVERLAPPEDWINDOW)) {
            m_frame = nullptr; // deleted itself
            return;
        }
        CMenuXP::SetXPLookNFeel(m_frame, true);
        m_frame->SetWindowPos(nullptr, gui_test::HostWindow::kLeft, gui_test::HostWindow::kTop, 640, 480,
                              SWP_NOZORDER);
        m_frame->ShowWindow(SW_SHOW);
        m_frame->SetForegroundWindow();
        m_frame->UpdateWindow();
        m_thread.m_pMainWnd = m_frame;
        Idle();
    }
    ~Soak()
    {
        if (m_frame)
            m_frame->DestroyWindow();
        m_thread.m_pMainWnd = nullptr;
        Idle();
        CMenuXP::UninitializeHook();
    }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    bool Ready() const { return m_frame != nullptr; }
    HWND Frame() const { return m_frame->GetSafeHwnd(); }

    void Cycle()
    {
        // The menu bar, from the keyboard: the File popup opens and closes.
        CloseTheNextMenu();
        m_frame->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, 'f');
        Idle();
        // A context menu, through the window procedure's decoding.
        m_frame->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_frame->m_hWndMDIClient),
                             MAKELPARAM(gui_test::HostWindow::kLeft + 200, gui_test::HostWindow::kTop + 200));
        Idle();
        // The toolbar's drop-down.
        CloseTheNextMenu();
        m_frame->m_wndToolBar.TrackPopupMenu(ID_SOAK_COLOUR, ::GetSubMenu(::GetMenu(m_frame->GetSafeHwnd()), 0));
        Idle();
        RunDialog();
        RunMdiChild();
        RunProgress();
    }

private:
    void RunDialog()
    {
        CDialog dialog;
        CButtonXP button;
        CComboBoxXP combo;
        ASSERT_TRUE(dialog.Create(IDD_SOAK, m_frame));
        ASSERT_TRUE(button.SubclassDlgItem(IDC_SOAK_BUTTON, &dialog));
        ASSERT_TRUE(combo.SubclassDlgItem(IDC_SOAK_COMBO, &dialog));
        combo.AddString(L"Satin");
        dialog.ShowWindow(SW_SHOW);
        for (int id : {IDC_SOAK_BUTTON, IDC_SOAK_COMBO, IDC_SOAK_EDIT, IDC_SOAK_BUTTON}) {
            ::SetFocus(::GetDlgItem(dialog.GetSafeHwnd(), id));
            Idle();
        }
        dialog.DestroyWindow();
        Idle();
    }
    void RunMdiChild()
    {
        auto* child = new CMDIChildWnd; // deletes itself with its window
        ASSERT_TRUE(child->Create(nullptr, L"design", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CFrameWnd::rectDefault, m_frame));
        Idle();
        child->MDIDestroy();
        Idle();
    }
    void RunProgress()
    {
        CProgressMsgWnd progress;
        ASSERT_TRUE(progress.Create(m_frame, L"Saving the design\nPlease wait"));
        progress.SetProgressPos(0.5);
        Idle();
        progress.DestroyWindow();
        Idle();
    }
    // What the message loop does once the queue is empty.
    void Idle()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
            if (!AfxPumpMessage())
                break;
        m_thread.OnIdle(0);
    }

    SoakFrame* m_frame = nullptr;
    CWinThread m_thread;
};

TEST(Soak, OrdinaryUseHoldsNoMoreFromOneCycleToTheNext)
{
    Soak soak;
    ASSERT_TRUE(soak.Ready());
    for (int cycle = 0; cycle < kWarmUpCycles; ++cycle)
        soak.Cycle();
    gui_test::SaveSnapshot(snapshot::Image::OfWindow(soak.Frame()), "after the warm-up");
    const DWORD start = ::GetTickCount();
    const ProcessCounts before = CountProcess();
    for (int cycle = 0; cycle < kMeasuredCycles; ++cycle) {
        soak.Cycle();
        if (HasFatalFailure())
            return;
    }
    const ProcessCounts after = CountProcess();
    const DWORD elapsed = ::GetTickCount() - start;
    std::printf("after %d warm-up cycles: %s\n", kWarmUpCycles, soak_test::Describe(before).c_str());
    std::printf("after %d more cycles (%lu ms): %s\n", kMeasuredCycles, elapsed,
                soak_test::Describe(after).c_str());
    std::printf("per cycle: %+.2f heap bytes, %+.3f heap blocks, %+.2f private bytes\n",
                double(after.heapBytes - before.heapBytes) / kMeasuredCycles,
                double(after.heapBlocks - before.heapBlocks) / kMeasuredCycles,
                double(after.privateBytes - before.privateBytes) / kMeasuredCycles);

    EXPECT_EQ(0u, AfxGetTemporaryObjectCount()) << "idle time leaves no temporary object";
    EXPECT_EQ(before.gdiObjects, after.gdiObjects);
    EXPECT_EQ(before.userObjects, after.userObjects);
    EXPECT_EQ(before.kernelHandles, after.kernelHandles);
    EXPECT_LE(after.heapBlocks, before.heapBlocks);
    EXPECT_LE(after.heapBytes, before.heapBytes);
    EXPECT_LE(after.privateBytes, before.privateBytes);
}

} // namespace
