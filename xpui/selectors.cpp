// selectors.cpp -- scope-bound pen, brush, bold-font and stock-font selections.
#include "loomkit/xpui.h"

// Each class here puts a drawing object or setting into a device context and restores the earlier
// one when it goes out of scope. Colour changes restore the old object first, then delete and
// replace their own. The context must therefore outlive the selector.
CPenDC::CPenDC(HDC dc, COLORREF colour) : CPen(PS_SOLID, 1, colour), m_hDC(dc)
{
    m_hOldPen = ::SelectObject(m_hDC, m_hObject);
}

CPenDC::~CPenDC()
{
    if (m_hObject)
        ::SelectObject(m_hDC, m_hOldPen);
}

void CPenDC::SetColor(COLORREF colour)
{
    // GDI does not delete a pen that is still selected, and the next selection must save the
    // original pen again, not this one.
    if (m_hObject)
        ::SelectObject(m_hDC, m_hOldPen);
    DeleteObject();
    CreatePen(PS_SOLID, 1, colour);
    m_hOldPen = ::SelectObject(m_hDC, m_hObject);
}

COLORREF CPenDC::GetColor() const
{
    LOGPEN pen = {};
    return GetLogPen(&pen) ? pen.lopnColor : CLR_INVALID;
}

CBrushDC::CBrushDC(HDC dc, COLORREF colour) : m_hDC(dc), m_hOldBrush(nullptr) { Select(colour); }

CBrushDC::~CBrushDC() { ::SelectObject(m_hDC, m_hOldBrush); }

void CBrushDC::Select(COLORREF colour)
{
    // The hollow brush is a stock object: selected, never owned.
    HGDIOBJ brush = ::GetStockObject(NULL_BRUSH);
    // A failed creation also falls back to the hollow brush.
    if (colour != XP_NOFILL && CreateSolidBrush(colour))
        brush = m_hObject;
    m_hOldBrush = ::SelectObject(m_hDC, brush);
}

void CBrushDC::SetColor(COLORREF colour)
{
    ::SelectObject(m_hDC, m_hOldBrush);
    DeleteObject();
    Select(colour);
}

COLORREF CBrushDC::GetColor() const
{
    LOGBRUSH brush = {};
    // No owned brush means the hollow one is in use, reported as XP_NOFILL.
    return GetLogBrush(&brush) ? brush.lbColor : XP_NOFILL;
}

CBoldDC::CBoldDC(HDC dc, bool bold) : m_hDC(dc), m_hDefFont(nullptr)
{
    LOGFONTW font = {};
    if (!::GetObjectW(::GetCurrentObject(dc, OBJ_FONT), sizeof font, &font))
        return;
    // Only exactly FW_BOLD counts as bold: a 600 font becomes 700 when bold is asked for, but
    // stays 600 otherwise. Returning here leaves m_hDefFont null, so the destructor restores
    // nothing.
    if ((font.lfWeight == FW_BOLD) == bold)
        return;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    if (CreateFontIndirect(&font))
        m_hDefFont = ::SelectObject(dc, m_hObject);
}

CBoldDC::~CBoldDC()
{
    if (m_hDefFont)
        ::SelectObject(m_hDC, m_hDefFont);
}

CFontDC::CFontDC(HDC dc, int stockFont, COLORREF textColour)
    : m_hFont(::GetStockObject(stockFont)), m_hDC(dc), m_hDefFont(::SelectObject(dc, m_hFont)), m_clrDefText(0xFFFFFFFF)
{
    if (textColour != XP_KEEPTEXTCOLOR)
        SetTextColor(textColour);
}

CFontDC::~CFontDC()
{
    ::SelectObject(m_hDC, m_hDefFont);
    if (m_clrDefText != 0xFFFFFFFF)
        ::SetTextColor(m_hDC, m_clrDefText);
}

void CFontDC::SetTextColor(COLORREF colour)
{
    COLORREF previous = ::SetTextColor(m_hDC, colour);
    // Only the first change saves the colour, so later ones cannot replace the original;
    // 0xFFFFFFFF means none is saved yet.
    if (m_clrDefText == 0xFFFFFFFF)
        m_clrDefText = previous;
}
