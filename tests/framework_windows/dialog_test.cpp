// dialog_test.cpp -- dialogs from a template: the modal loop with its disabled owner, keys from a
// timer reaching a control's PreTranslateMessage before the dialog's, Enter pressing the default
// button named by DM_GETDEFID, Escape cancelling, an owner-drawn button drawn by its object, and
// a modeless dialog's changed default button.
#include "test_resources.h"
#include "test_windows.h"

#include <framework/app.h>
#include <framework/controls.h>
#include <framework/dc.h>
#include <framework/dialog.h>

namespace {

// Written by both the edit control and the dialog, so one list shows their order. Entries stay
// until a test clears them.
std::vector<std::string> g_keys; // who saw a key, in order

class KeyWatchingEdit : public CEdit {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Only key presses are recorded, so a release or a timer message passing through leaves no
        // trace in the expected list.
        if (pMsg->message == WM_KEYDOWN)
            g_keys.push_back("edit " + std::to_string(pMsg->wParam));
        // FALSE leaves the message unhandled, which lets it go on to the dialog's
        // PreTranslateMessage.
        return FALSE;
    }
};

class SwatchButton : public CButton {
public:
    int draws = 0;
    UINT drawnId = 0;

    void DrawItem(DRAWITEMSTRUCT* draw) override
    {
        // How often a button is painted depends on the system, so the test asks only for more than
        // 0.
        ++draws;
        drawnId = draw->CtlID;
        CDCHandle dc(draw->hDC);
        dc.FillSolidRect(&draw->rcItem, RGB(30, 160, 90));
    }
};

class SettingsDialog : public CDialog {
public:
    // The key is used by OnTimer alone; parent may be null, for a dialog without an owner.
    explicit SettingsDialog(CWnd* parent, UINT key) : CDialog(IDD_SETTINGS, parent), m_key(key) {}

    KeyWatchingEdit name;
    SwatchButton swatch;
    DWORD defId = 0;
    bool ownerDisabled = false;
    bool focusOnName = false;
    std::vector<std::string> ended;
    snapshot::Image swatchCapture;
    int quitCode = 0; // posts WM_QUIT instead of a key when not 0
    bool endAtInit = false;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Recorded before the base class is called, because that call may turn the key into a
        // button press and end the dialog.
        if (pMsg->message == WM_KEYDOWN)
            g_keys.push_back("dialog " + std::to_string(pMsg->wParam));
        return CDialog::PreTranslateMessage(pMsg);
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The controls exist by the time a dialog is initialised, so their windows can be tied to
        // the member objects here, before the first key or drawing is checked.
        EXPECT_TRUE(name.SubclassDlgItem(IDC_NAME, this));
        EXPECT_TRUE(swatch.SubclassDlgItem(IDC_SWATCH, this));
        defId = GetDefID();
        // The rest of the method still runs after EndDialog, so the timer is set in this case too.
        if (endAtInit)
            EndDialog(IDC_APPLY);
        // DoModal does not return until the dialog ends, so a timer is the way to run checks and
        // post a key inside its loop.
        SetTimer(1, 20, nullptr);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override
    {
        // The loop shows the dialog when it first goes idle; on a busy machine the timer may be
        // due before that.
        if (!IsWindowVisible())
            return;
        // One shot is enough. The early return above leaves the timer running, so the check is
        // tried again about 20 ms later.
        KillTimer(id);
        // Must be read while the loop runs, since the owner is enabled again afterwards; without a
        // parent it stays false.
        ownerDisabled = m_pParentWnd && !m_pParentWnd->IsWindowEnabled();
        focusOnName = GetFocus() == &name;
        // Taken now because the window no longer exists once DoModal has returned.
        swatchCapture = gui_test::CaptureClient(swatch);
        if (quitCode) {
            ::PostQuitMessage(quitCode);
            return;
        }
        // The key is posted, not sent: a sent message would go straight to the window procedure
        // and miss PreTranslateMessage. If no window has the focus, the edit control gets it.
        CWnd* focus = GetFocus();
        ::PostMessageW(focus ? focus->GetSafeHwnd() : name.GetSafeHwnd(), WM_KEYDOWN, m_key, 1);
    }
    void OnOK() override
    {
        ended.push_back("OnOK");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        ended.push_back("OnCancel");
        CDialog::OnCancel();
    }

private:
    UINT m_key;
};

struct ModalCase {
    const char* label;
    UINT key;
    INT_PTR result;
    const char* handler;
};

