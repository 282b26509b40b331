// xp_frame.h -- the frame the XP controls' tests drive: a CToolBarXP docked at the top with a
// CComboBoxXP in it, a CStatusBarXP and a pane, and handlers that note what reached them.
#pragma once

#include "controls_resources.h"
#include "gui_test.h"

#include <framework/framework.h>
#include <loomkit/controls.h>

#include <functional>
#include <vector>

namespace controls_test {

// Notes the commands sent to the bar itself (not its controls' notifications).
class RecordingToolBarXP : public CToolBarXP {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam == 0)
            commands.push_back(LOWORD(wParam));
        return CToolBarXP::OnCommand(wParam, lParam);
    }

    std::vector<UINT> commands;
    using CToolBarXP::m_nLayoutMode;
};

class XPFrame : public CFrameWnd {
public:
    enum Placement { Docked, NotDocked };
    // A new frame at a fixed place, shown and painted; the bar's buttons are: New, Open, Save,
    // separator, Cut, Copy, separator, Bold (checked), Print (disabled), Colour (a drop-down),
    // and the combo box's placeholder.
    // `barStyle` is added to the bar's (CBRS_TOOLTIPS, for instance).
    static XPFrame* Open(Placement placement = Docked, DWORD barStyle = 0);

    RecordingToolBarXP m_wndToolBar;
    CComboBoxXP m_wndCombo;
    CStatusBarXP m_wndStatusBar;
    CWnd m_wndPane;

    std::vector<UINT> commands;            // what the handlers saw, in order
    std::function<void()> onColourDropDown; // run by the Colour button's drop-down command
    std::function<void()> onMenuIdle;       // run by WM_ENTERIDLE while a menu is up

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    int OnCreate(CREATESTRUCTW* create) override;
    void OnEnterIdle(UINT why, CWnd* who) override;
    // As a host of the XP menus does: their owner-drawn items go to the menu engine.
    void OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure) override;
    void OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw) override;

    void OnNew() { commands.push_back(ID_XP_NEW); }
    void OnColour() { commands.push_back(ID_XP_COLOUR); }
    void OnColourDropDown();

    Placement m_placement = Docked;
    DWORD m_barStyle = 0;
};

// Destroys the frame (which deletes itself) at the end of the scope.
class OpenXPFrame {
public:
    explicit OpenXPFrame(XPFrame::Placement placement = XPFrame::Docked, DWORD barStyle = 0)
        : m_frame(XPFrame::Open(placement, barStyle))
    {
    }
    ~OpenXPFrame();
    OpenXPFrame(const OpenXPFrame&) = delete;
    OpenXPFrame& operator=(const OpenXPFrame&) = delete;

    XPFrame* operator->() const { return m_frame; }
    XPFrame* get() const { return m_frame; }

private:
    XPFrame* m_frame;
};

// A window's rectangle in its parent's client coordinates.
CRect RectInParent(HWND hwnd);

} // namespace controls_test
