// item_painter.cpp -- background, separator, caption, shortcut, check mark, radio dot and image
// of one menu item.
#define OEMRESOURCE // OBM_CHECK, before the first Windows header
#include "menus/item_painter.h"

#include "menus/image_cache.h"
#include "menus/item_data.h"
#include "menus/shadow.h"

#include "loomkit/xpui.h"
#include "xpui/palette.h"

namespace menus {

namespace {

using xpui::Shade;
using xpui::ShadeColour;

// Absolute x positions in the popup: the icon band's right edge and the captions' left edge.
constexpr int kIconBandRight = 22;
constexpr int kCaptionLeft = kCaptionLead;
constexpr int kImageSize = 16;

// The background; answers whether it drew an opened menu-bar item.
bool DrawBackground(CDC& dc, const CMenuItem& item, const CRect& rc, const MenuItemState& state, CRect& opened)
{
    const CRect barBody(rc.left, rc.top, rc.right - kBarItemShadow, rc.bottom);
    if (state.bar && state.selected) {
        CPenDC pen(dc, ::GetSysColor(COLOR_3DDKSHADOW));
        CBrushDC brush(dc, ShadeColour(Shade::OpenedBarItem));
        opened = barBody;
        dc.Rectangle(&barBody);
        dc.FillSolidRect(barBody.right, rc.top, kBarItemShadow, rc.Height(), xpui::MenuBarColour());
        ShadeRightEdge(dc, dc, rc.right, rc.top, rc.Height());
        return true;
    }
    if ((state.selected && !state.bar) || (!state.selected && state.hot && !state.inactive)) {
        CPenDC pen(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        CBrushDC brush(dc, item.IsDisabled() ? ShadeColour(Shade::DisabledHighlight)
                                             : ShadeColour(Shade::SelectedItem));
        if (state.bar) {
            dc.Rectangle(&barBody);
            dc.FillSolidRect(barBody.right, rc.top, kBarItemShadow, rc.Height(), xpui::MenuBarColour());
        } else {
            dc.Rectangle(&rc);
        }
        return false;
    }
    if (state.bar) {
        dc.FillSolidRect(&rc, xpui::MenuBarColour());
    } else {
        dc.FillSolidRect(rc.left, rc.top, kIconBandRight - rc.left, rc.Height(), ShadeColour(Shade::MenuIconBand));
        dc.FillSolidRect(kIconBandRight, rc.top, rc.right - kIconBandRight, rc.Height(),
                         ShadeColour(Shade::MenuBackground));
    }
    return false;
}

void DrawCheckMark(CDC& dc, const CMenuItem& item, const CRect& rc, COLORREF fill)
{
    if (item.IsRadio()) {
        const COLORREF dot = item.IsDisabled() ? ShadeColour(Shade::MenuSilhouette) : ::GetSysColor(COLOR_MENUTEXT);
        CPenDC pen(dc, dot);
        CBrushDC brush(dc, dot);
        const int cx = ((rc.left + 5) + (rc.left + 20)) / 2, cy = (rc.top + rc.bottom) / 2;
        dc.Ellipse(cx - 4, cy - 3, cx + 3, cy + 4);
        dc.SetPixel(cx + 1, cy + 2, fill);
        return;
    }
    HBITMAP check = ::LoadBitmapW(nullptr, MAKEINTRESOURCEW(OBM_CHECK));
    const COLORREF background = dc.SetBkColor(fill);
    ::DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(check), 0, rc.left + 5, rc.top + 3, 15, rc.Height(),
                 DST_BITMAP);
    dc.SetBkColor(background);
    ::DeleteObject(check);
}

// A raised item (selected, enabled, not checked) lifts its image over an offset shadow; a
// disabled one shows only the grey silhouette.
void DrawImage(CDC& dc, const CMenuItem& item, const CRect& rc, const MenuItemState& state)
{
    const CImgDesc& image = item.m_ImgDesc;
    const bool raised = state.selected && !item.IsChecked() && !item.IsDisabled();
    if (item.IsDisabled() || raised) {
        if (HICON icon = ::ImageList_GetIcon(image.m_hImgList, image.m_nIndex, ILD_NORMAL)) {
            CBrush silhouette(raised ? ShadeColour(Shade::RaisedIconShadow) : ShadeColour(Shade::MenuSilhouette));
            const int offset = raised ? 1 : 0;
            ::DrawStateW(dc, silhouette, nullptr, reinterpret_cast<LPARAM>(icon), 0, rc.left + 3 + offset,
                         rc.top + 3 + offset, kImageSize, kImageSize, DST_ICON | DSS_MONO);
            ::DestroyIcon(icon);
        }
    }
    if (item.IsDisabled())
        return;
    const int offset = raised ? 2 : 3;
    DrawListImage(dc, image.m_hImgList, image.m_nIndex, rc.left + offset, rc.top + offset);
}

bool KeyboardCuesShown()
{
    BOOL cues = TRUE;
    // If the setting can't be read, the cues count as shown and the underlines stay.
    if (!::SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0))
        return true;
    return cues != FALSE;
}

} // namespace

