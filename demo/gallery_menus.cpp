// gallery_menus.cpp -- the gallery's XP-look menus: a menu bar whose popups show images (from the
// gallery's toolbar, and of their own for commands it has no button for), a default item, checked
// and radio items, disabled items, shortcuts, a submenu and separators; opened from code, with
// snapshots of a popup, of the bar with its item open, of a submenu and of a maximised exhibit's
// system menu.
#include "gallery_menus.h"

#include "demo.h"
#include "gallery_ids.h"

#include <loomkit/menus.h>

#include <framework/dc.h>
#include <framework/fwres.h>

#include <vector>

namespace demo {

namespace {

enum Command : UINT {
    kNew = 100,
    kOpen,
    kSave,
    kSaveAs,
    kRecent1,
    kRecent2,
    kRecent3,
    kExit,
    kUndo,
    kCut,
    kCopy,
    kPaste,
    kSelectAll,
    kToolbar,
    kStatusBar,
    kSmall,
    kMedium,
    kLarge,
    kGrid,
    kAbout,
};

// The images the gallery's commands show: a coloured shape each, drawn here.
enum Image { kPageImage, kFolderImage, kDiskImage, kScissorsImage, kCopyImage, kPasteImage, kGridImage };

HIMAGELIST MakeImages()
{
    constexpr COLORREF kMask = RGB(255, 0, 255);
    struct Shape {
        COLORREF colour;
        RECT body, detail;
    } const shapes[] = {
        {RGB(250, 240, 180), {3, 1, 13, 15}, {5, 4, 11, 5}},  // page
        {RGB(230, 190, 60), {1, 4, 15, 14}, {1, 2, 7, 4}},    // folder
        {RGB(40, 90, 180), {2, 2, 14, 14}, {5, 2, 11, 7}},    // disk
        {RGB(200, 50, 50), {3, 9, 7, 14}, {9, 9, 13, 14}},    // scissors
        {RGB(120, 150, 200), {1, 1, 10, 11}, {6, 5, 15, 15}}, // copy
        {RGB(170, 120, 60), {2, 3, 14, 15}, {5, 1, 11, 4}},   // paste
        {RGB(60, 150, 90), {1, 1, 15, 15}, {7, 1, 9, 15}},    // grid
    };
    const int count = static_cast<int>(sizeof shapes / sizeof shapes[0]);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, count, 0);
    CClientDC screen(nullptr);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    for (const Shape& shape : shapes) {
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 16, 16);
        HGDIOBJ previous = memory.SelectObject(&bitmap);
        memory.FillSolidRect(0, 0, 16, 16, kMask);
        memory.FillSolidRect(&shape.body, shape.colour);
        memory.FillSolidRect(&shape.detail, RGB(40, 40, 40));
        memory.SelectObject(previous);
        ImageList_AddMasked(images, bitmap, kMask);
    }
    return images;
}

struct MenuItemSpec {
    UINT id; // 0 with a null text: a separator
    const wchar_t* text;
    UINT flags = 0; // MF_CHECKED, MF_GRAYED
    HMENU subMenu = nullptr;
};

HMENU MakeMenu(bool bar, std::initializer_list<MenuItemSpec> items)
{
    HMENU menu = bar ? CreateMenu() : CreatePopupMenu();
    for (const MenuItemSpec& item : items) {
        if (!item.text)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else if (item.subMenu)
            AppendMenuW(menu, MF_POPUP | item.flags, reinterpret_cast<UINT_PTR>(item.subMenu), item.text);
        else
            AppendMenuW(menu, MF_STRING | item.flags, item.id, item.text);
    }
    return menu;
}

struct GalleryMenus {
    HMENU bar, file, recent, edit, view, window, help;
};

