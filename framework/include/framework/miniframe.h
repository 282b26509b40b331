// miniframe.h -- the small tool window a floating control bar lives in.
// Classes in this file: CMiniDockFrameWnd.
//
// FloatControlBar makes one, owned by the bar's frame, and docks the bar in its floating dock
// bar; it sizes itself around the bar and takes the bar's window text as its caption. Dragging
// the caption drags the bar (to another place or back into a dock bar); a double click on the
// caption docks it back where it was; closing it hides the bar. The frame of a bar with
// CBRS_SIZE_DYNAMIC has a sizing border: dragging it lays the bar's buttons out in new rows.
// It deletes itself when its window is gone, and closes itself once its bar has left.
#pragma once

#include "framework/dockbar.h"
#include "framework/frame.h"

class FW_API CMiniDockFrameWnd : public CFrameWnd {
public:
    CMiniDockFrameWnd() noexcept = default;

    // barStyle: the CBRS_ALIGN_ side that gives floating bars their orientation, and
    // CBRS_SIZE_DYNAMIC for a frame the user may size.
    virtual BOOL Create(CFrameWnd* owner, DWORD barStyle);
    void RecalcLayout(BOOL notify = TRUE) override;
    // The frame that owns this one, where its bars dock again.
    CFrameWnd* GetDockingSite() override;
    // The window size of a small frame (with a sizing border, or not) whose bars take `bars`.
    static CSize WindowSizeFor(CSize bars, BOOL sizable);

    CDockBar m_wndDockBar{TRUE};

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // WM_SIZING: the bar takes the rows that fit the new width (or height, when the top or
    // bottom edge moves) and the frame snaps to them.
    void OnSizing(UINT edge, RECT* rect);
    // As small as its bars: the system's least size of a sizable window is wider than many bars.
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnClose() override;
    void OnNcLButtonDown(UINT hitTest, CPoint point) override;
    void OnNcLButtonDblClk(UINT hitTest, CPoint point) override;

private:
    CControlBar* FirstBar() const;
};
