// demo_gallery.cpp -- the gallery window: each GUI part of the library shown on a panel of its
// own, with PNG snapshots of its states when the demo is given a snapshot folder.
//
// A new part joins by adding a function to kExhibits: it gets its panel (a child window it may
// put its controls on) and the gallery, which takes the snapshots.
#include "demo.h"
#include "gallery_menus.h"

#include <loomkit/menus.h>
#include <loomkit/progress.h>

#include <framework/dc.h>
#include <framework/menu.h>
#include <framework/wnd.h>
#include <framework/wndclass.h>
#include <snapshot/snapshot.h>

#include <memory>
#include <vector>

namespace demo {

namespace {

constexpr int kPanelWidth = 320, kPanelHeight = 200, kGap = 8, kColumns = 2;
constexpr int kCaptionHeight = 18;
const wchar_t kPanelClass[] = L"LoomkitGalleryPanel";

// A framed area with its caption at the top left.
class Panel : public CWnd {
public:
    explicit Panel(const wchar_t* caption) : m_caption(caption) {}

protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(236, 233, 216));
        dc.FillSolidRect(0, 0, client.Width(), kCaptionHeight, RGB(90, 110, 150));
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 255));
        HGDIOBJ previous = dc.SelectStockObject(DEFAULT_GUI_FONT);
        dc.TextOut(4, 2, m_caption);
        dc.SelectObject(previous);
    }
    int OnEraseBkgnd(CDC*) override { return TRUE; }

private:
    CString m_caption;
};

// The gallery's own window: a host of the XP-look menus, so it hands their messages to CMenuXP.
class GalleryWindow : public CWnd {
protected:
    void OnMeasureItem(int, MEASUREITEMSTRUCT* measure) override { CMenuXP::OnMeasureItem(measure); }
    void OnDrawItem(int, DRAWITEMSTRUCT* draw) override { CMenuXP::OnDrawItem(draw, m_hWnd); }
    LRESULT OnMenuChar(UINT ch, UINT flags, CMenu* menu) override
    {
        return CMenuXP::OnMenuChar(menu->GetSafeHmenu(), ch, flags);
    }
};

class Gallery {
public:
    explicit Gallery(const Options& options) : m_options(options) {}

    bool Open()
    {
        WNDCLASSW panelClass = {};
        panelClass.lpfnWndProc = AfxWndProc;
        panelClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        panelClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        panelClass.lpszClassName = kPanelClass;
        if (!AfxRegisterClass(&panelClass))
            return false;
        CRect rect(60, 60, 60 + kColumns * (kPanelWidth + kGap) + kGap, 60 + kPanelHeight + 2 * kGap);
        return m_window.CreateEx(0, kPanelClass, L"loomkit gallery",
                                 WS_POPUP | WS_VISIBLE | WS_BORDER | WS_CLIPCHILDREN, rect, nullptr, 0) != FALSE;
    }

    // The next panel, on the gallery's grid; the window grows to hold it.
    CWnd* AddPanel(const wchar_t* caption)
    {
        const int index = static_cast<int>(m_panels.size());
        const int rows = index / kColumns + 1;
        FitClient(kColumns * (kPanelWidth + kGap) + kGap, rows * (kPanelHeight + kGap) + kGap);
        const int x = kGap + (index % kColumns) * (kPanelWidth + kGap);
        const int y = kGap + (index / kColumns) * (kPanelHeight + kGap);
        auto panel = std::make_unique<Panel>(caption);
        if (!panel->Create(kPanelClass, caption, WS_VISIBLE | WS_CLIPCHILDREN,
                           CRect(x, y, x + kPanelWidth, y + kPanelHeight), &m_window, index + 1))
            return nullptr;
        panel->UpdateWindow();
        m_panels.push_back(std::move(panel));
        return m_panels.back().get();
    }

    // The client area of the given size, whatever the frame and the menu bar take.
    void FitClient(int width, int height)
    {
        CRect rect(0, 0, width, height);
        ::AdjustWindowRectEx(&rect, m_window.GetStyle(), ::GetMenu(m_window) != nullptr, 0);
        m_window.SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }

    CWnd& Window() { return m_window; }

    // Saves the whole gallery as "gallery-<state>.png" in the snapshot folder, if there is one.
    void Snapshot(const wchar_t* state)
    {
        if (m_options.snapshotDir.empty())
            return;
        PumpMessages();
        m_window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Save(state, snapshot::Image::OfClient(m_window));
    }

    // Saves an area of the screen as it is now (popup menus over the gallery, say).
    void SnapshotScreen(const wchar_t* state, const RECT& area)
    {
        if (m_options.snapshotDir.empty())
            return;
        HDC screen = ::GetDC(nullptr);
        Save(state, snapshot::Image::OfDC(screen, area));
        ::ReleaseDC(nullptr, screen);
    }

    static void PumpMessages()
    {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

private:
    void Save(const wchar_t* state, const snapshot::Image& image)
    {
        std::wstring path = m_options.snapshotDir + L"\\gallery-" + state + L".png";
        bool saved = image.WritePng(path);
        Print(L"  snapshot %s: %s\n", path.c_str(), saved ? L"saved" : L"NOT SAVED");
    }

    const Options& m_options;
    GalleryWindow m_window;
    std::vector<std::unique_ptr<Panel>> m_panels; // destroyed before the gallery's window
};

// Progress: a two-line message over a bar running from 0 to 100 %, next to a message without a bar.
void ShowProgress(Gallery& gallery)
{
    CWnd* withBar = gallery.AddPanel(L"Progress window");
    CWnd* messageOnly = gallery.AddPanel(L"Progress window without the bar");
    if (!withBar || !messageOnly) {
        Print(L"  cannot make the panels\n");
        return;
    }
    CProgressMsgWnd progress, message;
    message.m_bBar = false;
    bool shown = progress.Create(withBar, L"Saving the design\nPlease wait...");
    shown = message.Create(messageOnly, L"Reading the thread charts") && shown;
    Print(L"  progress windows created: %s\n", shown ? L"yes" : L"NO");
    if (!shown)
        return;
    struct Step {
        int percent;
        const wchar_t* state;
    } const steps[] = {{0, L"progress-000"}, {50, L"progress-050"}, {100, L"progress-100"}};
    for (int percent = 0; percent <= 100; ++percent) {
        progress.SetPercentPos(percent);
        Gallery::PumpMessages();
        Sleep(5);
        for (const Step& step : steps)
            if (step.percent == percent) {
                Print(L"  at %3d %%: position %.2f\n", percent, progress.GetProgressPos());
                gallery.Snapshot(step.state);
            }
    }
}

// The XP-look menus: the gallery's own menu bar and its popups.
void ShowMenus(Gallery& gallery)
{
    ShowXPMenus(gallery.Window(), [&](const wchar_t* state, const RECT& area) { gallery.SnapshotScreen(state, area); });
}

using Exhibit = void (*)(Gallery&);
constexpr Exhibit kExhibits[] = {ShowProgress, ShowMenus};

void RunGallery(const Options& options)
{
    if (!options.snapshotDir.empty())
        CreateDirectoryW(options.snapshotDir.c_str(), nullptr);
    Gallery gallery(options);
    if (!gallery.Open()) {
        Print(L"cannot open the gallery window\n");
        return;
    }
    for (Exhibit exhibit : kExhibits)
        exhibit(gallery);
    UninitializeXPMenus();
}

} // namespace

const Section kGallerySection(50, L"Gallery", RunGallery);

} // namespace demo