GalleryMenus MakeMenus()
{
    GalleryMenus menus;
    menus.recent =
        MakeMenu(false, {{kRecent1, L"&1 rose.dsn"}, {kRecent2, L"&2 tulip.dsn"}, {kRecent3, L"&3 leaf.dsn"}});
    menus.file = MakeMenu(false, {{kNew, L"&New\tCtrl+N"},
                                  {kOpen, L"&Open...\tCtrl+O"},
                                  {kSave, L"&Save\tCtrl+S"},
                                  {kSaveAs, L"Save &As..."},
                                  {0, nullptr},
                                  {0, L"&Recent designs", 0, menus.recent},
                                  {0, nullptr},
                                  {ID_EXHIBIT_CLOSE, L"&Close exhibit\tCtrl+F4"},
                                  {kExit, L"E&xit\tAlt+F4"}});
    SetMenuDefaultItem(menus.file, kOpen, FALSE);
    menus.edit = MakeMenu(false, {{kUndo, L"&Undo\tCtrl+Z", MF_GRAYED},
                                  {0, nullptr},
                                  {kCut, L"Cu&t\tCtrl+X"},
                                  {kCopy, L"&Copy\tCtrl+C"},
                                  {kPaste, L"&Paste\tCtrl+V", MF_GRAYED},
                                  {0, nullptr},
                                  {kSelectAll, L"Select &All\tCtrl+A"}});
    menus.view = MakeMenu(false, {{kToolbar, L"&Toolbar", MF_CHECKED},
                                  {kStatusBar, L"&Status Bar", MF_CHECKED},
                                  {0, nullptr},
                                  {kSmall, L"S&mall stitches"},
                                  {kMedium, L"M&edium stitches"},
                                  {kLarge, L"&Large stitches"},
                                  {0, nullptr},
                                  {kGrid, L"&Grid", MF_CHECKED}});
    CheckMenuRadioItem(menus.view, kSmall, kLarge, kMedium, MF_BYCOMMAND);
    menus.window = MakeMenu(false, {{ID_WINDOW_CASCADE, L"&Cascade"},
                                    {ID_WINDOW_TILE_HORZ, L"Tile &horizontally"},
                                    {ID_WINDOW_TILE_VERT, L"Tile &vertically"}});
    menus.help = MakeMenu(false, {{ID_APP_ABOUT_GALLERY, L"&About the gallery..."}});
    menus.bar = MakeMenu(true, {{0, L"&File", 0, menus.file},
                                {0, L"&Edit", 0, menus.edit},
                                {0, L"&View", 0, menus.view},
                                {0, L"&Window", 0, menus.window},
                                {0, L"&Help", 0, menus.help}});
    return menus;
}

// The visible popup-menu window showing a menu (any menu, for a null one).
HWND PopupOf(HMENU menu)
{
    for (HWND hwnd = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); hwnd;
         hwnd = FindWindowExW(nullptr, hwnd, L"#32768", nullptr))
        if (IsWindowVisible(hwnd) &&
            (!menu || reinterpret_cast<HMENU>(SendMessageW(hwnd, MN_GETHMENU, 0, 0)) == menu))
            return hwnd;
    return nullptr;
}

// Steps run inside a menu loop from a thread timer, which the loop dispatches; after the last
// one the menu is closed.
std::vector<std::function<void()>> g_steps;
size_t g_nextStep = 0;
bool g_stepsDone = false;

int g_ticksWithoutPopup = 0;
constexpr int kTicksToWaitForPopup = 40; // six seconds

void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD)
{
    // A step runs once a popup is up (the menu is opened by code or typed keys after the steps
    // start), or when none has come for a while.
    if (!PopupOf(nullptr) && ++g_ticksWithoutPopup < kTicksToWaitForPopup)
        return;
    if (g_nextStep < g_steps.size()) {
        g_steps[g_nextStep++]();
        return;
    }
    KillTimer(nullptr, timer);
    g_stepsDone = true;
    EndMenu();
}

void StartSteps(std::vector<std::function<void()>> steps)
{
    g_steps = std::move(steps);
    g_nextStep = 0;
    g_ticksWithoutPopup = 0;
    g_stepsDone = false;
    SetTimer(nullptr, 0, 150, RunStep);
}

