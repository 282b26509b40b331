// statusbar.cpp -- status bars: panes, their widths and texts, the message pane, updates.
#include "framework/cmdui.h"
#include "framework/dc.h"
#include "framework/frame.h"
#include "framework/reslang.h"
#include "framework/statusbar.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace {

constexpr int kPaneMargin = 6; // 3 pixels each side of a pane's text
// The control's drawing styles among a pane's SBPS_ styles.
constexpr UINT kDrawingStyles = SBT_NOBORDERS | SBT_POPOUT | SBT_RTLREADING | SBT_OWNERDRAW;

// The font the panes' texts are drawn in.
HGDIOBJ TextFont(const CWnd& bar)
{
    // GetFont answers null while no font has been set. TextWidth and CalcFixedLayout both measure
    // with this choice, so widths and height agree.
    HFONT font = bar.GetFont();
    return font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT);
}

// The update of one pane: disabled panes hide their text, checked ones pop out.
class StatusCmdUI : public CCmdUI {
public:
    explicit StatusCmdUI(CStatusBar* bar) : m_bar(bar) { m_pOther = bar; }

    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        // One bit changes and the rest of the style survives. SetPaneStyle returns early on an
        // equal style, so repeated updates with the same state do not redraw the pane.
        const UINT style = m_bar->GetPaneStyle(m_nIndex) & ~SBPS_DISABLED;
        m_bar->SetPaneStyle(m_nIndex, on ? style : style | SBPS_DISABLED);
    }
    void SetCheck(int check) override
    {
        // Any nonzero value pops the pane out, so an indeterminate 2 looks the same as a 1.
        const UINT style = m_bar->GetPaneStyle(m_nIndex) & ~SBPS_POPOUT;
        m_bar->SetPaneStyle(m_nIndex, check ? style | SBPS_POPOUT : style);
    }
    void SetText(const wchar_t* text) override { m_bar->SetPaneText(m_nIndex, text); }

private:
    CStatusBar* m_bar;
};

} // namespace

CStatusBar::CStatusBar() noexcept
{
    // The control draws its own edges.
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
}

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateEx(parent, 0, style, id); }

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    // The CBRS_ bits are kept here and masked out of the window style below, where the same bits
    // would mean window or control styles. The control's own styles are added after the masking,
    // or they would be lost with them.
    m_dwStyle = style & CBRS_ALL;
    // A size grip makes sense only on a parent whose border can be dragged.
    if (parent && (parent->GetStyle() & WS_THICKFRAME))
        ctrlStyle |= SBARS_SIZEGRIP;
    const DWORD windowStyle =
        (style & ~CBRS_ALL) | WS_CHILD | ctrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEW, nullptr, windowStyle, CRect(), parent, id))
        return FALSE;
    // Set before any pane exists, so SetIndicators measures its texts in the font they are drawn
    // in.
    SetFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return TRUE;
}

int CStatusBar::TextWidth(const wchar_t* text) const
{
    CClientDC dc(m_hWnd);
    // Declared after the DC and therefore destroyed before it.
    fw::SelectGuard font(dc, TextFont(*this));
    return dc.GetTextExtent(text, static_cast<int>(wcslen(text))).cx;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // Refused before anything is removed, so a bad call keeps the present panes. A count of 0 is
    // valid even with null ids and clears the bar.
    if (count < 0 || count > kMaxParts || (count && !ids))
        return FALSE;
    m_panes.RemoveAll();
    BOOL found = TRUE;
    for (int i = 0; i < count; ++i) {
        Pane pane = {ids[i], SBPS_NORMAL, 0, CString()};
        if (pane.id != ID_SEPARATOR) {
            // A missing string does not end the loop: the pane is still added, and the result
            // reports the failure.
            if (!pane.text.LoadString(pane.id))
                found = FALSE;
            pane.width = TextWidth(pane.text);
        } else {
            // A pane for free text: a quarter of the screen, the first one taking what is left.
            pane.width = ::GetSystemMetrics(SM_CXSCREEN) / 4;
            if (i == 0)
                pane.style |= SBPS_STRETCH | SBPS_NOBORDERS;
        }
        m_panes.Add(pane);
    }
    // The parts must exist in the control before ShowPane can give them their texts.
    LayoutPanes();
    for (int i = 0; i < count; ++i)
        ShowPane(i);
    return found;
}

