// bench_toolbar.cpp -- the cost of repainting an XP toolbar.
//   ratio: 200 synchronous repaints of a 30-button CToolBarXP (images, separators, a
//   drop-down, a checked and a disabled button, an embedded CComboBoxXP) / as many repaints of
//   the same buttons in a plain CToolBar, which comctl32 paints itself (with a plain combo box);
//   once for the bar alone and once with its combo box repainted too. Figure and ceiling are
//   timed in turns, best of the rounds.
#include "bench_timer.h"

#include <framework/framework.h>
#include <loomkit/controls.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kButtons = 30, kImages = 24, kRepaints = 200, kRounds = 5;
constexpr UINT kFirstCommand = 33000, kComboId = 3100;

// 24 coloured squares on the grey a toolbar bitmap uses for its background.
HIMAGELIST MakeImages()
{
    HIMAGELIST images = ImageList_Create(16, 15, ILC_COLOR24 | ILC_MASK, kImages, 0);
    HDC screen = ::GetDC(nullptr);
    HBITMAP strip = ::CreateCompatibleBitmap(screen, 16 * kImages, 15);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(screen));
    HGDIOBJ previous = dc.SelectObject(strip);
    dc.FillSolidRect(0, 0, 16 * kImages, 15, RGB(192, 192, 192));
    for (int i = 0; i < kImages; ++i)
        dc.FillSolidRect(16 * i + 2, 2, 12, 11, RGB(40 + 8 * i, 200 - 6 * i, 90 + 5 * i));
    dc.SelectObject(previous);
    ::ReleaseDC(nullptr, screen);
    ImageList_AddMasked(images, strip, RGB(192, 192, 192));
    ::DeleteObject(strip);
    return images;
}

// The same 30 buttons on either bar: separators every sixth, the third a drop-down, the fourth
// checked, the fifth disabled, and a combo box in a placeholder at the end.
bool FillBar(CToolBar& bar, HIMAGELIST images, CComboBox& combo, bool xp)
{
    UINT ids[kButtons];
    for (int i = 0; i < kButtons; ++i)
        ids[i] = i % 6 == 5 ? ID_SEPARATOR : kFirstCommand + i;
    if (!bar.SetButtons(ids, kButtons))
        return false;
    bar.SetSizes(CSize(23, 22), CSize(16, 15));
    bar.SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    bar.SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    for (int i = 0; i < kButtons; ++i) {
        UINT id = 0, style = 0;
        int image = 0;
        bar.GetButtonInfo(i, id, style, image);
        if (id != ID_SEPARATOR)
            bar.SetButtonInfo(i, id, style, i % kImages);
    }
    bar.SetButtonStyle(2, TBBS_DROPDOWN);
    bar.SetButtonStyle(3, TBBS_CHECKBOX | TBBS_CHECKED);
    bar.SetButtonStyle(4, TBBS_BUTTON | TBBS_DISABLED);
    const CRect rect(0, 0, 120, 22);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN;
    if (xp) {
        auto& xpCombo = static_cast<CComboBoxXP&>(combo);
        return xpCombo.Create(style, rect, &bar, kComboId) &&
               static_cast<CToolBarXP&>(bar).InsertControl(-1, &xpCombo);
    }
    // The plain bar's combo box sits in a separator as wide, placed where the XP bar puts its own.
    if (!combo.Create(style, rect, &bar, kComboId))
        return false;
    TBBUTTON placeholder = {120, static_cast<int>(kComboId), 0, TBSTYLE_SEP, {}, 0, -1};
    bar.SendMessage(TB_INSERTBUTTONW, bar.GetCount(), reinterpret_cast<LPARAM>(&placeholder));
    return true;
}

void Repaints(CWnd& bar, UINT flags)
{
    for (int i = 0; i < kRepaints; ++i)
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | flags);
    ::GdiFlush();
}

} // namespace

int main()
{
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
    auto* frame = new CFrameWnd; // deletes itself with its window
    CToolBarXP xpBar;
    CToolBar plainBar;
    CComboBoxXP xpCombo;
    CComboBox plainCombo;
    HIMAGELIST images = MakeImages();
    const DWORD barStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER;
    if (!frame->Create(nullptr, L"bench_toolbar", WS_OVERLAPPEDWINDOW, CRect(40, 40, 1040, 240)) ||
        !xpBar.CreateEx(frame, TBSTYLE_FLAT, barStyle, CRect(1, 3, 6, 4), AFX_IDW_TOOLBAR) ||
        !plainBar.CreateEx(frame, TBSTYLE_FLAT, barStyle, CRect(1, 3, 6, 4), AFX_IDW_TOOLBAR + 1) ||
        !FillBar(xpBar, images, xpCombo, true) || !FillBar(plainBar, images, plainCombo, false)) {
        fprintf(stderr, "bench_toolbar: cannot create the bars\n");
        return 1;
    }
    frame->ShowWindow(SW_SHOW);
    frame->RecalcLayout();
    frame->UpdateWindow();
    CRect plainComboPlace;
    plainBar.GetItemRect(plainBar.GetCount() - 1, &plainComboPlace);
    plainCombo.SetWindowPos(nullptr, plainComboPlace.left + 1, plainComboPlace.top + 1, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER);

    struct Figure {
        const char* what;
        UINT flags;
        double xp = 1e300, plain = 1e300;
    } figures[] = {{"bar alone", 0}, {"bar and combo box", RDW_ALLCHILDREN}};
    for (int round = 0; round < kRounds; ++round) {
        for (Figure& figure : figures) {
            double start = bench::Now();
            Repaints(xpBar, figure.flags);
            figure.xp = std::min(figure.xp, bench::Now() - start);
            start = bench::Now();
            Repaints(plainBar, figure.flags);
            figure.plain = std::min(figure.plain, bench::Now() - start);
        }
    }
    CRect client;
    xpBar.GetClientRect(&client);
    printf("%d-button toolbar, %dx%d client, %d repaints each (best of %d, in turns)\n", kButtons, client.Width(),
           client.Height(), kRepaints, kRounds);
    for (const Figure& figure : figures) {
        printf("  %-18s XP %7.3f ms, comctl32 %7.3f ms a repaint, ratio %5.2f (goal: at most 2)\n", figure.what,
               figure.xp * 1e3 / kRepaints, figure.plain * 1e3 / kRepaints, figure.xp / figure.plain);
    }
    frame->DestroyWindow();
    ImageList_Destroy(images);
    return 0;
}