// Handles messages until the steps are done: a menu loop started by typed keys runs inside.
void PumpUntilStepsDone()
{
    MSG msg;
    while (!g_stepsDone && GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Type(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

CRect ScreenRect(HWND hwnd)
{
    CRect rect;
    GetWindowRect(hwnd, &rect);
    return rect;
}

CRect Union(std::initializer_list<CRect> rects)
{
    CRect area = *rects.begin();
    for (const CRect& rect : rects)
        area = CRect(std::min(area.left, rect.left), std::min(area.top, rect.top), std::max(area.right, rect.right),
                     std::max(area.bottom, rect.bottom));
    return area;
}

// The area around some windows, with a margin.
CRect Around(std::initializer_list<CRect> rects)
{
    CRect area = Union(rects);
    area.InflateRect(12, 12);
    return area;
}

void KeyToPopup(HMENU menu, WORD key)
{
    if (HWND popup = PopupOf(menu)) {
        PostMessageW(popup, WM_KEYDOWN, key, 0);
        PostMessageW(popup, WM_KEYUP, key, 0);
    }
}

// A typed character: the popup asks its owner (WM_MENUCHAR), which asks CMenuXP.
void CharToPopup(HMENU menu, wchar_t ch)
{
    if (HWND popup = PopupOf(menu))
        PostMessageW(popup, WM_CHAR, ch, 0);
}

// The menu bar's items on the screen.
CRect MenuBarRect(HWND window, HMENU bar)
{
    CRect area, item;
    for (int i = 0; i < GetMenuItemCount(bar); ++i)
        if (GetMenuItemRect(window, bar, i, &item))
            area = area.IsRectEmpty() ? item : Union({area, item});
    return area;
}

HIMAGELIST g_images = nullptr;

} // namespace

void StartXPMenus(CMDIFrameWnd& frame)
{
    CMenuXP::InitializeHook();
    CMenuXP::SetXPLookNFeel(&frame, true);
    CMenuXP::UpdateMenuBar(&frame);
}

void StopXPMenus()
{
    CMenuXP::UninitializeHook();
    if (g_images)
        ImageList_Destroy(g_images);
    g_images = nullptr;
}

void RunInNextPopup(std::function<void()> action) { StartSteps({std::move(action)}); }

void SnapshotNextPopup(const wchar_t* state, const ScreenSnapshot& snapshot)
{
    RunInNextPopup([state, snapshot] {
        if (HWND popup = PopupOf(nullptr))
            snapshot(state, Around({ScreenRect(popup)}));
    });
}

void ShowXPMenus(CMDIFrameWnd& frame, const ScreenSnapshot& snapshot, const std::function<void()>& restoreMenuBar)
{
    GalleryMenus menus = MakeMenus();
    ::SetMenu(frame, menus.bar);
    // Images for the commands the toolbar has no button for; the others come from the toolbar.
    g_images = MakeImages();
    const struct {
        UINT id;
        int image;
    } imaged[] = {{kNew, kPageImage},  {kOpen, kFolderImage}, {kSave, kDiskImage}, {kCut, kScissorsImage},
                  {kCopy, kCopyImage}, {kPaste, kPasteImage}, {kGrid, kGridImage}};
    for (const auto& item : imaged)
        CMenuXP::SetMenuItemImage(item.id, g_images, item.image);
    CMenuXP::UpdateMenuBar(&frame);
    for (HMENU popup : {menus.file, menus.recent, menus.edit, menus.view, menus.window, menus.help})
        CMenuXP::SetXPLookNFeel(&frame, popup, true, false);
    Print(L"  XP look: menu bar owner-drawn %s, File popup owner-drawn %s\n",
          CMenuXP::IsOwnerDrawn(menus.bar) ? L"yes" : L"NO", CMenuXP::IsOwnerDrawn(menus.file) ? L"yes" : L"NO");

    const CRect gallery = ScreenRect(frame);
    // A popup opened from code with its default item selected: bold, its image raised.
    StartSteps({[&] { KeyToPopup(menus.file, VK_DOWN); }, [&] { KeyToPopup(menus.file, VK_DOWN); },
                [&] { snapshot(L"menu-popup", Around({ScreenRect(PopupOf(menus.file))})); }});
    frame.SetForegroundWindow();
    TrackPopupMenu(menus.file, TPM_RETURNCMD, gallery.left + 40, gallery.top + 70, 0, frame, nullptr);
    Print(L"  File popup opened from code, Open selected, closed again\n");

    // The menu bar from the keyboard: Window opened under its bar item (the seam joins them), its
    // images the toolbar's; then File, whose submenu opens by its mnemonic.
    const CRect bar = MenuBarRect(frame, menus.bar);
    StartSteps({[] {},
                [&] {
                    snapshot(L"menu-bar", Around({bar, ScreenRect(PopupOf(menus.window))}));
                },
                [&] { KeyToPopup(menus.window, VK_LEFT); }, [&] { KeyToPopup(menus.view, VK_LEFT); },
                [&] { KeyToPopup(menus.edit, VK_LEFT); }, [&] { CharToPopup(menus.file, L'r'); },
                [&] {
                    snapshot(L"menu-submenu",
                             Around({bar, ScreenRect(PopupOf(menus.file)), ScreenRect(PopupOf(menus.recent))}));
                }});
    frame.SetForegroundWindow();
    Type({VK_F10, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_DOWN});
    PumpUntilStepsDone();
    Print(L"  menu bar opened with F10: Window under its item, then File and its submenu by mnemonic\n");
    restoreMenuBar();
    ::DestroyMenu(menus.bar);

    // A maximised exhibit puts its system menu in the frame's bar: that popup stays the system's.
    CMDIChildWnd* exhibit = frame.MDIGetActive();
    if (!exhibit)
        return;
    exhibit->MDIMaximize();
    CMenuXP::UpdateMenuBar(&frame);
    const HMENU systemMenu = ::GetSystemMenu(*exhibit, FALSE);
    const CRect frameBar = MenuBarRect(frame, ::GetMenu(frame));
    StartSteps({[] {}, [&] { snapshot(L"menu-mdi-system", Around({frameBar, ScreenRect(PopupOf(systemMenu))})); }});
    frame.SetForegroundWindow();
    Type({VK_F10, VK_DOWN}); // the bar's first item: the exhibit's icon
    PumpUntilStepsDone();
    Print(L"  a maximised exhibit's system menu from the frame's bar: owner-drawn %s (left to the system)\n",
          CMenuXP::IsOwnerDrawn(systemMenu) ? L"YES" : L"no");
    exhibit->MDIRestore();
}

} // namespace demo