TEST(CDialog, AModalDialogAnswersEnterAndEscapeThroughItsButtons)
{
    const ModalCase cases[] = {
        {"Enter presses the default button", VK_RETURN, IDOK, "OnOK"},
        {"Escape cancels", VK_ESCAPE, IDCANCEL, "OnCancel"},
    };
    for (const ModalCase& c : cases) {
        CWnd owner;
        ASSERT_TRUE(fw_test::CreateTopLevel(owner, 400, 300));
        SettingsDialog dialog(&owner, c.key);
        // Each case starts with an empty list, or the second would also find the keys of the
        // first.
        g_keys.clear();
        EXPECT_EQ(c.result, dialog.DoModal()) << c.label;
        // Comparing the whole list also shows that the other handler did not run and that this one
        // ran once.
        EXPECT_EQ(std::vector<std::string>{c.handler}, dialog.ended) << c.label;
        // For Enter, key code 13, the list must be "edit 13", then "dialog 13".
        EXPECT_EQ((std::vector<std::string>{"edit " + std::to_string(c.key), "dialog " + std::to_string(c.key)}),
                  g_keys)
            << c.label << ": the control's object sees the key before the dialog";
        // The low word holds the button's identifier and the high word the flag: IDOK is 1 and
        // DC_HASDEFID 0x534B, which makes 0x534B0001.
        EXPECT_EQ(MAKELONG(IDOK, DC_HASDEFID), dialog.defId) << "DM_GETDEFID names the DEFPUSHBUTTON";
        EXPECT_TRUE(dialog.ownerDisabled) << c.label;
        EXPECT_TRUE(dialog.focusOnName) << c.label;
        EXPECT_TRUE(owner.IsWindowEnabled()) << c.label << ": the owner is enabled again";
        EXPECT_EQ(nullptr, dialog.GetSafeHwnd()) << c.label << ": the window is gone";
        EXPECT_GT(dialog.swatch.draws, 0) << "WM_DRAWITEM reached the button's object";
        EXPECT_EQ(UINT(IDC_SWATCH), dialog.swatch.drawnId);
        gui_test::ExpectPixels(dialog.swatchCapture, {{"drawn by DrawItem", 5, 5, RGB(30, 160, 90)}});
        gui_test::SaveSnapshot(dialog.swatchCapture, c.key == VK_RETURN ? "swatch_enter" : "swatch_escape");
    }
}

TEST(CDialog, EndDialogInOnInitDialogEndsBeforeTheLoop)
{
    SettingsDialog dialog(nullptr, VK_RETURN);
    dialog.endAtInit = true;
    EXPECT_EQ(IDC_APPLY, dialog.DoModal());
    // EndDialog was called directly, so neither OnOK nor OnCancel took part.
    EXPECT_TRUE(dialog.ended.empty());
}

TEST(CDialog, WMQuitEndsTheModalLoopAndIsPostedAgain)
{
    CWnd owner;
    ASSERT_TRUE(fw_test::CreateTopLevel(owner, 400, 300));
    // The key is 0 because OnTimer posts the quit message and returns before it would use one.
    SettingsDialog dialog(&owner, 0);
    dialog.quitCode = 3;
    EXPECT_EQ(-1, dialog.DoModal());
    EXPECT_TRUE(owner.IsWindowEnabled());
    MSG quit;
    // Removing the message also keeps it from ending the message loop of a later test.
    ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the loop outside sees it too";
    EXPECT_EQ(WPARAM(3), quit.wParam);
}

TEST(CDialog, ATemplateThatIsNotThereMakesNoDialog)
{
    CDialog missing(54321u);
    EXPECT_EQ(-1, missing.DoModal());
    CDialog modeless;
    EXPECT_FALSE(modeless.Create(54321u));
    EXPECT_EQ(nullptr, modeless.GetSafeHwnd());
}

TEST(CDialog, AModelessDialogPressesTheDefaultButtonItWasGiven)
{
    CWnd owner;
    ASSERT_TRUE(fw_test::CreateTopLevel(owner, 400, 300));
    SettingsDialog dialog(&owner, VK_RETURN);
    // Create runs OnInitDialog, so the edit control is already subclassed and timer 1 is running
    // when it returns.
    ASSERT_TRUE(dialog.Create(IDD_SETTINGS, &owner));
    dialog.KillTimer(1); // driven from here instead
    dialog.ShowWindow(SW_SHOW);
    // Enter now has to arrive at OnCancel, which it could not do if the template's default button
    // were still in force.
    dialog.SetDefID(IDCANCEL);
    EXPECT_EQ(MAKELONG(IDCANCEL, DC_HASDEFID), dialog.GetDefID());
    EXPECT_TRUE(owner.IsWindowEnabled()) << "a modeless dialog leaves its owner alone";
    dialog.name.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
    // The thread's loop: PreTranslateMessage up the tree, then dispatch.
    MSG waiting;
    // The peek only looks, so that the pump is not left waiting on an empty queue; the pump takes
    // the message out. A pump that returns false ends the loop as well.
    while (PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE) && AfxPumpMessage()) {
    }
    EXPECT_EQ(std::vector<std::string>{"OnCancel"}, dialog.ended);
    EXPECT_FALSE(dialog.IsWindowVisible()) << "EndDialog hides a modeless dialog";
    // The window was only hidden, so it still has to be destroyed here.
    EXPECT_TRUE(dialog.DestroyWindow());
}

} // namespace
