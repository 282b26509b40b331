// toolbarlayout.cpp -- a toolbar's layout: where its rows break, and its size.
//
// The rows follow the control's own rules: a button ends its row when it carries
// TBSTATE_WRAP; a separator that carries it is drawn as a line under its row, adding two
// thirds of its width to the height, and takes no room along the row. A separator with a
// command identifier holds the place of a control the host put on the bar: rows broken at a
// width give it room along its row as a button has, and never end on it.
#include "bar_geometry.h"

#include "framework/frame.h"
#include "framework/toolbar.h"

#include <algorithm>
#include <vector>

namespace {

using fw::detail::kUnlimited;

struct Item {
    TBBUTTON button;
    int width; // along a row
};

bool IsHidden(const Item& item) { return (item.button.fsState & TBSTATE_HIDDEN) != 0; }
bool IsSeparator(const Item& item) { return (item.button.fsStyle & TBSTYLE_SEP) != 0; }
bool HoldsControl(const Item& item) { return IsSeparator(item) && item.button.idCommand != 0; }
bool Wraps(const Item& item) { return (item.button.fsState & TBSTATE_WRAP) != 0; }
int DividerHeight(const Item& item) { return item.width * 2 / 3; }

void SetWrap(Item& item, bool wrap)
{
    item.button.fsState = static_cast<BYTE>(wrap ? item.button.fsState | TBSTATE_WRAP : item.button.fsState & ~TBSTATE_WRAP);
}

// Ends the row before items[next] on the nearest visible item of the row that may carry the
// wrap; the controls' places passed on the way go to the new row. Answers the width they
// start it with, or -1 when the row holds nothing else and stays as it is.
int BreakRowBefore(std::vector<Item>& items, size_t next)
{
    int moved = 0;
    for (size_t i = next; i-- > 0;) {
        Item& item = items[i];
        if (IsHidden(item))
            continue;
        if (Wraps(item))
            break; // the end of the row before
        if (!HoldsControl(item)) {
            SetWrap(item, true);
            return moved;
        }
        moved += item.width;
    }
    return -1;
}

// Breaks the rows so that none is wider than width; width 0 puts each button on a row of its
// own, the separators between them becoming lines.
void WrapRows(std::vector<Item>& items, int width)
{
    int x = 0;
    Item* previous = nullptr; // the last visible item
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        SetWrap(item, false);
        if (IsHidden(item))
            continue;
        if (width == 0) {
            // A button ends its row unless a separator follows to end it with a line.
            if (previous && !IsSeparator(*previous) && !IsSeparator(item))
                SetWrap(*previous, true);
            if (IsSeparator(item))
                SetWrap(item, true);
        } else if ((!IsSeparator(item) || HoldsControl(item)) && x > 0 && x + item.width > width) {
            const int moved = BreakRowBefore(items, i);
            if (moved >= 0)
                x = moved;
        }
        x += item.width;
        previous = &item;
    }
    // Nothing follows the last row.
    if (previous)
        SetWrap(*previous, false);
}

CSize MeasureRows(const std::vector<Item>& items, int buttonHeight)
{
    CSize size;
    int x = 0, y = 0;
    for (const Item& item : items) {
        if (IsHidden(item))
            continue;
        const bool divider = IsSeparator(item) && Wraps(item);
        if (divider) {
            size.cy = std::max<LONG>(size.cy, y + buttonHeight + DividerHeight(item));
        } else {
            size.cx = std::max<LONG>(size.cx, x + item.width);
            size.cy = std::max<LONG>(size.cy, y + buttonHeight);
            x += item.width;
        }
        if (Wraps(item)) {
            x = 0;
            y += buttonHeight + (divider ? DividerHeight(item) : 0);
        }
    }
    return size;
}

// The narrowest row width whose rows stay within height.
int WidthForHeight(std::vector<Item> items, int height, int buttonHeight)
{
    std::vector<int> widths;
    int x = 0;
    for (const Item& item : items)
        if (!IsHidden(item))
            widths.push_back(x += item.width);
    for (int width : widths) {
        WrapRows(items, width);
        if (MeasureRows(items, buttonHeight).cy <= height)
            return width;
    }
    return widths.empty() ? 0 : widths.back();
}

} // namespace

CSize CToolBar::CalcFixedLayout(BOOL stretch, BOOL horz)
{
    return CalcLayout((stretch ? LM_STRETCH : 0) | (horz ? LM_HORZ : 0));
}

