// bars_fixture.h -- the frame the bar tests drive: a menu, two toolbars docked at the top, a
// status bar and a pane, with command handlers that note what reached them.
#pragma once

#include "bars_resources.h"
#include "gui_test.h"

#include <framework/framework.h>

#include <vector>

namespace bars_test {

// The first identifier left to an application's own bars.
constexpr UINT kSecondBarId = AFX_IDW_CONTROLBAR_FIRST + 32;

// A toolbar that notes the LM_ flags of every layout it is asked for.
class RecordingToolBar : public CToolBar {
public:
    CSize CalcDynamicLayout(int length, DWORD mode) override
    {
        modes.push_back(mode);
        return CToolBar::CalcDynamicLayout(length, mode);
    }

    std::vector<DWORD> modes;
};

class TestFrame : public CFrameWnd {
public:
    // A new frame from the IDR_TESTFRAME resources at a fixed place, shown and painted.
    static TestFrame* Open(int width = 600, int height = 400);

    RecordingToolBar m_wndToolBar;
    RecordingToolBar m_wndSecondBar;
    CStatusBar m_wndStatusBar;
    CWnd m_wndPane;

    std::vector<UINT> commands; // what the command handlers saw, in order
    BOOL disableSave = FALSE;   // the update handler of ID_TEST_SAVE disables it
    BOOL checkOpen = FALSE;     // the update handler of ID_TEST_OPEN checks it
    bool* deleted = nullptr;    // set when the object is deleted

    ~TestFrame() override;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    int OnCreate(CREATESTRUCTW* create) override;

    void OnOpen() { commands.push_back(ID_TEST_OPEN); }
    void OnSave() { commands.push_back(ID_TEST_SAVE); }
    void OnCut() { commands.push_back(ID_TEST_CUT); }
    void OnPaste() { commands.push_back(ID_TEST_PASTE); }
    void OnUpdateSave(CCmdUI* cmdUI) { cmdUI->Enable(!disableSave); }
    void OnUpdateOpen(CCmdUI* cmdUI) { cmdUI->SetCheck(checkOpen); }
};

// Destroys the frame (which deletes itself) unless a test did already.
class OpenFrame {
public:
    explicit OpenFrame(int width = 600, int height = 400) : m_frame(TestFrame::Open(width, height)) {}
    ~OpenFrame();
    OpenFrame(const OpenFrame&) = delete;
    OpenFrame& operator=(const OpenFrame&) = delete;

    TestFrame* operator->() const { return m_frame; }
    TestFrame* get() const { return m_frame; }
    void Forget() { m_frame = nullptr; }

private:
    TestFrame* m_frame;
};

// Moves the mouse away from where test frames appear: a button under a mouse left there by an
// earlier test would turn hot and put its fly-by prompt in the status bar.
void MoveMouseAway();
// Puts a frame at the test place with the given size, shows and paints it.
void ShowAtTestPlace(CFrameWnd* frame, int width, int height);
// A window's rectangle in its parent's client coordinates.
CRect RectInParent(const CWnd& wnd);
// Saves a picture of the window with everything in it repainted first.
void Snapshot(CWnd* window, const char* state);
// Handles the waiting messages, captures the window as they painted it, repaints all of it and
// answers how many pixels differ: what a change left unpainted. `state` names the snapshot.
int StalePixels(CWnd* window, const char* state);
// Runs the frame's idle updates the way the message loop does.
void RunIdle(CFrameWnd* frame);
// Handles the waiting messages through the framework's pump (accelerators included).
void PumpFramework();

} // namespace bars_test