void CStatusBar::ReloadIndicatorTexts()
{
    for (INT_PTR i = 0; i < m_panes.GetSize(); ++i) {
        Pane& pane = m_panes[i];
        // Separators hold free text with no resource behind it and keep both text and width. An
        // indicator's text set at run time is replaced by its string resource.
        if (pane.id != ID_SEPARATOR && pane.text.LoadString(pane.id))
            pane.width = TextWidth(pane.text);
    }
    LayoutPanes();
    for (int i = 0; i < GetCount(); ++i)
        ShowPane(i);
}

// Answers the first match, or -1. MessagePane relies on this when a bar has several separators.
int CStatusBar::CommandToIndex(UINT id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[i].id == id)
            return i;
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].id : 0;
}

void CStatusBar::GetItemRect(int index, RECT* rect) const
{
    *rect = RECT{};
    // Passed to the control's own procedure, bypassing this class's WindowProc. The rectangle is
    // cleared first, so an index the control rejects gives an empty one.
    const_cast<CStatusBar*>(this)->DefWindowProc(SB_GETRECT, static_cast<WPARAM>(index),
                                                  reinterpret_cast<LPARAM>(rect));
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    // An index out of range leaves the three outputs untouched, so callers should initialize them.
    if (index < 0 || index >= GetCount())
        return;
    id = m_panes[index].id;
    style = m_panes[index].style;
    width = m_panes[index].width;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[index];
    // Only a new width or a change of the stretch bit moves pane edges; other styles need just the
    // redraw by ShowPane.
    const bool resized = pane.width != width || ((pane.style ^ style) & SBPS_STRETCH);
    pane.id = id;
    pane.style = style;
    pane.width = width;
    if (resized)
        LayoutPanes();
    ShowPane(index);
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount() || m_panes[index].style == style)
        return;
    SetPaneInfo(index, m_panes[index].id, style, m_panes[index].width);
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].text : CString();
}

void CStatusBar::GetPaneText(int index, CString& text) const { text = GetPaneText(index); }

BOOL CStatusBar::SetPaneText(int index, const wchar_t* text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    Pane& pane = m_panes[index];
    // Null compares as empty text. An unchanged text counts as success and skips the redraw, along
    // with the UpdateWindow that was asked for.
    if (pane.text == (text ? text : L""))
        return TRUE;
    pane.text = text;
    ShowPane(index);
    // Paints now instead of at the next WM_PAINT, so the text appears even while the caller keeps
    // the thread busy.
    if (update)
        UpdateWindow();
    return TRUE;
}

// Expects a valid index; the callers check it. SB_SETTEXTW takes the part's index in the low byte
// of wParam and the drawing styles above it, hence the OR.
void CStatusBar::ShowPane(int index)
{
    const Pane& pane = m_panes[index];
    // Disabling blanks only what the control shows. The stored text remains, and GetPaneText still
    // answers it.
    const wchar_t* shown = (pane.style & SBPS_DISABLED) ? L"" : pane.text.GetString();
    DefWindowProc(SB_SETTEXTW, static_cast<WPARAM>(index) | (pane.style & kDrawingStyles),
                  reinterpret_cast<LPARAM>(shown));
}

