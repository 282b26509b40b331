// wnd.h -- CWnd, the framework's window object.
// Classes in this file: CWnd.
//
// A CWnd wraps an HWND. FromHandle answers the object attached to a window, or a temporary
// object for a window no CWnd owns, which only holds the handle. A temporary object is valid
// until the current message returns: the ones made while a framework window procedure runs are
// deleted when the outermost one on the thread returns, the ones made outside any message at the
// thread's next idle time (CWinThread::OnIdle(0)). Keep the HWND, never the pointer. The maps
// from handles to objects, permanent and temporary, are the thread's own.
//
// A window made by Create/CreateEx, or taken over by SubclassWindow, sends its messages to the
// virtual WindowProc, which unpacks their parameters once and calls the virtual On... handler;
// a handler that is not overridden passes the message on with Default(), and the message then
// answers what the default answered. The object stays attached until WM_NCDESTROY, after which
// PostNcDestroy runs (a window object made with new deletes itself there); destroying the
// object destroys a window it still holds.
//
// Notifications a child sends its parent (WM_COMMAND from a control, WM_NOTIFY, WM_DRAWITEM,
// WM_MEASUREITEM, WM_COMPAREITEM, WM_DELETEITEM, WM_CTLCOLOR*) are first offered to the
// child's own object through OnChildNotify; only what it leaves reaches the parent's handler.
// Commands then go through OnCmdMsg and the handler tables (cmdtarget.h).
#pragma once

#include "framework/cmdtarget.h"
#include "framework/cstring.h"
#include "framework/geometry.h"

class CDC;
class CMenu;
class CFrameWnd;

// The framework's own messages.
#define WM_IDLEUPDATECMDUI 0x0363 // wParam: disable items without a handler; sent while idle
#define WM_KICKIDLE 0x036A        // sent to a modal dialog while its loop is idle