CSize CToolBar::CalcDynamicLayout(int length, DWORD mode)
{
    if (length == -1 && !(mode & (LM_MRUWIDTH | LM_COMMIT)) && (mode & (LM_HORZDOCK | LM_VERTDOCK)))
        return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZDOCK) != 0);
    return CalcLayout(mode, length);
}

CSize CToolBar::CalcLayout(DWORD mode, int length)
{
    const bool horz = (mode & LM_HORZ) != 0;
    CRect inside;
    CalcInsideRect(inside, horz);
    const int borderWidth = inside.left - inside.right, borderHeight = inside.top - inside.bottom;

    // The buttons as the control describes them, through DefWindowProc.
    std::vector<Item> items(static_cast<size_t>(std::max(GetCount(), 0)));
    CPoint origin(-1, -1); // where the control starts its first row: a margin of its own
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        GetButton(static_cast<int>(i), &item.button);
        RECT rect = {};
        Control(TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&rect));
        if (origin.x < 0 && rect.right > rect.left)
            origin = CPoint(rect.left, rect.top);
        if (IsSeparator(item))
            item.width = item.button.iBitmap > 0 ? item.button.iBitmap : kSeparatorWidth;
        else // the control knows the width of a button with a drop-down arrow
            item.width = rect.right > rect.left ? rect.right - rect.left : m_sizeButton.cx;
    }

    int rowWidth;
    if (mode & LM_VERTDOCK)
        rowWidth = 0;
    else if (mode & LM_HORZDOCK)
        rowWidth = kUnlimited;
    else if (mode & LM_MRUWIDTH)
        rowWidth = std::max(1, m_nMRUWidth - borderWidth);
    else if (length >= 0 && (mode & LM_LENGTHY))
        rowWidth = std::max(1, WidthForHeight(items, length - borderHeight, m_sizeButton.cy));
    else if (length >= 0)
        rowWidth = std::max(1, length - borderWidth);
    else
        rowWidth = horz ? kUnlimited : 0;
    WrapRows(items, rowWidth);
    CSize size = MeasureRows(items, m_sizeButton.cy);

    if (mode & LM_COMMIT) {
        bool changed = false;
        for (size_t i = 0; i < items.size(); ++i) {
            // Only the wrap bit: the rest of the state is the control's own, whatever the
            // answers above said.
            TBBUTTONINFOW info = {};
            info.cbSize = sizeof info;
            info.dwMask = TBIF_BYINDEX | TBIF_STATE;
            if (Control(TB_GETBUTTONINFOW, i, reinterpret_cast<LPARAM>(&info)) < 0)
                continue;
            const BYTE wrap = items[i].button.fsState & TBSTATE_WRAP;
            if ((info.fsState & TBSTATE_WRAP) == wrap)
                continue;
            info.fsState = static_cast<BYTE>((info.fsState & ~TBSTATE_WRAP) | wrap);
            Control(TB_SETBUTTONINFOW, i, reinterpret_cast<LPARAM>(&info));
            changed = true;
        }
        if (changed)
            Control(TB_AUTOSIZE); // the control places its buttons again; CCS_NORESIZE keeps its size
        if ((m_dwStyle & CBRS_FLOATING) && (m_dwStyle & CBRS_SIZE_DYNAMIC))
            m_nMRUWidth = size.cx + borderWidth;
        m_bDelayedButtonLayout = FALSE;
    }

    // A toolbar without TBSTYLE_FLAT starts its rows 2 pixels down (comctl32 and Wine alike).
    if (origin.x >= 0 && (size.cx > 0 || size.cy > 0)) {
        size.cx += origin.x;
        size.cy += origin.y;
    }
    size.cx += borderWidth;
    size.cy += borderHeight;
    if (mode & LM_STRETCH)
        (horz ? size.cx : size.cy) = kUnlimited;
    return size;
}

void CToolBar::Layout()
{
    m_bDelayedButtonLayout = FALSE;
    CRect window;
    GetWindowRect(&window);
    const CSize size = CalcDynamicLayout(-1, LayoutMode() | LM_COMMIT);
    if (size == window.Size())
        return;
    // A new size is the frame's to place: the small frame of a floating bar, or the bar's frame.
    CFrameWnd* frame = IsFloating() ? GetParentFrame() : GetDockingFrame();
    if (frame)
        frame->RecalcLayout();
}
