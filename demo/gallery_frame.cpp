// gallery_frame.cpp -- the gallery's main window: its bars, its commands and the thread-settings
// dialog, written as a host of the library writes them.
#include "gallery_frame.h"

#include "demo.h"
#include "gallery_ids.h"

#include <loomkit/language.h>
#include <loomkit/menus.h>
#include <loomkit/module.h>
#include <loomkit/paths.h>
#include <loomkit/string_ids.h>
#include <loomkit/string_tables.h>

#include <framework/cmdui.h>
#include <framework/fwres.h>
#include <framework/menu.h>
#include <framework/reslang.h>

namespace demo {

ThreadDialog::ThreadDialog() : CDialog(IDD_GALLERY_DIALOG) {}

BOOL ThreadDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndOK.SubclassDlgItem(IDOK, this);
    m_wndCancel.SubclassDlgItem(IDCANCEL, this);
    m_wndApply.SubclassDlgItem(IDC_GALLERY_DIALOG_APPLY, this);
    m_wndThread.SubclassDlgItem(IDC_GALLERY_DIALOG_THREAD, this);
    // The buttons' captions are the library's own texts, in its current language.
    m_wndOK.SetWindowText(GetStr(LK_IDS_OK));
    m_wndCancel.SetWindowText(GetStr(LK_IDS_CANCEL));
    for (const wchar_t* thread : {L"Polyester 40", L"Rayon 40", L"Cotton 50", L"Metallic"})
        m_wndThread.AddString(thread);
    m_wndThread.SetCurSel(1);
    GotoDlgCtrl(&m_wndThread);
    return FALSE;
}

GalleryFrame::~GalleryFrame()
{
    if (m_colours)
        ::DestroyMenu(m_colours);
}

// Both toolbars dock at the top, side by side, and their grippers drag them to any side or off
// the frame; the status bar shows the prompt of the menu item or button under the mouse.
int GalleryFrame::OnCreate(CREATESTRUCTW* create)
{
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (CMDIFrameWnd::OnCreate(create) == -1 || !CreateDesignBar() || !CreateWindowBar() ||
        !m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 4))
        return -1;
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_designBar);
    RecalcLayout();
    CRect beside;
    m_designBar.GetWindowRect(&beside);
    beside.OffsetRect(beside.Width(), 0);
    DockControlBar(&m_windowBar, AFX_IDW_DOCKBAR_TOP, &beside);
    return 0;
}

bool GalleryFrame::CreateDesignBar()
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY;
    if (!m_designBar.CreateEx(this, TBSTYLE_FLAT, style | CBRS_SIZE_DYNAMIC, CRect(6, 3, 6, 3)) ||
        !m_designBar.LoadToolBar(IDR_GALLERY_TOOLBAR) ||
        !m_stitchBox.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, CRect(0, 0, 110, 22), &m_designBar,
                            IDC_GALLERY_STITCH) ||
        !m_designBar.InsertControl(-1, &m_stitchBox))
        return false;
    for (const wchar_t* stitch : {L"Satin", L"Fill", L"Running", L"Cross", L"Chain", L"Bean", L"Zigzag", L"Motif"})
        m_stitchBox.AddString(stitch);
    m_stitchBox.SetCurSel(0);
    m_designBar.SetButtonStyle(m_designBar.CommandToIndex(ID_GALLERY_COLOUR), TBBS_DROPDOWN);
    m_designBar.SetWindowText(L"Design");
    m_designBar.EnableDocking(CBRS_ALIGN_ANY);
    m_colours = ::CreatePopupMenu();
    ::AppendMenuW(m_colours, MF_STRING, ID_GALLERY_RED, L"&Red thread");
    ::AppendMenuW(m_colours, MF_STRING, ID_GALLERY_GREEN, L"&Green thread");
    ::AppendMenuW(m_colours, MF_STRING, ID_GALLERY_BLUE, L"&Blue thread");
    return m_colours != nullptr;
}

bool GalleryFrame::CreateWindowBar()
{
    constexpr DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY;
    if (!m_windowBar.CreateEx(this, TBSTYLE_FLAT, style | CBRS_SIZE_DYNAMIC, CRect(6, 3, 6, 3), ID_GALLERY_WINDOW_BAR) ||
        !m_windowBar.LoadToolBar(IDR_GALLERY))
        return false;
    m_windowBar.SetWindowText(L"Windows");
    m_windowBar.EnableDocking(CBRS_ALIGN_ANY);
    return true;
}

// The menu engine draws the XP look for the frame's menus: the frame hands it their owner-drawn
// items and each popup as it opens. The framework would route these messages to the engine by
// itself, as it does for the sketch view's context menu; the frame keeps the explicit calls to
// show that they still work beside the routing.
void GalleryFrame::OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure)
{
    if (measure->CtlType == ODT_MENU)
        CMenuXP::OnMeasureItem(measure);
    else
        CMDIFrameWnd::OnMeasureItem(idCtl, measure);
}

void GalleryFrame::OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw)
{
    if (!CMenuXP::OnDrawItem(draw, m_hWnd))
        CMDIFrameWnd::OnDrawItem(idCtl, draw);
}

