// demo_gallery.cpp -- the gallery: an MDI application window in which each GUI part of the
// library is shown in an exhibit window of its own, with PNG snapshots of its states when the
// demo is given a snapshot folder.
//
// A new part joins by adding a function to kExhibits: it gets an exhibit window (a pane it may
// put its controls on) and the gallery, which takes the snapshots. Without --interactive the
// gallery closes once the exhibits have run; with it, it stays for a person to drive.
#include "demo.h"
#include "gallery_controls.h"
#include "gallery_frame.h"
#include "gallery_ids.h"
#include "gallery_menus.h"
#include "gallery_sketch.h"

#include <loomkit/barstate.h>
#include <loomkit/menus.h>
#include <loomkit/progress.h>

#include <framework/app.h>
#include <framework/cmdui.h>
#include <framework/dc.h>
#include <framework/dialog.h>
#include <framework/fwres.h>
#include <framework/dockcontext.h>
#include <framework/mdi.h>
#include <framework/menu.h>
#include <framework/statusbar.h>
#include <framework/toolbar.h>
#include <snapshot/snapshot.h>

namespace demo {

namespace {

constexpr int kPaneWidth = 320, kPaneHeight = 200, kGap = 8, kColumns = 2;
constexpr DWORD kExhibitStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The application object: its own table answers the About command, as an application's does.
class GalleryApp : public CWinApp {
public:
    GalleryApp() : CWinApp(L"loomkit gallery") {}

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnAppAbout()
    {
        CDialog about(IDD_ABOUT);
        about.DoModal();
    }
};

const AFX_CMDMAP_ENTRY GalleryApp::commandEntries[] = {{ID_APP_ABOUT_GALLERY, &GalleryApp::OnAppAbout}};
const AFX_CMDMAP GalleryApp::commandMap{&CWinApp::commandMap, GalleryApp::commandEntries};

GalleryApp theApp;

// The area of an exhibit window that an exhibit puts its windows on.
class ExhibitPane : public CWnd {
protected:
    void OnPaint() override
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(236, 233, 216));
    }
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
};

// An exhibit's child window; it lives on the heap and goes with its window.
class ExhibitWindow : public CMDIChildWnd {
public:
    // A window whose pane is the pane size, at a place in the MDI client.
    static ExhibitWindow* Open(CMDIFrameWnd* frame, const wchar_t* title, CPoint place)
    {
        CRect rect(place, CSize(kPaneWidth, kPaneHeight));
        ::AdjustWindowRectEx(&rect, kExhibitStyle, FALSE, WS_EX_MDICHILD);
        rect.OffsetRect(place.x - rect.left, place.y - rect.top);
        auto* exhibit = new ExhibitWindow;
        if (!exhibit->Create(nullptr, title, kExhibitStyle, rect, frame))
            return nullptr; // deleted on the way
        if (!exhibit->m_pane.Create(nullptr, L"", WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, kPaneWidth, kPaneHeight),
                                    exhibit, AFX_IDW_PANE_FIRST)) {
            exhibit->MDIDestroy();
            return nullptr;
        }
        return exhibit;
    }

    CWnd* Pane() { return &m_pane; }

private:
    ExhibitPane m_pane;
};

class Gallery {
public:
    explicit Gallery(const Options& options) : m_options(options) {}
    ~Gallery()
    {
        // Closed by the demo, not by its user: no WM_QUIT for the loop of whoever runs next.
        theApp.m_pMainWnd = nullptr;
        if (m_frame)
            m_frame->DestroyWindow(); // the frame object goes with its window
        PumpMessages();
    }
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    bool Open()
    {
        auto* frame = new GalleryFrame;
        if (!frame->LoadFrame(IDR_GALLERY, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN))
            return false; // deleted on the way
        m_frame = frame;
        theApp.m_pMainWnd = frame;
        StartXPMenus(*frame);
        frame->MoveWindow(60, 60, 700, 300);
        frame->ShowWindow(SW_SHOW);
        frame->UpdateWindow();
        return true;
    }

    // The next exhibit's pane, on the gallery's grid; the frame grows to hold it.
    CWnd* AddPanel(const wchar_t* caption)
    {
        const int index = m_exhibits++;
        const CPoint place(kGap + (index % kColumns) * (PaneWindowSize().cx + kGap),
                           kGap + (index / kColumns) * (PaneWindowSize().cy + kGap));
        FitClient(kColumns * (PaneWindowSize().cx + kGap) + kGap,
                  (index / kColumns + 1) * (PaneWindowSize().cy + kGap) + kGap);
        ExhibitWindow* exhibit = ExhibitWindow::Open(m_frame, caption, place);
        if (!exhibit)
            return nullptr;
        exhibit->UpdateWindow();
        return exhibit->Pane();
    }

