// frame.h -- frame windows: a window with a menu, accelerators and bars around a client pane.
// Classes in this file: CFrameWnd.
//
// A frame lays its control bars out around its client area (RecalcLayout) and gives the rest
// to its pane, the child AFX_IDW_PANE_FIRST. It routes commands to itself and then to the
// application, translates its accelerators before a message is dispatched, runs the update
// handlers of a popup menu as it opens, and shows the prompt of the menu item under the cursor
// in its status bar. Frames live on the heap: a frame deletes itself once its window is gone.
#pragma once

#include "framework/barstate.h"
#include "framework/collections.h"
#include "framework/controlbar.h"

class CDockBar;

class FW_API CFrameWnd : public CWnd {
public:
    CFrameWnd() noexcept = default;
    ~CFrameWnd() override;

    static const CRect rectDefault; // the system's choice of place and size

    // A null class name is the framework's frame class; menuName names a menu resource.
    BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CWnd* parent = nullptr, const wchar_t* menuName = nullptr,
                DWORD exStyle = 0);
    // Creates the frame from the resources sharing one identifier: the menu, the accelerator
    // table, the icon and the title (the string resource up to its first line break).
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW, CWnd* parent = nullptr);

    // Places the bars and the pane; notify is kept for frames that tell others of the change.
    virtual void RecalcLayout(BOOL notify = TRUE);
    // The same, at the next idle time.
    void DelayRecalcLayout(BOOL notify = TRUE);
    // The frame whose commands are routed first: this one (an MDI frame answers its child).
    virtual CFrameWnd* GetActiveFrame();

    // The bars: joined and left by the bars themselves as their windows come and go.
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);
    CControlBar* GetControlBar(UINT id) const;
    // Shows or hides a bar (a floating one with its small frame); delay leaves the new layout
    // to the next idle time.
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);

    // Docking (framedock.cpp). EnableDocking makes a dock bar for each CBRS_ALIGN_ side given
    // that has none yet; FALSE when one of them could not be made.
    BOOL EnableDocking(DWORD dockStyle);
    // dockBarId 0 picks the first dock bar the bar may dock to (top, bottom, left, right);
    // rect is where it is dropped, in screen coordinates.
    void DockControlBar(CControlBar* bar, UINT dockBarId = 0, const RECT* rect = nullptr);
    void DockControlBar(CControlBar* bar, CDockBar* dockBar, const RECT* rect = nullptr);
    // Floats the bar in a small frame whose window's top left corner is at point (screen);
    // style gives the bar's orientation there (CBRS_ALIGN_TOP: horizontal).
    void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
    // The frame whose docking the bars inside this frame belong to: this frame; a floating
    // bar's small frame answers the frame that owns it (CControlBar::GetDockingFrame).
    virtual CFrameWnd* GetDockingSite();
    // The dock bar of a side in dockStyle that a bar dragged to rect (screen) would dock in.
    CDockBar* CanDock(const CRect& rect, DWORD dockStyle) const;

    // The places of the frame's bars (framebarstate.cpp): one record per bar with an
    // identifier, dock bars aside, in the order of m_listControlBars.
    void GetBarState(CBarStateArray& states) const;
    // Puts the bars back where the records say: docked in their rows in order, floating at
    // their places, shown or hidden. Records of bars the frame does not have are skipped, and
    // so are docking places the frame does not allow.
    void SetBarState(const CBarStateArray& states);

    // The resource language changed (AfxSetResourceLanguage): a frame made by LoadFrame takes
    // its title and menu bar from its resources again, its bars re-read their texts and the
    // prompt shown is shown again. A host that prepared the menu bar (XP menus) prepares the
    // new one in its override, after this.
    virtual void OnResourceLanguageChanged();
    // Puts a new menu bar on the frame and destroys the old one.
    virtual void ReplaceMenuBar(HMENU menuBar);

    // The message pane of the status bar (framemessages.cpp).
    void SetMessageText(const wchar_t* text);
    void SetMessageText(UINT id);
    virtual CWnd* GetMessageBar();
    // The prompt of a command: its string resource up to the first line break.
    virtual void GetMessageString(UINT id, CString& message) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    CPtrList m_listControlBars; // the CControlBar* of the frame, dock bars included
    HACCEL m_hAccelTable = nullptr;
    UINT m_nIDHelp = 0;          // the resource identifier LoadFrame was given
    CRect m_rectBorder;          // extra space kept free around the pane
    BOOL m_bAutoMenuEnable = TRUE; // menu items without a handler are disabled
    UINT m_nIDTracking = 0;      // the prompt to show: the item under the cursor
    UINT m_nIDLastMessage = 0;   // the prompt shown
    enum IdleFlags { idleMenu = 1, idleTitle = 2, idleNotify = 4, idleLayout = 8 };
    UINT m_nIdleFlags = 0;       // what is left for the next idle time

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTW* create) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnSize(UINT type, int width, int height) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnMenuSelect(UINT itemId, UINT flags, HMENU menu) override;
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;

    // WM_SETMESSAGESTRING: shows a prompt by identifier (wParam) or text (lParam); answers the
    // identifier shown before.
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM lParam);
    // The tip of a toolbar button: its string resource after the line break.
    BOOL OnToolTipText(UINT id, NMHDR* notify, LRESULT* pResult);
    // ID_VIEW_TOOLBAR / ID_VIEW_STATUS_BAR: show or hide the bar with that identifier.
    BOOL OnBarCheck(UINT id);
    void OnUpdateControlBarMenu(CCmdUI* cmdUI);
    // The CAP, NUM and SCRL panes: shown while their key is toggled on.
    void OnUpdateKeyIndicator(CCmdUI* cmdUI);

    BOOL m_bInRecalcLayout = FALSE;

    // LoadFrame's parts that MDI children share: the title (the string resource up to its first
    // line break), and the accelerator table and icons loaded once the window exists.
    static CString LoadFrameTitle(UINT resourceId);
    void LoadAcceleratorsAndIcons(UINT resourceId);

private:
    void ShowMessage(const wchar_t* text);

    CString m_strToolTip; // the text of the tip being shown
};
