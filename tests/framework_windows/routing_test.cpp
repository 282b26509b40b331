// routing_test.cpp -- commands through the handler tables: menu commands, accelerators, control
// notifications and WM_NOTIFY reaching their handlers, update handlers gating commands, and a
// derived class's table in front of its base's.
#include "test_windows.h"

#include <framework/app.h>
#include <framework/cmdui.h>

namespace {

using fw_test::Contains;

// The colour identifiers 200 to 209 form one inclusive span that a single table entry covers.
// Control identifiers share the low word of WM_COMMAND's wParam with commands, so the two sets
// must not overlap.
enum : UINT {
    ID_FILE_OPEN = 100,
    ID_FILE_SAVE = 101,
    ID_FILE_CLOSE = 102,
    ID_COLOUR_FIRST = 200,
    ID_COLOUR_LAST = 209,
    ID_PASS_ON = 300,
    IDC_SIZES = 1000,
    IDC_TOOLS = 1001,
};

// Each handler appends a line to log instead of doing work, so a test can tell which handler ran,
// with what argument and in what order.
class CommandWnd : public CWnd {
public:
    std::vector<std::string> log;
    // OnUpdateFileSave copies this into the CCmdUI. FALSE keeps a later save command from reaching
    // OnFileSave.
    BOOL saveEnabled = TRUE;

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    // The name commandMap is bound to this class here. A derived class with a table of its own
    // must therefore override this too, or lookups would still start at this map.
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }

    void OnFileOpen() { log.push_back("open"); }
    void OnFileSave() { log.push_back("save"); }
    void OnUpdateFileSave(CCmdUI* cmdUI) { cmdUI->Enable(saveEnabled); }
    void OnColour(UINT id) { log.push_back("colour " + std::to_string(id)); }
    // Returning FALSE declines the command after the handler has run: the log gains an entry, yet
    // OnCommand reports the command as not handled.
    BOOL OnPassOn(UINT) { log.push_back("pass on"); return FALSE; }
    void OnSizesChanged() { log.push_back("sizes changed"); }
    // The answer travels through *result and becomes what SendMessage returns for the WM_NOTIFY.
    void OnToolsDropDown(NMHDR* header, LRESULT* result)
    {
        log.push_back("drop down " + std::to_string(header->idFrom));
        *result = TBDDRET_TREATPRESSED;
    }
};

// ID_FILE_SAVE appears twice on purpose. The signature of the member tells the entries apart: the
// one without parameters runs the command, the one taking a CCmdUI* sets its state.
const AFX_CMDMAP_ENTRY CommandWnd::commandEntries[] = {
    {ID_FILE_OPEN, &CommandWnd::OnFileOpen},
    {ID_FILE_SAVE, &CommandWnd::OnFileSave},
    {ID_FILE_SAVE, &CommandWnd::OnUpdateFileSave},
    {ID_COLOUR_FIRST, ID_COLOUR_LAST, &CommandWnd::OnColour},
    {ID_PASS_ON, &CommandWnd::OnPassOn},
    fw::OnControl(CBN_SELCHANGE, IDC_SIZES, &CommandWnd::OnSizesChanged),
    fw::OnNotify(TBN_DROPDOWN, IDC_TOOLS, &CommandWnd::OnToolsDropDown),
};
// The first member links to the base's map, where the search goes on when no entry here matches.
const AFX_CMDMAP CommandWnd::commandMap{&CWnd::commandMap, CommandWnd::commandEntries};

// Takes over one command of its base and adds one.
class DerivedCommandWnd : public CommandWnd {
public:
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnFileOpenHere() { log.push_back("derived open"); }
    void OnFileClose() { log.push_back("close"); }
};

// ID_FILE_OPEN is in CommandWnd's table as well. This entry is found first and takes the command,
// so the base's OnFileOpen does not run in addition.
const AFX_CMDMAP_ENTRY DerivedCommandWnd::commandEntries[] = {
    {ID_FILE_OPEN, &DerivedCommandWnd::OnFileOpenHere},
    {ID_FILE_CLOSE, &DerivedCommandWnd::OnFileClose},
};
// The link must name the direct base. Linking straight to CWnd's map would lose the save, colour
// and other entries of CommandWnd.
const AFX_CMDMAP DerivedCommandWnd::commandMap{&CommandWnd::commandMap, DerivedCommandWnd::commandEntries};