    GalleryFrame& Frame() { return *m_frame; }

    // Puts the frame's own menu bar back after an exhibit showed another with SetMenu, which the
    // MDI client never heard of: its record still names that bar, so WM_MDISETMENU would see no
    // change.
    void RestoreMenuBar(HMENU own)
    {
        ::SetMenu(*m_frame, own);
        m_frame->DrawMenuBar();
    }

    // Saves the whole gallery as "gallery-<state>.png" in the snapshot folder, if there is one.
    void Snapshot(const wchar_t* state)
    {
        if (m_options.snapshotDir.empty())
            return;
        PumpMessages();
        m_frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
        Save(state, snapshot::Image::OfWindow(*m_frame));
    }

    // Saves a window of the gallery's (a dialog over it, say) as it is now.
    void SnapshotWindow(const wchar_t* state, HWND window)
    {
        if (!m_options.snapshotDir.empty())
            Save(state, snapshot::Image::OfWindow(window));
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

    // Runs the application's loop until the frame is closed.
    void RunUntilClosed()
    {
        theApp.Run();
        m_frame = nullptr; // gone with its window
    }

    // Handles every message waiting, through the application's PreTranslateMessage, then lets
    // the frame and its bars update their items as in idle time.
    static void PumpMessages()
    {
        MSG waiting;
        while (::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE) && waiting.message != WM_QUIT)
            theApp.PumpMessage();
        theApp.OnIdle(0);
    }

private:
    // An exhibit window's size for a pane of the pane size.
    static CSize PaneWindowSize()
    {
        CRect rect(0, 0, kPaneWidth, kPaneHeight);
        ::AdjustWindowRectEx(&rect, kExhibitStyle, FALSE, WS_EX_MDICHILD);
        return rect.Size();
    }

    // The MDI client's area of the given size, whatever the frame's menu bar and bars take.
    void FitClient(int width, int height)
    {
        CRect frame, client;
        m_frame->GetWindowRect(&frame);
        ::GetClientRect(m_frame->m_hWndMDIClient, &client);
        m_frame->SetWindowPos(nullptr, 0, 0, frame.Width() - client.Width() + width,
                              frame.Height() - client.Height() + height, SWP_NOMOVE | SWP_NOZORDER);
    }

    void Save(const wchar_t* state, const snapshot::Image& image)
    {
        std::wstring path = m_options.snapshotDir + L"\\gallery-" + state + L".png";
        bool saved = image.WritePng(path);
        Print(L"  snapshot %s: %s\n", path.c_str(), saved ? L"saved" : L"NOT SAVED");
    }

    const Options& m_options;
    GalleryFrame* m_frame = nullptr; // owns itself: deleted when its window goes
    int m_exhibits = 0;
};

