// menu_owner.cpp -- the owner window of the real-popup tests and its menu-loop driver.
#include "menu_owner.h"

namespace menu_test {

namespace {

// Opens real popup menus and menu bars on a window with a known background and runs a test's steps
// while they are open. Tracking a menu blocks its caller, so the steps run from messages the owner
// gets meanwhile: Arm stores them, the first WM_ENTERIDLE runs step one, and timer ticks run the
// rest and then end the menu. The window procedure offers a message to the menu loop first, then
// passes owner-draw and menu-key messages to CMenuXP or paints the pattern. The loop refers to the
// owner's m_hwnd, so it can be used only once the window exists.
const wchar_t kClassName[] = L"LoomkitMenuOwner";
constexpr UINT_PTR kStepTimer = 1, kFallbackTimer = 2;
constexpr UINT kStepMs = 40, kFallbackMs = 5000;

struct PopupSearch {
    HMENU menu;
    HWND found;
};

// Returning FALSE stops the enumeration at the first match. The class and visibility tests come
// first, so MN_GETHMENU goes to visible menu windows only. Ten characters are enough: a longer
// class name is cut to nine and still differs from the six of #32768.
BOOL CALLBACK FindPopup(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<PopupSearch*>(param);
    wchar_t className[10] = L"";
    GetClassNameW(hwnd, className, 10);
    if (lstrcmpW(className, L"#32768") == 0 && IsWindowVisible(hwnd) &&
        reinterpret_cast<HMENU>(SendMessageW(hwnd, MN_GETHMENU, 0, 0)) == search->menu) {
        search->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Each key is released before the next goes down, so VK_MENU followed by 'F' is a tap of Alt and
// then F, not a chord.
void Type(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (WORD key : keys) {
        INPUT down = {};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        INPUT up = down;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(down);
        inputs.push_back(up);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

} // namespace

// Depends on screen coordinates alone, so a test can work out what lies under a popup. (150, 120)
// gives red 40 + 1050 % 200 = 90, green 60 + 600 % 180 = 120 and blue 90 + 270 % 100 = 160.
COLORREF MenuOwner::PatternAt(int screenX, int screenY)
{
    return RGB(40 + (screenX * 7) % 200, 60 + (screenY * 5) % 180, 90 + (screenX + screenY) % 100);
}

MenuOwner::MenuOwner(HMENU bar)
{
    WNDCLASSW ownerClass = {};
    ownerClass.lpfnWndProc = Procedure;
    ownerClass.hInstance = GetModuleHandleW(nullptr);
    ownerClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    ownerClass.lpszClassName = kClassName;
    RegisterClassW(&ownerClass); // fails harmlessly once registered

    // The pattern, in screen coordinates of the window's client area.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kWidth;
    info.bmiHeader.biHeight = -kHeight; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_pattern = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hwnd = CreateWindowExW(0, kClassName, L"menu owner", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight, nullptr,
                             bar, GetModuleHandleW(nullptr), this);
    POINT origin = {0, 0};
    // The pixels can be filled only now: the client origin is known once the window exists, and a
    // menu bar moves it down. The RedrawWindow below replaces whatever was painted before.
    ClientToScreen(m_hwnd, &origin);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF colour = PatternAt(origin.x + x, origin.y + y);
            // COLORREF keeps red in the low byte, a 32-bit DIB keeps blue there: RGB(90, 120, 160)
            // is stored as 0x005A78A0.
            pixels[y * kWidth + x] = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        }
    CMenuXP::SetXPLookNFeel(Wnd(), true);
    SetForegroundWindow(m_hwnd);
    RedrawWindow(m_hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    gui_test::PumpMessages();
}

MenuOwner::~MenuOwner()
{
    // The window goes before the bitmap, because its WM_PAINT selects m_pattern.
    DestroyWindow(m_hwnd);
    DeleteObject(m_pattern);
    gui_test::PumpMessages();
}

int MenuLoop::TrackPopup(HMENU menu, POINT at, std::vector<Step> steps)
{
    Arm(std::move(steps));
    SetForegroundWindow(m_owner);
    // Blocks until the menu closes. With TPM_RETURNCMD the result is the chosen item's id, or 0
    // when EndMenu closed the menu without a choice.
    const int result = TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, m_owner, nullptr);
    KillTimer(m_owner, kFallbackTimer);
    gui_test::PumpMessages();
    return result;
}

void MenuLoop::TrackMenuBar(std::initializer_list<WORD> keys, std::vector<Step> steps)
{
    Arm(std::move(steps));
    SetForegroundWindow(m_owner);
    Type(keys);
    // The menu loop runs inside this pump, from the keys' WM_SYSCOMMAND.
    const DWORD start = GetTickCount();
    // Both flags are needed: m_inMenu is still false before the keys are handled, and m_stepsRan
    // turns true just before EndMenu. The limit of 10 seconds leaves the 5-second fallback timer
    // time to act first.
    while (!m_stepsRan || m_inMenu) {
        gui_test::PumpMessages();
        if (GetTickCount() - start > 2 * kFallbackMs)
            break;
        Sleep(5);
    }
    KillTimer(m_owner, kFallbackTimer);
    gui_test::PumpMessages();
}

void MenuLoop::Arm(std::vector<Step> steps)
{
    m_steps = std::move(steps);
    m_nextStep = 0;
    m_stepsRan = false;
    SetTimer(m_owner, kFallbackTimer, kFallbackMs, nullptr); // a test never hangs in a menu
}

void MenuLoop::NextStep()
{
    if (m_nextStep < m_steps.size()) {
        // The index moves on before the step runs, so a WM_ENTERIDLE arriving during the first
        // step can't start it again. Two steps run at the first idle and about 40 ms later; the
        // tick after that ends the menu.
        m_steps[m_nextStep++]();
        SetTimer(m_owner, kStepTimer, kStepMs, nullptr);
        return;
    }
    KillTimer(m_owner, kStepTimer);
    m_stepsRan = true;
    EndMenu();
}

bool MenuLoop::Handle(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_ENTERMENULOOP:
        m_inMenu = true;
        return false;
    case WM_EXITMENULOOP:
        m_inMenu = false;
        return false;
    case WM_ENTERIDLE:
        // WM_ENTERIDLE comes repeatedly, but only the first may start the steps. With an empty
        // list m_nextStep stays 0, and m_stepsRan is what stops a second start.
        if (wParam == MSGF_MENU && m_nextStep == 0 && !m_stepsRan)
            NextStep();
        return true;
    case WM_TIMER:
        if (wParam == kStepTimer) {
            NextStep();
        } else if (wParam == kFallbackTimer) {
            KillTimer(m_owner, kFallbackTimer);
            KillTimer(m_owner, kStepTimer);
            ADD_FAILURE() << "the menu loop was closed by the fallback timer";
            EndMenu();
        } else {
            return false;
        }
        return true;
    default:
        return false;
    }
}

LRESULT CALLBACK MenuOwner::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        // Stored here because messages reach Handle before CreateWindowExW returns. Messages sent
        // ahead of WM_NCCREATE find no user data and go to DefWindowProcW.
        static_cast<MenuOwner*>(create->lpCreateParams)->m_hwnd = hwnd;
    }
    auto* owner = reinterpret_cast<MenuOwner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return owner ? owner->Handle(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT MenuOwner::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_loop.Handle(message, wParam))
        return 0;
    switch (message) {
    case WM_MEASUREITEM:
        CMenuXP::OnMeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        return CMenuXP::OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam), m_hwnd);
    case WM_MENUCHAR:
        return CMenuXP::OnMenuChar(reinterpret_cast<HMENU>(lParam), LOWORD(wParam), HIWORD(wParam));
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(m_hwnd, &ps);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(source, m_pattern);
        BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
        SelectObject(source, previous);
        DeleteDC(source);
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

HWND PopupWindowOf(HMENU menu)
{
    PopupSearch search = {menu, nullptr};
    EnumWindows(FindPopup, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

WNDPROC PreviousProcedure(HWND popup) { return reinterpret_cast<WNDPROC>(GetPropW(popup, L"XPWndProp_OldProc")); }

} // namespace menu_test
