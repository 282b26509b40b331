// wnd_menu.h -- CWndMenuXP: one popup-menu window subclassed by the menu engine, with the frame,
// seam and shadow it paints around the system's popup.
//
// A record lives from the moment the hook sees its window created (or prepared again) until the
// window is hidden or destroyed, or the last UninitializeHook; CMenuXP::ms_WndMenus owns it.
#pragma once

#include "loomkit/menus.h"

#include <framework/gdiobj.h>

class CWndMenuXP {
public:
    // The window's record, made when it has none yet.
    static CWndMenuXP* Attach(HWND hwnd);
    // The window's record, or null.
    static CWndMenuXP* FromHandle(HWND hwnd);
    // Puts the previous window procedure back, forgets the record and deletes the snapshot.
    ~CWndMenuXP();
    CWndMenuXP(const CWndMenuXP&) = delete;
    CWndMenuXP& operator=(const CWndMenuXP&) = delete;

    // Installs the popup window procedure unless the window has it already; false when the
    // system refuses (the window then keeps its system look).
    bool Subclass();

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd;
    CRect m_rcLastPainted;               // (0, 0, width, height) when last painted; zero at first
    CPoint m_ptPosition{-65535, -65535}; // screen position as last seen
    CBitmap m_bmpSnapshot;               // the screen under the popup (at least its shadow band)
                                         // before it was shown

private:
    explicit CWndMenuXP(HWND hwnd) : m_hWnd(hwnd) {}

    void OnWindowPosChanging(WINDOWPOS* pos);
    void KeepSnapshot(HBITMAP snapshot); // replaces the one before
    // WM_NCPAINT: frame, seam and shadow on the window's own context, once per size.
    void PaintOwnFrame();
    // WM_PRINT: the same into a given context, every time; the seam only when items were drawn.
    void PaintFrameInto(HDC dc, bool itemsDrawn);
    // Where the system paints its own border inside the client area (Wine does; other systems
    // keep it in the non-client band), the frame is laid again after the client paint.
    void RepaintFrameOverClient();

    void PaintFrame(HDC dc, CSize size, bool seam) const;
    void PaintShadow(HDC dc, CSize size) const;
};