struct RoutedCommand {
    const char* label;
    // The low word is the identifier. The high word is 0 for a menu, 1 for an accelerator and the
    // notification code for a control.
    WPARAM wParam;
    bool fromControl; // lParam names a child window
    BOOL handled;
    const char* logged; // "" for none
};

TEST(CommandRouting, CommandsReachTheirHandlersThroughTheTable)
{
    CommandWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CWnd control;
    ASSERT_TRUE(fw_test::CreateChild(control, frame, IDC_SIZES));
    // Both ends of the colour range are tried and then 210, one past it, which no entry matches.
    // The combo box notification CBN_DROPDOWN comes from a known control but has no entry either,
    // so identifier and code must both match.
    const RoutedCommand cases[] = {
        {"menu command", MAKEWPARAM(ID_FILE_OPEN, 0), false, TRUE, "open"},
        {"accelerator", MAKEWPARAM(ID_FILE_SAVE, 1), false, TRUE, "save"},
        {"first of a range", MAKEWPARAM(ID_COLOUR_FIRST, 0), false, TRUE, "colour 200"},
        {"last of a range", MAKEWPARAM(ID_COLOUR_LAST, 0), false, TRUE, "colour 209"},
        {"past the range", MAKEWPARAM(ID_COLOUR_LAST + 1, 0), false, FALSE, ""},
        {"handler passing it on", MAKEWPARAM(ID_PASS_ON, 0), false, FALSE, "pass on"},
        {"control notification", MAKEWPARAM(IDC_SIZES, CBN_SELCHANGE), true, TRUE, "sizes changed"},
        {"other notification of that control", MAKEWPARAM(IDC_SIZES, CBN_DROPDOWN), true, FALSE, ""},
        {"no identifier", MAKEWPARAM(0, 0), false, FALSE, ""},
    };
    for (const RoutedCommand& c : cases) {
        // One window serves all the rows, so entries of the previous row have to go first.
        frame.log.clear();
        // CBN_SELCHANGE has the value 1, the same high word an accelerator carries. The window
        // handle in lParam is what marks the message as a control's.
        LPARAM lParam = c.fromControl ? reinterpret_cast<LPARAM>(control.GetSafeHwnd()) : 0;
        EXPECT_EQ(c.handled, frame.OnCommand(c.wParam, lParam)) << c.label;
        if (*c.logged) {
            // This has to be fatal, because the next line indexes the first element.
            ASSERT_EQ(1u, frame.log.size()) << c.label;
            EXPECT_EQ(c.logged, frame.log[0]) << c.label;
        } else {
            EXPECT_TRUE(frame.log.empty()) << c.label;
        }
    }
}

TEST(CommandRouting, ACommandItsUpdateHandlerDisablesIsNotRun)
{
    CommandWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    frame.saveEnabled = FALSE;
    // Through the window procedure, as an accelerator's WM_COMMAND arrives: handled (1), not run.
    EXPECT_EQ(1, frame.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE, 1)));
    EXPECT_TRUE(frame.log.empty());
    frame.saveEnabled = TRUE;
    // The same message runs the handler once the state is TRUE, so it was the update handler that
    // held it back before, not a missing entry.
    frame.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FILE_SAVE, 1));
    EXPECT_EQ(std::vector<std::string>{"save"}, frame.log);
}

TEST(CommandRouting, AnAcceleratorTableReachesTheHandler)
{
    CommandWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    // FVIRTKEY makes 'O' a virtual-key code rather than a character, and FCONTROL makes the match
    // depend on Ctrl being down.
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN}};
    HACCEL table = CreateAcceleratorTableW(keys, 1);
    ASSERT_NE(nullptr, table);
    MSG msg = {frame.GetSafeHwnd(), WM_KEYDOWN, 'O', 0x00180001, 0, {0, 0}};
    int translated;
    {
        // The message does not say whether Ctrl is down; TranslateAcceleratorW looks it up in the
        // thread's keyboard state. The scope restores that state right after the call, so later
        // tests do not inherit a held key.
        fw_test::HeldKey control(VK_CONTROL);
        // The resulting WM_COMMAND is sent, not posted, so the handler has finished when this
        // returns and the log can be checked without a message loop.
        translated = TranslateAcceleratorW(frame.GetSafeHwnd(), table, &msg);
    }
    DestroyAcceleratorTable(table);
    EXPECT_NE(0, translated);
    EXPECT_EQ(std::vector<std::string>{"open"}, frame.log);
}

