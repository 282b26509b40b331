// bench_menus.cpp -- the cost of the XP-look menus.
//   popup ratio: opening, painting and closing a 30-item XP popup (captions, shortcuts, images,
//                separators) / the same popup drawn by the system, not owner-drawn
//   hook ratio:  the system popup with the engine's hook installed (owner unmarked, so the popup
//                keeps the system look) / the same without the hook
//   item ratio:  OnDrawItem of one popup item / one block transfer of its rectangle
// The three popups take turns, round after round, and each keeps its best round.
// The popup closes at the owner's WM_ENTERIDLE: the menu loop is idle once the popup is painted.
#include "bench_timer.h"

#include <loomkit/menus.h>
#include <loomkit/xpui.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kItems = 30, kOpenings = 20, kRounds = 5, kDraws = 2000;

// Forwards the menu messages as a host does and closes every menu as soon as it is idle.
LRESULT CALLBACK Owner(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Both popups share this procedure. The system popup has no owner-drawn items, so only the XP
    // popup brings the measure and draw messages here.
    switch (message) {
    case WM_MEASUREITEM:
        CMenuXP::OnMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        return CMenuXP::OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam), hwnd);
    case WM_ENTERIDLE:
        // Dialog boxes send WM_ENTERIDLE too, with another wParam. EndMenu makes the
        // TrackPopupMenu call blocked in TimeOpenings return; without it the benchmark would wait
        // for a user to dismiss each popup.
        if (wParam == MSGF_MENU)
            EndMenu();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

HWND CreateOwner()
{
    WNDCLASSW ownerClass = {};
    ownerClass.lpfnWndProc = Owner;
    ownerClass.hInstance = GetModuleHandleW(nullptr);
    ownerClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    ownerClass.lpszClassName = L"LoomkitBenchMenuOwner";
    RegisterClassW(&ownerClass);
    HWND owner = CreateWindowExW(0, ownerClass.lpszClassName, L"bench", WS_POPUP | WS_VISIBLE, 100, 80, 640, 800,
                                 nullptr, nullptr, ownerClass.hInstance, nullptr);
    // Paints the owner now, so that its first WM_PAINT does not fall into a timed opening.
    UpdateWindow(owner);
    return owner;
}

// 30 items: every fifth a separator, the others with a caption and a shortcut, half with images.
HMENU CreateTestMenu()
{
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < kItems; ++i) {
        // Positions 4, 9, 14, 19, 24 and 29 become separators, which leaves 24 commands.
        if (i % 5 == 4) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        wchar_t caption[64];
        // The tab starts the shortcut column of the menu text. Letters wrap after Z, so item 26
        // shows Ctrl+Shift+A again.
        swprintf(caption, 64, L"&Command number %d\tCtrl+Shift+%c", i, L'A' + i % 26);
        // The id keeps the position, 1000 + i, and main relies on that to attach images.
        // Separators leave gaps: no item has id 1004.
        AppendMenuW(menu, MF_STRING, 1000 + i, caption);
    }
    return menu;
}

// The caller owns the returned list; main destroys it after the menus.
HIMAGELIST CreateImages()
{
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 1);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The inner square leaves a border of 2 pixels in the mask colour, so each image has
    // transparent pixels as well as opaque ones.
    RECT all = {0, 0, 16, 16}, square = {2, 2, 14, 14};
    HBRUSH mask = CreateSolidBrush(RGB(255, 0, 255)), ink = CreateSolidBrush(RGB(200, 40, 40));
    FillRect(memory, &all, mask);
    FillRect(memory, &square, ink);
    // A bitmap can be selected into only one device context at a time, so it has to leave this one
    // before ImageList_AddMasked works with it and before it is deleted.
    SelectObject(memory, previous);
    // Magenta pixels become the transparent part. The list copies the pixels, so the bitmap can be
    // deleted below.
    ImageList_AddMasked(images, bitmap, RGB(255, 0, 255));
    DeleteObject(mask);
    DeleteObject(ink);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return images;
}