class FW_API CWnd : public CCmdTarget {
public:
    CWnd() noexcept = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    static CWnd* FromHandle(HWND hwnd); // a temporary object for a window without one (see above)
    static CWnd* FromHandlePermanent(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();

    HWND GetSafeHwnd() const noexcept { return m_hWnd; }
    operator HWND() const noexcept { return GetSafeHwnd(); }

    // Creation; the rectangle is in the parent's client coordinates for a child window. A null
    // class name is the framework's plain window class. PreCreateWindow may change the
    // arguments first; PreSubclassWindow runs once the window exists, before its first message.
    BOOL Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect, CWnd* parent,
                UINT id);
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    // idOrMenu is a child's identifier, or a top-level window's menu.
    BOOL CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU idOrMenu, void* param = nullptr);
    virtual BOOL DestroyWindow();
    // Routes an existing window's messages through this object (and back on UnsubclassWindow).
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Null, and the object stays attached, while another procedure subclassed the window after
    // this object did (taking ours out would take that one with it).
    HWND UnsubclassWindow();

    // Window relations.
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* newParent);
    // The window a child's notifications and commands are for: the owner given to SetOwner,
    // else the parent (a bar docked in a dock bar reports to its frame this way).
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    CWnd* GetTopLevelParent() const; // the top-level window this one is part of (itself if top-level)
    CWnd* GetWindow(UINT command) const;
    CWnd* GetTopWindow() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetDescendantWindow(int id, BOOL onlyPermanent = FALSE) const; // depth first
    BOOL IsChild(const CWnd* wnd) const;
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    // The nearest frame window among the parents (a popup's parent is its owner), or null; and
    // the outermost frame of that chain (this window itself when it is a frame outside any).
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;
    // Lays out the child control bars with identifiers from first to last around the client
    // area (each answers WM_SIZEPARENT, in z-order) and gives what is left to the child
    // leftOver. reposQuery only measures: rectParam receives what is left (stretch) or the
    // bars' total size. reposExtra keeps rectParam's sides free as extra borders.
    enum RepositionFlags { reposDefault = 0, reposQuery = 1, reposExtra = 2 };
    void RepositionBars(UINT first, UINT last, UINT leftOver, UINT flags = reposDefault, RECT* rectParam = nullptr,
                        const RECT* rectClient = nullptr, BOOL stretch = TRUE);
    // Sends to every child (and, deep, their children); onlyPermanent skips windows without
    // an object and calls the objects' WindowProc directly.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                  BOOL onlyPermanent = FALSE);

    // Text, styles and class.
    void SetWindowText(const wchar_t* text);
    int GetWindowTextLength() const;
    void GetWindowText(CString& text) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    // Remove, then add; with SWP_ flags the frame is recalculated through SetWindowPos. TRUE
    // when the style changed.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    static BOOL ModifyStyle(HWND hwnd, DWORD remove, DWORD add, UINT flags);
    static BOOL ModifyStyleEx(HWND hwnd, DWORD remove, DWORD add, UINT flags);
    CString GetClassName() const;
    void SetFont(HFONT font, BOOL redraw = TRUE);
    HFONT GetFont() const; // borrowed: the window's font belongs to whoever set it
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;

    // Geometry.
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void MapWindowPoints(CWnd* to, POINT* points, UINT count) const;
    void MapWindowPoints(CWnd* to, RECT* rect) const;
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    // Centres over `alternate`, else over the owner or parent, else over the work area.
    void CenterWindow(CWnd* alternate = nullptr);
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;

    // Focus, activation and capture.
    static CWnd* GetFocus();
    CWnd* SetFocus(); // the window that had the focus
    static CWnd* GetActiveWindow();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* GetCapture();
    CWnd* SetCapture();

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE);
    void ValidateRect(const RECT* rect);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* update = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Menus; the bar belongs to the window, the answers are temporary objects.
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar();
    CMenu* GetSystemMenu(BOOL revert) const;

    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC timerProc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // Dialog items.
    void SetDlgItemText(int id, const wchar_t* text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A message's turn before it is dispatched (CWinThread::PreTranslateMessage): TRUE takes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Offers the message to the permanent objects of its window and each parent up to `stop`
    // or to the top-level window. TRUE when one took it.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* pMsg);

    // Message processing: WindowProc decodes, the On... handlers act, Default passes the
    // message being handled to DefWindowProc, which is the subclassed window's own procedure
    // or the system default.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Passes the message being handled on to DefWindowProc; 0 unless this object's window is
    // the one handling the innermost message.
    LRESULT Default();

    // WM_COMMAND: a control's notification goes to the control's object first, then, as a
    // menu command or accelerator does, through OnCmdMsg. A command whose update handler
    // disables it is not run. TRUE when it was handled.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY, likewise: the sending control's object first, then OnCmdMsg; the answer is
    // left in *pResult.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A notification this window sent its parent, offered back to it first. This form runs the
    // reflected entries of the object's table (fw::OnControlReflect, fw::OnNotifyReflect) and
    // CtlColor; controls add DrawItem and the other owner-draw messages. TRUE keeps the message
    // from the parent, with the answer in *pResult when there is one.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    HWND m_hWnd = nullptr;
    HWND m_hWndOwner = nullptr; // set by SetOwner

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    // The window is attached and its procedure about to be replaced; the place to adjust
    // styles of a window the object did not create.
    virtual void PreSubclassWindow();
    // Called once the window is gone and this object detached from it.
    virtual void PostNcDestroy();
    // After a creation call for `wnd` failed: its PostNcDestroy, unless the window's WM_NCDESTROY
    // already ran it (and may have deleted the object). `attached` is the window the object was
    // attached to during the call, if any.
    static void AfterFailedCreate(CWnd* wnd, HWND attached);
    // A reflected WM_CTLCOLOR*: the brush to paint this control with, or null to leave it to
    // the parent.
    virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor);

    // Creation and destruction.
    virtual BOOL OnNcCreate(CREATESTRUCTW* create);
    virtual int OnCreate(CREATESTRUCTW* create);
    virtual void OnDestroy();
    virtual void OnClose();

    // Painting and the non-client area.
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnNcPaint();
    virtual void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    virtual LRESULT OnNcHitTest(CPoint point); // screen coordinates
    virtual BOOL OnNcActivate(BOOL active);
    virtual void OnSysColorChange();
    virtual void OnSettingChange(UINT flags, const wchar_t* section);

    // Size, position and state.
    virtual void OnSize(UINT type, int width, int height);
    virtual void OnMove(int x, int y);
    virtual void OnWindowPosChanging(WINDOWPOS* pos);
    virtual void OnWindowPosChanged(WINDOWPOS* pos);
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnEnable(BOOL enable);
    virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    virtual void OnActivateApp(BOOL active, DWORD threadId);
    virtual int OnMouseActivate(CWnd* desktop, UINT hitTest, UINT message);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnCancelMode();
    virtual void OnCaptureChanged(CWnd* wnd);
    virtual void OnTimer(UINT_PTR id);
    virtual LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    // Keyboard.
    virtual UINT OnGetDlgCode();
    virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnChar(UINT key, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT key, UINT repeat, UINT flags);
    virtual void OnSysKeyUp(UINT key, UINT repeat, UINT flags);
    virtual void OnSysChar(UINT key, UINT repeat, UINT flags);
    virtual void OnSysCommand(UINT id, LPARAM lParam);

    // Mouse; points in client coordinates, except the non-client forms (screen).
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point); // screen coordinates
    virtual void OnMouseHover(UINT flags, CPoint point);
    virtual void OnMouseLeave();
    virtual void OnNcMouseMove(UINT hitTest, CPoint point);
    virtual void OnNcLButtonDown(UINT hitTest, CPoint point);
    virtual void OnNcLButtonUp(UINT hitTest, CPoint point);
    virtual void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    virtual void OnNcRButtonDown(UINT hitTest, CPoint point);
    virtual void OnNcRButtonUp(UINT hitTest, CPoint point);
    virtual void OnContextMenu(CWnd* wnd, CPoint point); // screen; (-1,-1) from the keyboard

    // Menus.
    virtual void OnInitMenu(CMenu* menu);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnMenuSelect(UINT itemId, UINT flags, HMENU menu);
    virtual LRESULT OnMenuChar(UINT ch, UINT flags, CMenu* menu);
    virtual void OnEnterMenuLoop(BOOL trackPopupMenu);
    virtual void OnExitMenuLoop(BOOL trackPopupMenu);
    virtual void OnEnterIdle(UINT why, CWnd* who);
    // WM_MDIACTIVATE at an MDI child: activate tells whether this child is the one becoming active.
    virtual void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);

    // What a child leaves to its parent (after OnChildNotify); menu items always come here.
    virtual void OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw);
    virtual void OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure);
    virtual int OnCompareItem(int idCtl, COMPAREITEMSTRUCT* compare);
    virtual void OnDeleteItem(int idCtl, DELETEITEMSTRUCT* item);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor); // ctlColor: CTLCOLOR_BTN ...

    virtual void OnSetFont(HFONT font, BOOL redraw);

    WNDPROC m_pfnSuper = nullptr; // the procedure replaced when the window was subclassed

private:
    void OnNcDestroy();
    // Offers a child's notification to the child's object; TRUE when it kept the message.
    static BOOL ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    LRESULT DispatchOwnerDraw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DispatchCtlColor(UINT message, WPARAM wParam, LPARAM lParam);
};

// Calls a window object's WindowProc as its window procedure would, for a message sent to it
// by the framework itself.
FW_API LRESULT AfxCallWndProc(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The temporary objects (CWnd, CMenu, CImageList::FromHandle) this thread holds now: for checks
// that routine traffic leaves none behind.
FW_API size_t AfxGetTemporaryObjectCount();
