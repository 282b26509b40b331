// progress.h -- progress reporting: the CProgressLine interface and CProgressMsgWnd, a framed
// message window with a gradient progress bar placed over its parent.
// For the host's user-interface thread, which owns the window.
#pragma once

#include "loomkit/export.h"

#include <framework/collections.h>
#include <framework/cstring.h>
#include <framework/dc.h>
#include <framework/gdiobj.h>
#include <framework/geometry.h>
#include <framework/wnd.h>

#include <optional>

class LOOMKIT_API IStatusBar {};

// What long operations report their progress to. The slot order is part of the interface.
class LOOMKIT_API CProgressLine : public IStatusBar {
public:
    virtual int QueryStatus();   // 0
    virtual void UpdateStatus(); // nothing
    virtual void initPercentDone() = 0;
    virtual int showPercentDone(int value) = 0;
    virtual int SetPercentPos(int percent); // SetProgressPos(percent / 100.0); 0
    virtual void ResetProgressPos();        // SetProgressPos(0.0)
    virtual ~CProgressLine();
    virtual void SetProgressPos(double position) = 0;
    virtual double GetProgressPos() = 0;
};

class LOOMKIT_API CProgressMsgWnd : public CWnd, public CProgressLine {
public:
    CProgressMsgWnd();
    ~CProgressMsgWnd() override;

    // Centres the message (lines split at LF) over the parent's client area and shows it there,
    // with the bar under it when m_bBar is set. False for a null parent or message, when the
    // window class or the window cannot be made, or while this object already has its window.
    bool Create(CWnd* parent, const wchar_t* message);

    void initPercentDone() override;
    int showPercentDone(int value) override;
    // Stores the position as given (the bar shows it clamped to 0..1) and repaints at once.
    void SetProgressPos(double position) override;
    double GetProgressPos() override;

    // Kept for the callers; the window does not apply them.
    void SetInFuncMargins(double a, double b);
    double GetInFuncLow();
    double GetInFuncHigh();

    static unsigned char Bound255(double value);

    void PrepareData(CWnd* parent);
    void CreateLineBmp(CDC& dc);
    void Draw(CDC& buffer, CDC& topRight, CDC& bottomLeft);  // with the bar
    void Draw2(CDC& buffer, CDC& topRight, CDC& bottomLeft); // message only
    void OnPaint() override;
    int OnEraseBkgnd(CDC* dc) override;

    // Settings, fixed after construction by the library itself.
    CString m_strFontName; // "MS Sans Serif"
    int m_nFontHeight;     // pixels
    int m_nBorder;         // shadow width, corner patch size, window size beyond the box
    int m_nBarHeight;
    COLORREF m_clrBackground; // COLOR_INFOBK when constructed
    COLORREF m_clrFrame;
    COLORREF m_clrShadow;
    COLORREF m_clrGradientStart;
    COLORREF m_clrGradientEnd;
    bool m_bTopmost; // raise the window over its siblings after creation
    bool m_bBold;    // weight 600 instead of the default
    bool m_bBar;

protected:
    CFont m_Font;
    CStringArray m_Lines;
    CArray<CSize, CSize> m_LineSizes; // extent of each line in m_Font
    CString m_strMessage;
    CRect m_rcBox;    // the message box, parent client coordinates
    CRect m_rcBarBmp; // (0, 0, box width - 4, bar height)
    double m_dPos;
    CBitmap m_bmpBuffer;   // the whole window, made at the first paint
    CBitmap m_bmpTopRight; // what lay under the window's corners at Create
    CBitmap m_bmpBottomLeft;
    CBitmap m_bmpLine; // the gradient, made at the first paint
    double m_dInFuncLow;
    double m_dInFuncHigh;

private:
    // Memory contexts holding the back buffer, the two patches and the gradient, made at the
    // first paint and kept with their bitmaps selected: under Wine selecting a compatible
    // bitmap costs about 90 us, several times all the drawing of a paint. Declared after the
    // bitmaps, so that they let go of them first.
    CDC m_dcBuffer;
    CDC m_dcTopRight;
    CDC m_dcBottomLeft;
    CDC m_dcLine;

    void ReleasePaintObjects();
    // Shadow, frame and background of the area; answers the text area inside them.
    CRect DrawBox(CDC& buffer, CRect area);
    // The message lines from row y down, each centred in the text area's width.
    void DrawLines(CDC& buffer, const CRect& text, int y);
    void DrawCorners(CDC& buffer, CDC& topRight, CDC& bottomLeft);
    void SelectFont(CDC& buffer, std::optional<fw::SelectGuard>& guard);
};