// Progress: a two-line message over a bar running from 0 to 100 %, next to a message without a bar.
void ShowProgress(Gallery& gallery)
{
    CWnd* withBar = gallery.AddPanel(L"Progress window");
    CWnd* messageOnly = gallery.AddPanel(L"Progress window without the bar");
    if (!withBar || !messageOnly) {
        Print(L"  cannot make the exhibit windows\n");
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

ScreenSnapshot ScreenSnapshotOf(Gallery& gallery)
{
    return [&gallery](const wchar_t* state, const RECT& area) { gallery.SnapshotScreen(state, area); };
}

// The XP-look menus: a menu bar of their own on the gallery's frame, and its popups; the frame's
// own bar comes back afterwards. Their commands mostly have no handlers: the frame leaves their
// items as they are made instead of disabling them while the exhibit runs.
void ShowMenus(Gallery& gallery)
{
    CMDIFrameWnd& frame = gallery.Frame();
    const HMENU own = ::GetMenu(frame);
    frame.m_bAutoMenuEnable = FALSE;
    ShowXPMenus(frame, ScreenSnapshotOf(gallery), [&] {
        frame.m_bAutoMenuEnable = TRUE;
        gallery.RestoreMenuBar(own);
    });
}

// The frame itself: the exhibits tiled and one maximised, which puts its system menu and icon in
// the frame's menu bar, all through the frame's commands.
void ShowFrame(Gallery& gallery)
{
    CMDIFrameWnd& frame = gallery.Frame();
    CMenu* bar = frame.GetMenu();
    const int plainItems = bar->GetMenuItemCount();
    frame.SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT);
    gallery.Snapshot(L"mdi-tiled");
    BOOL maximized = FALSE;
    CMDIChildWnd* active = frame.MDIGetActive(&maximized);
    if (!active) {
        Print(L"  no exhibit window is active\n");
        return;
    }
    CString title;
    active->GetWindowText(title);
    Print(L"  exhibits tiled side by side; active: \"%s\"\n", static_cast<const wchar_t*>(title));
    active->MDIMaximize();
    frame.MDIGetActive(&maximized);
    Print(L"  maximised: %s; menu bar items %d, with the exhibit's system menu and buttons %d\n",
          maximized ? L"yes" : L"NO", plainItems, bar->GetMenuItemCount());
    gallery.Snapshot(L"mdi-maximised");
    active->MDIRestore();
    frame.SendMessage(WM_COMMAND, ID_WINDOW_CASCADE);
    Print(L"  restored and cascaded: menu bar items %d\n", bar->GetMenuItemCount());
}

// The frame's bars: a menu item's prompt in the status bar, the toolbar docked at the left (one
// button a row), floating in a small frame of its own and docked back at the top, and the bars'
// places saved to an INI file and put back from it.
void ShowBars(Gallery& gallery)
{
    GalleryFrame& frame = gallery.Frame();
    CToolBar* toolbar = &frame.m_designBar;
    CStatusBar* status = &frame.m_statusBar;
    CRect bar;
    toolbar->GetWindowRect(&bar);
    Print(L"  toolbar: %d buttons, docked at the top, %d x %d pixels\n", toolbar->GetCount(), bar.Width(),
          bar.Height());
    frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_WINDOW_CASCADE, MF_STRING),
                      reinterpret_cast<LPARAM>(frame.GetMenu()->GetSafeHmenu()));
    Print(L"  status bar under Window > Cascade: \"%s\"\n", status->GetPaneText(0).GetString());
    gallery.Snapshot(L"bars-prompt");
    frame.SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Print(L"  status bar once the menu closes: \"%s\"\n", status->GetPaneText(0).GetString());

    frame.DockControlBar(toolbar, AFX_IDW_DOCKBAR_LEFT);
    Gallery::PumpMessages();
    toolbar->GetWindowRect(&bar);
    Print(L"  docked at the left: %d x %d pixels, one button a row, the stitch box hidden: %s\n", bar.Width(),
          bar.Height(), frame.m_stitchBox.IsWindowVisible() ? L"NO" : L"yes");
    gallery.Snapshot(L"bars-left");
    CRect window;
    frame.GetWindowRect(&window);
    frame.FloatControlBar(toolbar, CPoint(window.right - 200, window.top + 90));
    if (CFrameWnd* floating = toolbar->GetParentFrame(); toolbar->IsFloating() && floating) {
        Print(L"  floating in a small frame of its own\n");
        Gallery::PumpMessages();
        gallery.SnapshotWindow(L"bars-floating", floating->GetSafeHwnd());
    }
    toolbar->m_pDockContext->ToggleDocking(); // a double click on its caption: back at the left
    Print(L"  docked back: %s\n", toolbar->IsFloating() ? L"NO" : L"at the left");
    frame.DockControlBar(toolbar, AFX_IDW_DOCKBAR_TOP);
    Gallery::PumpMessages();
    Print(L"  back at the top: the stitch box is shown again: %s\n",
          frame.m_stitchBox.IsWindowVisible() ? L"yes" : L"NO");

    // The bars' places kept in an INI file, as a host keeps them from one run to the next: saved,
    // the toolbar moved to the left, and put back from the file.
    const std::wstring barsIni = HomeFolder() + L"\\gallery_bars.ini";
    const bool saved = SaveBarState(frame, barsIni.c_str(), "GalleryBars") != 0;
    frame.DockControlBar(toolbar, AFX_IDW_DOCKBAR_LEFT);
    const bool loaded = LoadBarState(frame, barsIni.c_str(), "GalleryBars") != 0;
    Gallery::PumpMessages();
    Print(L"  the bars' places saved (%s) to gallery_bars.ini, the toolbar moved to the left, loaded (%s): back at "
          L"the top %s\n",
          saved ? L"yes" : L"NO", loaded ? L"yes" : L"NO",
          ::GetDlgCtrlID(::GetParent(*toolbar)) == AFX_IDW_DOCKBAR_TOP ? L"yes" : L"NO");
}