bool DrawMenuItem(CDC& dc, const CMenuItem& item, const CRect& rc, const MenuItemState& state, CRect& opened)
{
    const bool drewOpened = DrawBackground(dc, item, rc, state, opened);
    if (item.IsSeparator()) {
        CPenDC pen(dc, ShadeColour(Shade::MenuSeparator));
        const int row = (rc.top + rc.bottom) / 2;
        dc.MoveTo(rc.left + kCaptionLead, row);
        dc.LineTo(rc.right - 1, row);
        return drewOpened;
    }
    const CString caption = item.GetDisplayCaption();
    if (caption.IsEmpty())
        return drewOpened;

    dc.SetTextColor(state.inactive      ? ::GetSysColor(COLOR_BTNSHADOW)
                    : item.IsDisabled() ? ShadeColour(Shade::DisabledText)
                                        : ::GetSysColor(COLOR_MENUTEXT));
    dc.SetBkMode(TRANSPARENT);
    const UINT hidePrefix = state.noAccel && !KeyboardCuesShown() ? DT_HIDEPREFIX : 0;
    if (state.bar) {
        CRect body(rc.left, rc.top, rc.right - kBarItemShadow, rc.bottom);
        dc.DrawText(caption, &body, DT_CENTER | DT_VCENTER | DT_SINGLELINE | hidePrefix);
        return drewOpened;
    }

    CBoldDC bold(dc, item.IsDefault());
    CRect text(kCaptionLeft, rc.top, rc.right, rc.bottom);
    dc.DrawText(caption, &text, DT_VCENTER | DT_SINGLELINE | hidePrefix);
    const CString shortcut = item.GetShortcutText();
    if (!shortcut.IsEmpty()) {
        CRect column(kCaptionLeft, rc.top, rc.right - kRightMargin, rc.bottom);
        dc.DrawText(shortcut, &column, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | hidePrefix);
    }
    COLORREF fill = CLR_NONE; // the check box's colour, under the radio dot's extra pixel
    if (item.IsChecked()) {
        fill = item.IsDisabled() ? ShadeColour(Shade::DisabledHighlight)
               : state.selected  ? ShadeColour(Shade::SelectedCheckBox)
                                 : ShadeColour(Shade::CheckBox);
        CPenDC pen(dc, ::GetSysColor(COLOR_HIGHLIGHT));
        CBrushDC brush(dc, fill);
        dc.Rectangle(rc.left + 1, rc.top + 1, rc.left + 20, rc.bottom - 1);
    }
    if (item.HasImage())
        DrawImage(dc, item, rc, state);
    else if (item.IsChecked())
        DrawCheckMark(dc, item, rc, fill);
    return drewOpened;
}

} // namespace menus