double TimeOpenings(HWND owner, HMENU menu)
{
    const double start = bench::Now();
    for (int i = 0; i < kOpenings; ++i) {
        SetForegroundWindow(owner);
        TrackPopupMenu(menu, TPM_RETURNCMD, 150, 100, 0, owner, nullptr);
    }
    return (bench::Now() - start) / kOpenings;
}

struct PopupTimes {
    double system = 1e9, hooked = 1e9, xp = 1e9;
};

// Round after round, the system popup without the hook, with it, and the XP popup; the best
// round of each.
PopupTimes TimePopups(HWND owner, HMENU system, HMENU xp)
{
    PopupTimes best;
    CWnd* wnd = CWnd::FromHandle(owner);
    for (int round = 0; round < kRounds; ++round) {
        best.system = std::min(best.system, TimeOpenings(owner, system));
        CMenuXP::InitializeHook();
        best.hooked = std::min(best.hooked, TimeOpenings(owner, system));
        CMenuXP::SetXPLookNFeel(wnd, true);
        best.xp = std::min(best.xp, TimeOpenings(owner, xp));
        CMenuXP::SetXPLookNFeel(wnd, false);
        CMenuXP::UninitializeHook();
    }
    return best;
}

} // namespace

int main()
{
    HWND owner = CreateOwner();
    HIMAGELIST images = CreateImages();
    if (!owner || !images) {
        fprintf(stderr, "bench_menus: cannot create the owner window or the images\n");
        return 1;
    }

    HMENU system = CreateTestMenu();
    HMENU xp = CreateTestMenu();
    for (int i = 0; i < kItems; i += 2)
        CMenuXP::SetMenuItemImage(1000 + i, images, 0);
    CMenuXP::SetXPLookNFeel(CWnd::FromHandle(owner), xp, true, false);
    const PopupTimes popups = TimePopups(owner, system, xp);

    CMenuXP::InitializeHook(); // the item drawing below, as inside a popup
    // One item with a caption, a shortcut and an image, as the popup asks for it.
    const RECT item = {3, 3, 240, 23};
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    GetMenuItemInfoW(xp, 0, TRUE, &info);
    HDC window = GetDC(owner);
    DRAWITEMSTRUCT draw = {ODT_MENU, 0,    1000,           ODA_DRAWENTIRE, 0, reinterpret_cast<HWND>(xp),
                           window,   item, info.dwItemData};
    const double drawing = bench::BestOf(5,
                                         [&] {
                                             for (int i = 0; i < kDraws; ++i)
                                                 CMenuXP::OnDrawItem(&draw, owner);
                                             GdiFlush();
                                         }) /
                           kDraws;
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, item.right, item.bottom);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    const double transfer = bench::BestOf(5,
                                          [&] {
                                              for (int i = 0; i < kDraws; ++i)
                                                  BitBlt(window, item.left, item.top, item.right - item.left,
                                                         item.bottom - item.top, memory, item.left, item.top, SRCCOPY);
                                              GdiFlush();
                                          }) /
                            kDraws;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(owner, window);
    CMenuXP::UninitializeHook();

    printf("a %d-item popup (24 commands with shortcuts, 12 of them with images, 6 separators), opened, painted\n"
           "and closed %d times (best of 5); one %ldx%ld item drawn %d times\n",
           kItems, kOpenings, item.right - item.left, item.bottom - item.top, kDraws);
    printf("  system popup:          %8.3f ms per opening\n", popups.system * 1e3);
    printf("  ... with the hook:     %8.3f ms per opening\n", popups.hooked * 1e3);
    printf("  XP popup:              %8.3f ms per opening\n", popups.xp * 1e3);
    printf("  hook ratio:            %8.2f (goal: at most 1.05)\n", popups.hooked / popups.system);
    printf("  popup ratio:           %8.2f (goal: at most 1.25)\n", popups.xp / popups.system);
    printf("  OnDrawItem:            %8.4f ms per item\n", drawing * 1e3);
    printf("  block transfer:        %8.4f ms per item rectangle\n", transfer * 1e3);
    printf("  item ratio:            %8.2f\n", drawing / transfer);
    DestroyMenu(system);
    DestroyMenu(xp);
    ImageList_Destroy(images);
    DestroyWindow(owner);
    return 0;
}
