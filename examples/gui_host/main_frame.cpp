// main_frame.cpp -- the main window: its toolbar and status bar, its commands, the language
// switch, and the bars' places saved as it closes.
#include "gui_host.h"
#include "resource.h"

#include <loomkit/barstate.h>
#include <loomkit/language.h>
#include <loomkit/menus.h>
#include <loomkit/module.h>
#include <loomkit/paths.h>
#include <loomkit/string_tables.h>

int CMainFrame::OnCreate(CREATESTRUCTW* create)
{
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    constexpr DWORD barStyle =
        WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (CMDIFrameWnd::OnCreate(create) == -1 || !m_toolBar.CreateEx(this, TBSTYLE_FLAT, barStyle, CRect(6, 3, 6, 3)) ||
        !m_toolBar.LoadToolBar(IDR_MAINFRAME) || !m_statusBar.Create(this) || !m_statusBar.SetIndicators(indicators, 4))
        return -1;
    // The Colour button gets an arrow: its menu of threads hangs from it.
    m_toolBar.SetButtonStyle(m_toolBar.CommandToIndex(ID_FORMAT_COLOUR), TBBS_DROPDOWN);
    m_toolBar.SetWindowText(L"Standard");
    m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_toolBar);
    // XP-look menus: the frame is marked and its bar prepared; the menu items take the toolbar's
    // images, and popups are prepared as they open.
    CMenuXP::SetXPLookNFeel(this, true);
    CMenuXP::UpdateMenuBar(this);
    return 0;
}

void CMainFrame::OnClose()
{
    SaveBarState(*this, theApp.SettingsPath().c_str(), kBarProfile);
    CMDIFrameWnd::OnClose();
}

// The framework has put the new language's menu bar on the frame: prepared as the first one was.
void CMainFrame::OnResourceLanguageChanged()
{
    CMDIFrameWnd::OnResourceLanguageChanged();
    CMenuXP::UpdateMenuBar(this);
}

void CMainFrame::OnLanguage(UINT id)
{
    const int language = id == ID_LANGUAGE_FRENCH ? LK_LANGID_FRENCH : LK_LANGID_ENGLISH;
    ::CreateDirectoryW(CSysPath::GetPathLanguages(), nullptr); // lang.ini's folder, on a first run
    CLanguage::SetCurrentLanguageIndex(language); // lang.ini: the library's choice, and the next run's
    Reloadlang();                                 // the library's tables (GetStr)
    AfxSetResourceLanguage(ResourceLanguageOf(language)); // the host's resources and the framework's texts
}

void CMainFrame::OnUpdateLanguage(CCmdUI* cmdUI)
{
    const bool french = GetLangIndex() == LK_LANGID_FRENCH;
    cmdUI->SetCheck((cmdUI->m_nID == ID_LANGUAGE_FRENCH) == french);
}

void CMainFrame::OnNewDesign()
{
    auto* child = new CDesignChild;
    if (!child->LoadFrame(IDR_DESIGN, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, this))
        return; // deleted itself
    CString title;
    title.Format(L"%s %d", static_cast<const wchar_t*>(CFrameWnd::LoadFrameTitle(IDR_DESIGN)), ++m_designs);
    child->SetWindowText(title);
}

void CMainFrame::OnSettings()
{
    CSettingsDialog dialog(theApp.m_thread);
    if (dialog.DoModal() != IDOK)
        return;
    theApp.m_thread = dialog.m_thread;
    if (SaveThreadSetting(theApp.SettingsPath(), theApp.m_thread))
        SetMessageText(IDS_SETTINGS_SAVED);
}

void CMainFrame::OnExit() { SendMessage(WM_CLOSE); }

void CMainFrame::OnBold() { m_bold = !m_bold; }

void CMainFrame::OnUpdateBold(CCmdUI* cmdUI) { cmdUI->SetCheck(m_bold); }

void CMainFrame::OnColour() { OnColourChosen(ID_COLOUR_RED); } // the button itself: the first thread

void CMainFrame::OnColourDropDown()
{
    CMenu colours;
    if (colours.LoadMenu(IDR_COLOURS))
        m_toolBar.TrackPopupMenu(ID_FORMAT_COLOUR, ::GetSubMenu(colours.GetSafeHmenu(), 0));
}

void CMainFrame::OnColourChosen(UINT id)
{
    // The colour's name is its tip, the text after the prompt's line break.
    CString prompt, format, message;
    prompt.LoadString(id);
    format.LoadString(IDS_COLOUR_CHOSEN);
    message.Format(format, static_cast<const wchar_t*>(prompt.Mid(prompt.Find(L'\n') + 1)));
    SetMessageText(message);
}

void CMainFrame::OnOtherCommand(UINT id) { SetMessageText(id); }

const AFX_CMDMAP_ENTRY CMainFrame::commandEntries[] = {
    {ID_FILE_NEW, &CMainFrame::OnNewDesign},
    {ID_FILE_SETTINGS, &CMainFrame::OnSettings},
    {ID_APP_EXIT, &CMainFrame::OnExit},
    {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_FRENCH, &CMainFrame::OnLanguage},
    {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_FRENCH, &CMainFrame::OnUpdateLanguage},
    {ID_FORMAT_BOLD, &CMainFrame::OnBold},
    {ID_FORMAT_BOLD, &CMainFrame::OnUpdateBold},
    {ID_FORMAT_COLOUR, &CMainFrame::OnColour},
    {CToolBarXP::DropDownCommand(ID_FORMAT_COLOUR), &CMainFrame::OnColourDropDown},
    {ID_COLOUR_RED, ID_COLOUR_BLUE, &CMainFrame::OnColourChosen},
    {ID_FILE_OPEN, ID_EDIT_COPY, &CMainFrame::OnOtherCommand},
    {ID_FILE_PRINT, ID_FILE_PRINT, &CMainFrame::OnOtherCommand},
    {ID_APP_ABOUT, ID_APP_ABOUT, &CMainFrame::OnOtherCommand},
};
const AFX_CMDMAP CMainFrame::commandMap{&CMDIFrameWnd::commandMap, CMainFrame::commandEntries};
