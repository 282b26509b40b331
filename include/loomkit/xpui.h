// xpui.h -- the flat XP look: colour arithmetic and the drawing helpers the controls share.
// For the host's user-interface thread; the Windows version class (GetWinVersionClass) is cached
// once per process, unlocked.
//
// Colours are derived at paint time from the system colours by moving luminance and
// saturation in the HLS model (AdjustHLS). Off-screen drawing goes through CBufferDC; pens,
// brushes and fonts are selected through scope-bound selectors that put back what they
// displaced.
#pragma once

#include "loomkit/export.h"

#include <framework/dc.h>
#include <framework/gdiobj.h>
#include <framework/geometry.h>

// Packed HLS value: hue in bits 0-7 (0-255 for 0-360 degrees), luminance in bits 8-15,
// saturation in bits 16-23.
LOOMKIT_API DWORD RGBToHLS(COLORREF colour);
LOOMKIT_API COLORREF HLSToRGB(DWORD hls);
// One channel of HLSToRGB, 0-255 before masking; h in degrees, one turn out of range at most.
LOOMKIT_API int HueToChannel(float m1, float m2, float h);
// The colour with its luminance and saturation moved by the given percentages (-100 to +100):
// towards 255 for a positive percentage, towards 0 for a negative one.
LOOMKIT_API COLORREF AdjustHLS(COLORREF colour, int luminancePercent, int saturationPercent);

// A horizontal-line triangle in the selected pen: `rows` rows, the tip at (x, y), pointing down
// (base above the tip) when `down`, else up.
LOOMKIT_API void DrawTriangle(CDC* dc, int x, int y, int rows, bool down);
// A copy of the given screen rectangle, owned by the caller; null on failure.
LOOMKIT_API HBITMAP CopyScreenRect(const RECT& screenRect);
// The Windows version class (8 for 5.1, the one system that draws menu shadows itself); cached
// after the first successful query, 0 when the version cannot be read.
LOOMKIT_API int GetWinVersionClass();

// An off-screen surface for one paint pass over `rect` of the target (the target's clip box
// when the rectangle is null or empty). The surface uses the target's coordinates; only the
// rectangle is drawable, and the destructor copies it back to the target.
class LOOMKIT_API CBufferDC : public CDC {
public:
    CBufferDC(HDC target, const RECT* rect = nullptr);
    ~CBufferDC() override;

    using CDC::DrawText;
    using CDC::TextOut;
    BOOL PtVisible(int x, int y) const override;
    BOOL RectVisible(const RECT* rect) const override;
    BOOL TextOut(int x, int y, const wchar_t* text, int count) override;
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const wchar_t* text, UINT count,
                    const INT* widths) override;
    CSize TabbedTextOut(int x, int y, const wchar_t* text, int count, int tabCount, const INT* tabPositions,
                        int tabOrigin) override;
    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format) override;
    int DrawTextEx(wchar_t* text, int count, RECT* rect, UINT format, DRAWTEXTPARAMS* params) override;
    BOOL GrayString(HBRUSH brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width,
                    int height) override;
    int Escape(int escape, int count, const char* input, void* output) override;

protected:
    HDC m_hDestDC;        // the target, borrowed
    CBitmap m_bitmap;     // the rectangle's size, its window origin at the rectangle's top-left
    CRect m_rect;         // in target coordinates
    HGDIOBJ m_hOldBitmap; // the memory context's bitmap before ours
};

// Selects a solid one-pixel pen of a colour; the previous pen comes back at destruction.
class LOOMKIT_API CPenDC : public CPen {
public:
    CPenDC(HDC dc, COLORREF colour);
    ~CPenDC() override;
    void SetColor(COLORREF colour);
    COLORREF GetColor() const;

protected:
    HDC m_hDC;
    HGDIOBJ m_hOldPen;
};

// The brush colour that selects no fill (the stock hollow brush).
constexpr COLORREF XP_NOFILL = 0xFFFFFFFF;

// Selects a solid brush of a colour, or the stock hollow brush for XP_NOFILL; the previous
// brush comes back at destruction.
class LOOMKIT_API CBrushDC : public CBrush {
public:
    CBrushDC(HDC dc, COLORREF colour);
    ~CBrushDC() override;
    void SetColor(COLORREF colour);
    COLORREF GetColor() const; // XP_NOFILL while the hollow brush is selected

protected:
    void Select(COLORREF colour);

    HDC m_hDC;
    HGDIOBJ m_hOldBrush;
};

// Makes the context's font bold (weight 700) or normal (400) unless it already is what is
// wanted; only then is a font created, and destruction puts the previous one back.
class LOOMKIT_API CBoldDC : public CFont {
public:
    CBoldDC(HDC dc, bool bold);
    ~CBoldDC() override;

protected:
    HDC m_hDC;
    HGDIOBJ m_hDefFont; // null when nothing had to change
};

// The text colour that leaves the context's colour alone.
constexpr COLORREF XP_KEEPTEXTCOLOR = 0xFF000000;

// Selects a stock font and optionally a text colour; both are put back at destruction.
class LOOMKIT_API CFontDC {
public:
    CFontDC(HDC dc, int stockFont = DEFAULT_GUI_FONT, COLORREF textColour = XP_KEEPTEXTCOLOR);
    ~CFontDC();
    CFontDC(const CFontDC&) = delete;
    CFontDC& operator=(const CFontDC&) = delete;
    // The first change saves the context's colour for the destructor.
    void SetTextColor(COLORREF colour);

protected:
    HGDIOBJ m_hFont; // the stock font: not owned
    HDC m_hDC;
    HGDIOBJ m_hDefFont;
    COLORREF m_clrDefText; // 0xFFFFFFFF while the text colour is untouched
};

// Glyph in bits 0-7 of a CDrawButton style, state flags above.
constexpr DWORD DBS_DOWNARROW = 0x0002;
constexpr DWORD DBS_DISABLED = 0x0100;
constexpr DWORD DBS_STANDALONE = 0x0200; // not in a toolbar: the resting border is COLOR_BTNSHADOW
constexpr DWORD DBS_FLAT = 0x0800;
constexpr DWORD DBS_PRESSED = 0x1000;
constexpr DWORD DBS_HOT = 0x4000;
constexpr DWORD DBS_STOREDSTYLE = static_cast<DWORD>(-2); // for Draw: the button's own style

// The flat drop-down arrow button of the combo box.
class LOOMKIT_API CDrawButton {
public:
    CDrawButton(DWORD style = DBS_FLAT | DBS_DOWNARROW, const RECT& rect = CRect()) : m_wStyle(style), m_Rect(rect) {}

    // Draws in `style`, or in the stored style for DBS_STOREDSTYLE. The resting border colour
    // follows the stored style's DBS_STANDALONE either way.
    virtual void Draw(CDC* dc, DWORD style = DBS_STOREDSTYLE);

    DWORD m_wStyle;
    CRect m_Rect; // in the target's coordinates
};
