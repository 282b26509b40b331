// mdi.h -- multiple-document frames: a frame whose client area holds child frames.
// Classes in this file: CMDIFrameWnd, CMDIChildWnd.
//
// The MDI frame's pane is the system's MDI client window (AFX_IDW_PANE_FIRST), which its bars are
// laid out around; the frame's default processing is DefFrameProc, a child's is DefMDIChildProc.
// The client lists its children at the end of the frame's Window menu, and while a child is
// maximised it shows the child's system menu (with the child's icon) and its caption buttons in
// the frame's menu bar.
//
// Commands and updates reach the active child's table first, then the frame's, then the
// application's; a command arriving at a child window itself goes the same way from the child.
// Both frames live on the heap and delete themselves when their windows are gone.
#pragma once

#include "framework/frame.h"

class CMDIChildWnd;

class FW_API CMDIFrameWnd : public CFrameWnd {
public:
    // Makes the MDI client as the frame's pane; its children are listed in windowMenu, if given.
    // OnCreate calls it with the frame's Window menu (GetWindowMenuPopup).
    virtual BOOL CreateClient(CREATESTRUCTW* create, CMenu* windowMenu);
    // The popup of a menu bar that lists the children: the one holding a Window command
    // (ID_WINDOW_ARRANGE ... ID_WINDOW_TILE_VERT), else the one before the last (Help's place).
    virtual HMENU GetWindowMenuPopup(HMENU menuBar);

    // The active child, and whether it is maximised; null when there is none or it is no
    // CMDIChildWnd.
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);
    void MDIMaximize(CWnd* child);
    void MDIRestore(CWnd* child);
    void MDINext();
    void MDIPrev();
    void MDICascade(int how = 0); // MDITILE_SKIPDISABLED and MDITILE_ZORDER
    void MDITile(int how = MDITILE_HORIZONTAL);
    void MDIIconArrange();
    // Puts a new menu bar (and the popup to list the children in) on the frame; null keeps the
    // current one. Answers the bar shown before, as a temporary object.
    CMenu* MDISetMenu(CMenu* frameMenu, CMenu* windowMenu);

    // Through the client, which moves the list of children to the new bar's Window menu.
    void ReplaceMenuBar(HMENU menuBar) override;
    CFrameWnd* GetActiveFrame() override; // the active child, else this frame
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // The frame's accelerators, then the MDI keys (Ctrl+F4, Ctrl+F6 ...).
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND m_hWndMDIClient = nullptr;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    int OnCreate(CREATESTRUCTW* create) override;
    // ID_WINDOW_ARRANGE, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT; enabled
    // while there is a child.
    BOOL OnMDIWindowCmd(UINT id);
    void OnUpdateMDIWindowCmd(CCmdUI* cmdUI);

private:
    friend class CMDIChildWnd;
    CMDIChildWnd* m_pRoutingChild = nullptr; // the child this frame is asking first, while it asks
};

class FW_API CMDIChildWnd : public CFrameWnd {
public:
    // A null class name is the framework's child class; a null parent is the main window. The
    // client creates the child (WM_MDICREATE): WS_VISIBLE activates it, WS_MAXIMIZE maximises it.
    virtual BOOL Create(const wchar_t* className, const wchar_t* windowName,
                        DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
                        CMDIFrameWnd* parent = nullptr);
    // The title, icon and accelerators from the resources sharing one identifier.
    BOOL LoadFrame(UINT resourceId, DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                   CWnd* parent = nullptr) override;

    // Destroyed through the client (WM_MDIDESTROY), which then updates its list and menu bar.
    BOOL DestroyWindow() override;
    void MDIDestroy();
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    CMDIFrameWnd* GetMDIFrame() const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // A child's accelerators are translated for its MDI frame, which has the menu.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

};
