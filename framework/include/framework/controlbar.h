// controlbar.h -- the base of the bars a frame lays out around its client area.
// Classes in this file: CControlBar, AFX_SIZEPARENTPARAMS.
//
// A control bar is a child window of its frame, or of one of the frame's dock bars once it is
// docked, and sits in the frame's m_listControlBars from its creation to its destruction. Its
// non-client area holds its borders and, while docked, its gripper; the frame's layout asks it
// for its size through CalcDynamicLayout with the LM_ flags below. A bar made dockable
// (EnableDocking) has a docking context that drags it by its gripper to another edge or off the
// frame into a floating window of its own.
#pragma once

#include "framework/wnd.h"

class CDC;
class CDockBar;
class CDockContext;

// Bar styles (m_dwStyle), kept apart from the window's own styles.
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_GRIPPER 0x00400000L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0x0040FFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// What a layout asks of CalcDynamicLayout.
#define LM_STRETCH 0x01  // as long as the side it sits on
#define LM_HORZ 0x02     // horizontal
#define LM_MRUWIDTH 0x04 // floating, at its most recent width
#define LM_HORZDOCK 0x08 // docked at the top or bottom
#define LM_VERTDOCK 0x10 // docked at the left or right
#define LM_LENGTHY 0x20  // the length given is a height, not a width
#define LM_COMMIT 0x40   // the bar is shown with this layout: keep it

// The framework's own messages to its windows (besides WM_IDLEUPDATECMDUI, wnd.h).
#define WM_SIZEPARENT 0x0361       // lParam: the AFX_SIZEPARENTPARAMS of the layout under way
#define WM_SETMESSAGESTRING 0x0362 // wParam: a string identifier, or lParam: the text itself

// The state of one RepositionBars pass, handed from bar to bar.
struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP;      // null while only measuring
    RECT rect;      // what is still free of the parent's client area
    SIZE sizeTotal; // the bars' total size so far
    BOOL bStretch;  // bars stretch along their side
};

class FW_API CControlBar : public CWnd {
public:
    CControlBar() noexcept = default;
    ~CControlBar() override;

    // Space between the window's edge and its content, for the bar lying horizontally; a
    // vertical bar turns them with it (the top border becomes the left one).
    void SetBorders(int left = 0, int top = 0, int right = 0, int bottom = 0);
    void SetBorders(const RECT* borders);
    CRect GetBorders() const;

    DWORD GetBarStyle() const noexcept { return m_dwStyle; }
    void SetBarStyle(DWORD style);
    // Lets the bar be dragged to the CBRS_ALIGN_ sides given (0: not at all), making its docking
    // context; the frame must allow the same sides (CFrameWnd::EnableDocking).
    void EnableDocking(DWORD dockStyle);
    BOOL IsFloating() const noexcept;
    BOOL IsVisible() const;
    // The frame the bar belongs to, also while it floats in a window of its own.
    CFrameWnd* GetDockingFrame() const;

    // The bar's size with its borders: fixed bars answer the same whatever they are asked.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horz);
    // The size for a layout described by LM_ flags; length is the width (or, with LM_LENGTHY,
    // the height) a floating bar is being resized to, -1 for none.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    // Takes the borders (and the gripper of a docked bar) off a window rectangle.
    virtual void CalcInsideRect(CRect& rect, BOOL horz) const;
    // The LM_ flags of the bar's layout where it sits now (docked at a side, or floating).
    DWORD LayoutMode() const noexcept;
    // Runs the update handlers of the bar's items, the target frame routing them.
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

    // What the bar's buttons and controls send it and it does not handle goes to its frame.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    BOOL m_bAutoDelete = FALSE;             // delete the object when its window is gone
    DWORD m_dwStyle = 0;                    // CBRS_ styles
    DWORD m_dwDockStyle = 0;                // CBRS_ALIGN_ sides it may dock to
    CFrameWnd* m_pDockSite = nullptr;       // the frame whose m_listControlBars holds it
    CDockBar* m_pDockBar = nullptr;         // the dock bar holding it, if any
    CDockContext* m_pDockContext = nullptr; // made by EnableDocking, owned by the bar
    int m_cxLeftBorder = 6;
    int m_cxRightBorder = 6;
    int m_cyTopBorder = 2;
    int m_cyBottomBorder = 2;
    int m_nMRUWidth = 32767;                // width when last floating
    // The buttons changed since the last layout: the next paint or layout lays them out first.
    BOOL m_bDelayedButtonLayout = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTW* create) override;
    void PostNcDestroy() override;
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) override;
    void OnNcPaint() override;
    LRESULT OnNcHitTest(CPoint screenPoint) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam) override;

    // Answers WM_SIZEPARENT: takes the bar's band off the free rectangle and moves the bar there.
    virtual void OnSizeParent(AFX_SIZEPARENTPARAMS* layout);
    // Where a press starts a drag: anywhere by default; a toolbar excludes its buttons.
    virtual BOOL IsDragPoint(CPoint clientPoint) const;
    // The non-client area: the face colour, border lines and the gripper.
    void DrawNonClient(CDC* dc, const CRect& windowRect);

    // Joins or leaves the frame's list, as the window is made or destroyed.
    void JoinDockSite();
    void LeaveDockSite();
};

// Moves one bar to its place in a layout (deferred), unless it is there already.
FW_API void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND hwnd, const RECT* rect);
