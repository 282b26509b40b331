// gallery_frame.h -- the gallery's main window, an application in the suite's look: an MDI frame
// with XP-look menus whose items take the images of its XP toolbars (the design bar, with the
// Colour drop-down and the stitch box, and the window bar), an XP status bar with the commands'
// prompts, the thread-settings dialog of XP buttons and a combo box, and its texts in English or
// in French (View > Language).
#pragma once

#include <loomkit/controls.h>

#include <framework/dialog.h>
#include <framework/mdi.h>

namespace demo {

// Thread settings: OK is the default button, Apply is disabled, the thread box has the focus.
class ThreadDialog : public CDialog {
public:
    ThreadDialog();

    CButtonXP m_wndOK, m_wndCancel, m_wndApply;
    CComboBoxXP m_wndThread;

protected:
    BOOL OnInitDialog() override;
};

class GalleryFrame : public CMDIFrameWnd {
public:
    ~GalleryFrame() override;

    CToolBarXP m_designBar; // AFX_IDW_TOOLBAR: the View menu's Toolbar item shows and hides it
    CComboBoxXP m_stitchBox;
    CToolBarXP m_windowBar;
    CStatusBarXP m_statusBar;
    HMENU m_colours = nullptr;          // the Colour button's drop-down menu
    bool m_stitchEntered = false;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    int OnCreate(CREATESTRUCTW* create) override;
    void OnMeasureItem(int idCtl, MEASUREITEMSTRUCT* measure) override;
    void OnDrawItem(int idCtl, DRAWITEMSTRUCT* draw) override;
    LRESULT OnMenuChar(UINT ch, UINT flags, CMenu* menu) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnResourceLanguageChanged() override;

private:
    bool CreateDesignBar();
    bool CreateWindowBar();

    void OnExhibitClose();
    void OnUpdateExhibitClose(CCmdUI* cmdUI);
    void OnExit();
    void OnDesignCommand(UINT id);
    void OnColour();
    void OnColourDropDown();
    void OnBold();
    void OnUpdateBold(CCmdUI* cmdUI);
    void OnUpdatePrint(CCmdUI* cmdUI);
    void OnStitch();
    void OnThreadSettings();
    void OnLanguage(UINT id);
    void OnUpdateLanguage(CCmdUI* cmdUI);

    BOOL m_bold = TRUE;
};

} // namespace demo