// Closes the About dialog with Enter once its modal loop has shown it, after its snapshot.
Gallery* g_aboutGallery = nullptr;

void CALLBACK PressEnterInAbout(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND about = ::FindWindowW(L"#32770", L"About the gallery");
    if (!about || !::IsWindowVisible(about))
        return; // shown when its loop first goes idle
    ::KillTimer(nullptr, timer);
    g_aboutGallery->SnapshotWindow(L"about", about);
    HWND focus = ::GetFocus();
    ::PostMessageW(focus ? focus : about, WM_KEYDOWN, VK_RETURN, 1);
}

// The About command: in no window's table but the application's, which opens a modal dialog from
// the gallery's template over the disabled frame.
void ShowAbout(Gallery& gallery)
{
    g_aboutGallery = &gallery;
    ::SetTimer(nullptr, 0, 50, PressEnterInAbout);
    gallery.Frame().SendMessage(WM_COMMAND, ID_APP_ABOUT_GALLERY);
    Print(L"  About: answered by the application object, a modal dialog from the template, closed with Enter\n");
}

// The gallery frame's XP toolbar and status bar in their states, and its dialog of XP push
// buttons and a combo box.
void ShowControls(Gallery& gallery)
{
    ShowXPControls(gallery.Frame(), {ScreenSnapshotOf(gallery), [&](const wchar_t* state, HWND window) {
                        ::RedrawWindow(window, nullptr, nullptr,
                                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
                        gallery.SnapshotWindow(state, window);
                    }});
}

// A view's own context menu: the sketch view forwards none of the menu's messages, and the
// framework routes them to the XP engine.
void ShowSketch(Gallery& gallery)
{
    CWnd* pane = gallery.AddPanel(L"Sketch view with a context menu of its own");
    SketchView* view = pane ? SketchView::Open(pane) : nullptr;
    if (!view) {
        Print(L"  cannot make the sketch view\n");
        return;
    }
    view->UpdateWindow();
    ShowSketchMenu(*view, ScreenSnapshotOf(gallery));
}

// View > Language: the frame's title and menu bar, the status bar's prompt and indicators and
// the framework's texts are re-read in French (the gallery's French table overrides the
// framework's texts by identifier), the View popup opens in French; then back to English.
void ShowLanguage(Gallery& gallery)
{
    GalleryFrame& frame = gallery.Frame();
    for (const UINT language : {ID_GALLERY_FRENCH, ID_GALLERY_ENGLISH}) {
        const bool french = language == ID_GALLERY_FRENCH;
        frame.SendMessage(WM_COMMAND, language);
        Gallery::PumpMessages();
        CString title;
        frame.GetWindowText(title);
        wchar_t firstMenu[64] = {};
        ::GetMenuStringW(::GetMenu(frame), 0, firstMenu, 64, MF_BYPOSITION);
        CString indicators;
        for (int pane = 1; pane < 4; ++pane)
            indicators += L" \"" + frame.m_statusBar.GetPaneText(pane) + L"\"";
        Print(L"  %s: title \"%s\", menu bar's first item \"%s\", status \"%s\", indicators%s\n",
              french ? L"French" : L"English", title.GetString(), firstMenu,
              frame.m_statusBar.GetPaneText(0).GetString(), indicators.GetString());
        gallery.Snapshot(french ? L"language-french" : L"language-english");
        if (!french)
            break;
        // The View popup of the French bar, from code; its language submenu beside it.
        const HMENU view = ::GetSubMenu(::GetMenu(frame), 2);
        CRect gallerySpot;
        frame.GetWindowRect(&gallerySpot);
        SnapshotNextPopup(L"language-french-view", ScreenSnapshotOf(gallery));
        frame.SetForegroundWindow();
        ::TrackPopupMenu(view, TPM_RETURNCMD, gallerySpot.left + 120, gallerySpot.top + 50, 0, frame, nullptr);
    }
}

using Exhibit = void (*)(Gallery&);
constexpr Exhibit kExhibits[] = {ShowProgress, ShowMenus, ShowFrame,  ShowBars,
                                 ShowAbout,    ShowControls, ShowSketch, ShowLanguage};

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
    if (options.interactive) {
        Print(L"  the gallery is yours: close it to go on\n");
        gallery.RunUntilClosed();
    }
    StopXPMenus();
}

} // namespace

const Section kGallerySection(50, L"Gallery", RunGallery);

} // namespace demo
