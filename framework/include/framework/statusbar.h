// statusbar.h -- the bar of text panes at the bottom of a frame, over the common status bar.
// Classes in this file: CStatusBar.
//
// Each pane has an identifier, a style and a width for its text. SetIndicators names the
// panes by identifier: ID_SEPARATOR is a pane for free text (the first one, the message pane,
// stretches and has no border), any other identifier's string resource is its text and sets
// its width, read again when the resource language changes (reslang.h). The message pane is the bar's window text, so the frame's prompts reach it with
// SetWindowText. On idle, each pane's update handler may disable it (its text disappears, as
// the CAP, NUM and SCRL indicators do while their keys are off), pop it out or set its text.
#pragma once

#include "framework/collections.h"
#include "framework/controlbar.h"
#include "framework/fwres.h"

#include <commctrl.h>

#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_OWNERDRAW SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

class FW_API CStatusBar : public CControlBar {
public:
    CStatusBar() noexcept;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
    // ctrlStyle: the control's SBARS_ styles; a size grip is added when the frame can be sized.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = 0, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT id = AFX_IDW_STATUS_BAR);

    static constexpr int kMaxParts = 256; // as many parts as SB_SETPARTS takes
    BOOL SetIndicators(const UINT* ids, int count); // FALSE for more than kMaxParts

    int GetCount() const noexcept { return static_cast<int>(m_panes.GetSize()); }
    int CommandToIndex(UINT id) const; // -1 for none
    UINT GetItemID(int index) const;
    void GetItemRect(int index, RECT* rect) const; // client coordinates
    // width: the text's width in pixels; the pane adds its own margins.
    void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    UINT GetPaneStyle(int index) const;
    void SetPaneStyle(int index, UINT style);
    CString GetPaneText(int index) const;
    void GetPaneText(int index, CString& text) const;
    BOOL SetPaneText(int index, const wchar_t* text, BOOL update = TRUE);

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int width, int height) override;
    BOOL IsDragPoint(CPoint) const override { return FALSE; }
    // The width of a text in the bar's font, as a pane's width counts it.
    int TextWidth(const wchar_t* text) const;

private:
    struct Pane {
        UINT id;
        UINT style;   // SBPS_
        int width;    // of its text
        CString text;
    };

    // The indicators' texts and widths from their string resources again, as the resource
    // language changed (WM_RESOURCELANGUAGE).
    void ReloadIndicatorTexts();
    // The panes' right edges from their widths, the stretching ones sharing what is left.
    void LayoutPanes();
    // The pane's text and drawing style, as the control shows them.
    void ShowPane(int index);
    int MessagePane() const;

    CArray<Pane> m_panes;
    int m_nMinHeight = 0; // as last given by SB_SETMINHEIGHT
};