TEST(CommandRouting, NotifyHandlersGetTheHeaderAndAnswer)
{
    CommandWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    CWnd tools; // an object without reflected entries: the parent's handler answers
    ASSERT_TRUE(fw_test::CreateChild(tools, frame, IDC_TOOLS));
    NMTOOLBARW notify = {};
    notify.hdr = {tools.GetSafeHwnd(), IDC_TOOLS, static_cast<UINT>(TBN_DROPDOWN)};
    EXPECT_EQ(TBDDRET_TREATPRESSED, frame.SendMessage(WM_NOTIFY, IDC_TOOLS, reinterpret_cast<LPARAM>(&notify)));
    EXPECT_EQ(std::vector<std::string>{"drop down 1001"}, frame.log);

    frame.log.clear();
    // The same control and identifier with a code the table does not list: no handler runs and the
    // answer is 0.
    notify.hdr.code = static_cast<UINT>(TBN_BEGINDRAG);
    EXPECT_EQ(0, frame.SendMessage(WM_NOTIFY, IDC_TOOLS, reinterpret_cast<LPARAM>(&notify)));
    EXPECT_TRUE(frame.log.empty());
}

TEST(CommandRouting, ADerivedTableComesFirstAndChainsToItsBase)
{
    DerivedCommandWnd frame;
    ASSERT_TRUE(fw_test::CreateTopLevel(frame));
    // The three commands take different ways: one is overridden, one exists in the derived table
    // alone, and 200 + 3 = 203 is found in the base's range entry.
    frame.SendMessage(WM_COMMAND, ID_FILE_OPEN);
    frame.SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    frame.SendMessage(WM_COMMAND, ID_COLOUR_FIRST + 3);
    EXPECT_EQ((std::vector<std::string>{"derived open", "close", "colour 203"}), frame.log);
}

TEST(CommandRouting, HandlerInfoNamesTheHandlerWithoutCallingIt)
{
    // The frame never gets a window here; looking up a handler works on the object's table alone.
    CommandWnd frame;
    AFX_CMDHANDLERINFO info = {nullptr, nullptr};
    // With an info structure passed, OnCmdMsg fills in the target and the member pointer and
    // returns TRUE, leaving the handler uncalled, as the empty log confirms.
    EXPECT_TRUE(frame.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(&frame, info.pTarget);
    EXPECT_NE(nullptr, info.pmf);
    EXPECT_TRUE(frame.log.empty());
    // ID_FILE_CLOSE is listed in DerivedCommandWnd's table, which a plain CommandWnd does not
    // search.
    EXPECT_FALSE(frame.OnCmdMsg(ID_FILE_CLOSE, CN_COMMAND, nullptr, &info));
    // An update without its CCmdUI has nothing to update.
    EXPECT_FALSE(frame.OnCmdMsg(ID_FILE_SAVE, static_cast<int>(CN_UPDATE_COMMAND_UI), nullptr, nullptr));
}

// Commands the application object answers when no window does.
class CommandApp : public CWinThread {
public:
    int opened = 0;
    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    // The same mechanism as for windows, but the chain leads to CWinThread's map.
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    void OnAppOpen() { ++opened; }
};

const AFX_CMDMAP_ENTRY CommandApp::commandEntries[] = {{ID_FILE_OPEN, &CommandApp::OnAppOpen}};
const AFX_CMDMAP CommandApp::commandMap{&CWinThread::commandMap, CommandApp::commandEntries};

TEST(CommandRouting, AThreadObjectHasATableOfItsOwn)
{
    CommandApp app;
    EXPECT_TRUE(app.OnCmdMsg(ID_FILE_OPEN, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, app.opened);
    // The save entry belongs to CommandWnd's table, and this object's chain does not pass through
    // it.
    EXPECT_FALSE(app.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
}

} // namespace