LRESULT GalleryFrame::OnMenuChar(UINT ch, UINT flags, CMenu* menu)
{
    return CMenuXP::OnMenuChar(menu ? menu->GetSafeHmenu() : nullptr, ch, flags);
}

void GalleryFrame::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu)
{
    CMDIFrameWnd::OnInitMenuPopup(popup, index, sysMenu);
    CMenuXP::SetXPLookNFeel(this, popup->GetSafeHmenu(), true, false);
}

// The framework has put the new language's menu bar on the frame: prepared as the first one was.
void GalleryFrame::OnResourceLanguageChanged()
{
    CMDIFrameWnd::OnResourceLanguageChanged();
    CMenuXP::UpdateMenuBar(this);
}

// The library's tables (its own texts, through GetStr) and the gallery's resources with the
// framework's texts switch together; the gallery's French table sits beside the library's.
void GalleryFrame::OnLanguage(UINT id)
{
    const int language = id == ID_GALLERY_FRENCH ? LK_LANGID_FRENCH : LK_LANGID_ENGLISH;
    ::CreateDirectoryW(CSysPath::GetPathLanguages(), nullptr); // lang.ini's folder, on a first run
    CLanguage::SetCurrentLanguageIndex(language);
    Reloadlang();
    AfxSetResourceLanguage(static_cast<LANGID>(language));
}

void GalleryFrame::OnUpdateLanguage(CCmdUI* cmdUI)
{
    const bool french = AfxGetResourceLanguage() == LK_LANGID_FRENCH;
    cmdUI->SetRadio((cmdUI->m_nID == ID_GALLERY_FRENCH) == french);
}

void GalleryFrame::OnExhibitClose()
{
    if (CMDIChildWnd* active = MDIGetActive())
        active->MDIDestroy();
}

void GalleryFrame::OnUpdateExhibitClose(CCmdUI* cmdUI) { cmdUI->Enable(MDIGetActive() != nullptr); }

void GalleryFrame::OnExit() { SendMessage(WM_CLOSE); }

void GalleryFrame::OnDesignCommand(UINT id) { Print(L"  command %u reached the frame\n", id); }

void GalleryFrame::OnColour() { Print(L"  Colour's main part: command %u reached the frame\n", ID_GALLERY_COLOUR); }

// The Colour button's arrow: its menu hangs from the button.
void GalleryFrame::OnColourDropDown()
{
    Print(L"  Colour's drop-down command (%u) reached the frame: its menu opens under the button\n",
          CToolBarXP::DropDownCommand(ID_GALLERY_COLOUR));
    m_designBar.TrackPopupMenu(ID_GALLERY_COLOUR, m_colours);
}

void GalleryFrame::OnBold() { m_bold = !m_bold; }

void GalleryFrame::OnUpdateBold(CCmdUI* cmdUI) { cmdUI->SetCheck(m_bold); }

void GalleryFrame::OnUpdatePrint(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }

void GalleryFrame::OnStitch()
{
    Print(L"  Enter in the stitch box: command %u reached the frame\n", IDC_GALLERY_STITCH);
    m_stitchEntered = true;
}

void GalleryFrame::OnThreadSettings()
{
    ThreadDialog dialog;
    const INT_PTR answer = dialog.DoModal();
    Print(L"  Thread settings closed with %s\n", answer == IDOK ? L"OK" : answer == IDCANCEL ? L"Cancel" : L"an error");
}

const AFX_CMDMAP_ENTRY GalleryFrame::commandEntries[] = {
    {ID_EXHIBIT_CLOSE, &GalleryFrame::OnExhibitClose},
    {ID_EXHIBIT_CLOSE, &GalleryFrame::OnUpdateExhibitClose},
    {ID_APP_EXIT_GALLERY, &GalleryFrame::OnExit},
    {ID_GALLERY_NEW, ID_GALLERY_COPY, &GalleryFrame::OnDesignCommand},
    {ID_GALLERY_RED, ID_GALLERY_BLUE, &GalleryFrame::OnDesignCommand},
    {ID_GALLERY_COLOUR, &GalleryFrame::OnColour},
    {ID_GALLERY_BOLD, &GalleryFrame::OnBold},
    {ID_GALLERY_BOLD, &GalleryFrame::OnUpdateBold},
    {ID_GALLERY_PRINT, &GalleryFrame::OnUpdatePrint},
    {CToolBarXP::DropDownCommand(ID_GALLERY_COLOUR), &GalleryFrame::OnColourDropDown},
    {IDC_GALLERY_STITCH, &GalleryFrame::OnStitch},
    {ID_GALLERY_THREADS, &GalleryFrame::OnThreadSettings},
    {ID_GALLERY_ENGLISH, ID_GALLERY_FRENCH, &GalleryFrame::OnLanguage},
    {ID_GALLERY_ENGLISH, ID_GALLERY_FRENCH, &GalleryFrame::OnUpdateLanguage},
    {ID_GALLERY_WINDOW_BAR, &GalleryFrame::OnBarCheck},
    {ID_GALLERY_WINDOW_BAR, &GalleryFrame::OnUpdateControlBarMenu},
};
const AFX_CMDMAP GalleryFrame::commandMap{&CMDIFrameWnd::commandMap, GalleryFrame::commandEntries};

} // namespace demo