void CStatusBar::LayoutPanes()
{
    // Panes set before the window exists are just stored.
    if (!m_hWnd)
        return;
    CRect inside;
    GetClientRect(&inside);
    int borders[3] = {}; // horizontal, vertical, between panes
    DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // What the fixed widths leave, shared among the stretching panes.
    int extra = inside.Width() + borders[2];
    int stretching = 0;
    for (int i = 0; i < GetCount(); ++i) {
        // The gap added to the start value makes up for the last pane, which has none after it.
        // With a width of 400, a gap of 2 and panes of 100 (stretching), 40 and 30, 402 - 108 - 48
        // - 38 leaves 208; the right edges become 314, 362 and 400.
        extra -= m_panes[i].width + kPaneMargin + borders[2];
        stretching += (m_panes[i].style & SBPS_STRETCH) != 0;
    }
    std::vector<int> rights(static_cast<size_t>(GetCount()));
    int right = inside.left;
    for (int i = 0; i < GetCount(); ++i) {
        right += m_panes[i].width + kPaneMargin;
        if ((m_panes[i].style & SBPS_STRETCH) && extra > 0) {
            // Dividing what remains by the panes still to come loses no pixel to rounding: 11
            // between two panes gives 5, then 6. When the fixed widths do not fit, extra is
            // negative, nothing stretches and the last panes run past the edge.
            const int share = extra / stretching--;
            right += share;
            extra -= share;
        }
        rights[static_cast<size_t>(i)] = right;
        right += borders[2];
    }
    DefWindowProc(SB_SETPARTS, rights.size(), reinterpret_cast<LPARAM>(rights.data()));
}

// The first separator pane carries the window text: WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH
// all go through it. Without one the index is -1, which GetPaneText answers with an empty string.
int CStatusBar::MessagePane() const { return CommandToIndex(ID_SEPARATOR); }

CSize CStatusBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    CSize size = CControlBar::CalcFixedLayout(stretch, horz);
    TEXTMETRICW metrics = {};
    {
        CClientDC dc(m_hWnd);
        fw::SelectGuard font(dc, TextFont(*this));
        dc.GetTextMetrics(&metrics);
    }
    int borders[3] = {};
    DefWindowProc(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // Starts empty, so once the borders are taken off, its top less its bottom is their total.
    // With a text height of 13, a vertical border of 2, an edge of 1 and no bar borders, the
    // height is 13 + 4 + 2 = 19.
    CRect inside;
    CalcInsideRect(inside, horz);
    // The text, the control's border and edge above and below it, and the bar's own borders.
    const int height = metrics.tmHeight + 2 * borders[1] + 2 * ::GetSystemMetrics(SM_CYBORDER) +
                       (inside.top - inside.bottom);
    // The minimum asked for through SB_SETMINHEIGHT can raise the height but not lower it.
    size.cy = std::max(height, m_nMinHeight);
    return size;
}

void CStatusBar::OnSize(UINT type, int width, int height)
{
    CControlBar::OnSize(type, width, height);
    // The stretching panes depend on the client width, so the parts are computed again on a size
    // change.
    LayoutPanes();
}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_RESOURCELANGUAGE:
        ReloadIndicatorTexts();
        return 0;
    case SB_SETMINHEIGHT:
        // The bar sizes itself (CCS_NORESIZE): the height asked for is its own to keep.
        m_nMinHeight = static_cast<int>(wParam);
        return CControlBar::WindowProc(message, wParam, lParam);
    case WM_SETTEXT: {
        const int pane = MessagePane();
        return pane >= 0 && SetPaneText(pane, reinterpret_cast<const wchar_t*>(lParam));
    }
    case WM_GETTEXT: {
        const int pane = MessagePane();
        const CString text = GetPaneText(pane);
        if (wParam == 0)
            return 0;
        // wParam counts the terminator too: a buffer of 5 receives four characters and the null.
        const int copied = std::min(text.GetLength(), static_cast<int>(wParam) - 1);
        auto* buffer = reinterpret_cast<wchar_t*>(lParam);
        wmemcpy(buffer, text.GetString(), static_cast<size_t>(copied));
        buffer[copied] = L'\0';
        return copied;
    }
    case WM_GETTEXTLENGTH:
        return GetPaneText(MessagePane()).GetLength();
    default:
        return CControlBar::WindowProc(message, wParam, lParam);
    }
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* target, BOOL)
{
    // A pane is never disabled for want of a handler: most hold text, not commands.
    StatusCmdUI state(this);
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (int i = 0; i < GetCount(); ++i) {
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = m_panes[i].id;
        state.DoUpdate(target, FALSE);
    }
}
