// gui_host.h -- a GUI host of loomkit built from the SDK alone: an MDI frame with XP-look
// menus that take the XP toolbar's images, a toolbar with a drop-down, an XP status bar, a
// settings dialog of XP controls, an English/French switch and toolbars that come back where
// they were left.
#pragma once

#include <loomkit/controls.h>

#include <framework/framework.h>

#include <string>

// The settings dialog: the thread box and OK/Cancel in the XP look, their captions from the
// library's tables (GetStr), the rest from the host's own dialog template of the language.
class CSettingsDialog : public CDialog {
public:
    explicit CSettingsDialog(int thread);
    int m_thread; // the chosen thread's index, kept on OK

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CButtonXP m_ok, m_cancel;
    CComboBoxXP m_threadBox;
};

// A design window's view: it paints a sample and owns its context menu.
class CDesignView : public CWnd {
protected:
    void OnPaint() override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
};

class CDesignChild : public CMDIChildWnd {
protected:
    int OnCreate(CREATESTRUCTW* create) override;

private:
    CDesignView m_view;
};

class CMainFrame : public CMDIFrameWnd {
public:
    CToolBarXP m_toolBar; // AFX_IDW_TOOLBAR: View > Toolbar shows and hides it
    CStatusBarXP m_statusBar;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    int OnCreate(CREATESTRUCTW* create) override;
    void OnClose() override;
    void OnResourceLanguageChanged() override;

private:
    void OnNewDesign();
    void OnSettings();
    void OnExit();
    void OnLanguage(UINT id);
    void OnUpdateLanguage(CCmdUI* cmdUI);
    void OnBold();
    void OnUpdateBold(CCmdUI* cmdUI);
    void OnColour();
    void OnColourDropDown();
    void OnColourChosen(UINT id);
    void OnOtherCommand(UINT id);

    BOOL m_bold = FALSE;
    int m_designs = 0;
};

class CGuiHostApp : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;

    // The host's settings file beside the executable: its own [Settings] and the bars' places.
    std::wstring SettingsPath() const;
    int m_thread = 0; // the settings dialog's thread
    bool m_hooked = false;
};

extern CGuiHostApp theApp;

// The bars' profile in the settings file.
constexpr char kBarProfile[] = "MainBars";

// The resource language of a language index as the library stores it (GetLangIndex).
LANGID ResourceLanguageOf(int languageIndex);
// The settings dialog's choice in the host's own section of the settings file.
int LoadThreadSetting(const std::wstring& path);
bool SaveThreadSetting(const std::wstring& path, int thread);
