// bar_state_test.cpp -- the frame's bar state gathered and put back, and kept in an INI file by
// SaveBarState and LoadBarState across two frames, as across two runs of a host.
#include "bars_fixture.h"
#include "test_files.h"

#include <loomkit/barstate.h>
#include <loomkit/ini.h>

#include <cstdio>
#include <string>

namespace {

using namespace bars_test;

// Moves a frame's bars about, reads their state with GetBarState and checks that SetBarState, or
// SaveBarState and LoadBarState through an INI file, bring the same arrangement back. Rearrange
// makes the one disturbed layout the tests share, and ExpectSameState compares two gathered arrays
// bar by bar, looking records up by identifier with this function. Tests of a restart open a
// second frame, whose bars start in their default places, so what it shows after loading can only
// come from the file. The returned pointer points into the array and is null for an unknown bar.
const CControlBarState* Find(const CBarStateArray& states, UINT id)
{
    for (INT_PTR i = 0; i < states.GetSize(); ++i)
        if (states[i].nBarID == id)
            return &states[i];
    return nullptr;
}

// Left of the frame: the second bar docked at the left, the first floating at (700, 500)
// vertically, the status bar hidden.
void Rearrange(TestFrame* frame)
{
    frame->DockControlBar(&frame->m_wndSecondBar, AFX_IDW_DOCKBAR_LEFT);
    frame->FloatControlBar(&frame->m_wndToolBar, CPoint(700, 500), CBRS_ALIGN_LEFT);
    // The last FALSE asks for the change at once instead of at a later idle time, so a state
    // gathered right after this sees the bar hidden.
    frame->ShowControlBar(&frame->m_wndStatusBar, FALSE, FALSE);
    gui_test::PumpMessages();
}

void ExpectSameState(const CBarStateArray& expected, const CBarStateArray& got)
{
    // Equal counts together with a match for each expected identifier let the two arrays hold
    // their records in different orders.
    ASSERT_EQ(expected.GetSize(), got.GetSize());
    for (INT_PTR i = 0; i < expected.GetSize(); ++i) {
        const CControlBarState& e = expected[i];
        const CControlBarState* g = Find(got, e.nBarID);
        // The failed assertion leaves this helper before g is used; it does not end the calling
        // test.
        ASSERT_NE(nullptr, g) << e.nBarID;
        EXPECT_EQ(e.bVisible, g->bVisible) << e.nBarID;
        EXPECT_EQ(e.nDockBarID, g->nDockBarID) << e.nBarID;
        EXPECT_EQ(e.nRow, g->nRow) << e.nBarID;
        EXPECT_EQ(e.nPos, g->nPos) << e.nBarID;
        EXPECT_EQ(e.ptFloat, g->ptFloat) << e.nBarID;
        EXPECT_EQ(e.bFloatHorz, g->bFloatHorz) << e.nBarID;
    }
}

TEST(BarState, GathersEachBarsSideRowPlaceAndVisibility)
{
    OpenFrame frame;
    CBarStateArray states;
    frame->GetBarState(states);
    ASSERT_EQ(3, states.GetSize()) << "two toolbars and the status bar, no dock bar";
    const CControlBarState* first = Find(states, AFX_IDW_TOOLBAR);
    const CControlBarState* second = Find(states, kSecondBarId);
    const CControlBarState* status = Find(states, AFX_IDW_STATUS_BAR);
    ASSERT_TRUE(first && second && status);
    EXPECT_EQ(AFX_IDW_DOCKBAR_TOP, first->nDockBarID);
    EXPECT_EQ(0, first->nRow);
    EXPECT_EQ(1, second->nRow) << "each docked without a place: a row of its own";
    EXPECT_EQ(0u, status->nDockBarID) << "in no dock bar";
    EXPECT_TRUE(status->bVisible);

    Rearrange(frame.get());
    frame->GetBarState(states);
    // The earlier pointers point into the array that GetBarState has just refilled, so all three
    // are looked up again.
    first = Find(states, AFX_IDW_TOOLBAR);
    second = Find(states, kSecondBarId);
    status = Find(states, AFX_IDW_STATUS_BAR);
    EXPECT_EQ(AFX_IDW_DOCKBAR_FLOAT, first->nDockBarID);
    EXPECT_EQ(CPoint(700, 500), first->ptFloat);
    EXPECT_FALSE(first->bFloatHorz);
    EXPECT_EQ(AFX_IDW_DOCKBAR_LEFT, second->nDockBarID);
    EXPECT_EQ(0, second->nRow);
    EXPECT_FALSE(status->bVisible);
}

TEST(BarState, SetBarStatePutsRowsAndPlacesBack)
{
    OpenFrame frame;
    // Both bars on one row of the top, the second 40 pixels after the first's end.
    CRect place;
    frame->m_wndToolBar.GetWindowRect(&place);
    // The rectangle is in screen coordinates. A first bar from 100 to 300 is 200 wide, so the
    // place moves by 240 and starts at 340, 40 pixels past its end.
    place.OffsetRect(place.Width() + 40, 0);
    frame->DockControlBar(&frame->m_wndSecondBar, AFX_IDW_DOCKBAR_TOP, &place);
    CBarStateArray saved;
    frame->GetBarState(saved);
    // Row 0 for the second bar proves that it shares the first one's row. On a row of its own, the
    // restore would not test places within a row.
    ASSERT_EQ(0, Find(saved, kSecondBarId)->nRow);
    const CRect secondBefore = RectInParent(frame->m_wndSecondBar);

    Rearrange(frame.get());
    frame->SetBarState(saved);
    gui_test::PumpMessages();
    CBarStateArray restored;
    frame->GetBarState(restored);
    ExpectSameState(saved, restored);
    // The actual rectangle is compared as well as the records, so the 40 pixel gap must come back
    // too.
    EXPECT_EQ(secondBefore, RectInParent(frame->m_wndSecondBar));
    EXPECT_TRUE(frame->m_wndStatusBar.IsVisible());
    EXPECT_FALSE(frame->m_wndToolBar.IsFloating());
}

TEST(BarState, SurvivesARestartThroughTheIniFileBesideTheHostsOwnSettings)
{
    testing_support::TempDir folder;
    const std::wstring path = folder / L"host.ini";
    {   // The host's own section, which the bar state must leave alone.
        CINIFile ini;
        ASSERT_TRUE(ini.Create() && ini.SectionAdd("Window"));
        int size[2] = {640, 480};
        // The count of 2 matches the two integers in size, which are stored as one value.
        CINIValue value("Size", INI_TYPE_INTEGER, 2, INI_FORMAT_DECIMAL, size);
        ASSERT_TRUE(ini.ValueAdd(&value) && ini.SaveAs(path.c_str(), 0));
    }
    CBarStateArray saved;
    {
        OpenFrame frame;
        EXPECT_EQ(0, LoadBarState(*frame.get(), path.c_str(), "Bars")) << "no profile yet: a first run";
        Rearrange(frame.get());
        // This copy in memory is the reference: it is taken from the same arrangement that is
        // saved next and compared with what the second frame loads.
        frame->GetBarState(saved);
        ASSERT_EQ(1, SaveBarState(*frame.get(), path.c_str(), "Bars"));
        ASSERT_EQ(1, SaveBarState(*frame.get(), path.c_str(), "Bars")) << "saving again replaces the profile";
    }
    OpenFrame again;
    ASSERT_EQ(1, LoadBarState(*again.get(), path.c_str(), "Bars"));
    gui_test::PumpMessages();
    CBarStateArray restored;
    again->GetBarState(restored);
    ExpectSameState(saved, restored);
    EXPECT_TRUE(again->m_wndToolBar.IsFloating());
    // Beyond the recorded identifier, the bar must really hang in the left dock bar of the new
    // frame.
    EXPECT_EQ(again->GetControlBar(AFX_IDW_DOCKBAR_LEFT), again->m_wndSecondBar.m_pDockBar);

    CINIFile ini;
    ASSERT_TRUE(ini.Load(path.c_str()));
    EXPECT_TRUE(ini.SectionExists("Window"));
    EXPECT_TRUE(ini.SectionExists("Bars-Summary"));
    // Records are numbered from 0, so three bars fill Bar0 to Bar2. A Bar3 would mean that the
    // second save had added records instead of replacing them.
    EXPECT_TRUE(ini.SectionExists("Bars-Bar2"));
    EXPECT_FALSE(ini.SectionExists("Bars-Bar3"));
}

TEST(BarState, LoadSkipsADamagedRecordAndAnswersZeroWithoutAFile)
{
    testing_support::TempDir folder;
    const std::wstring path = folder / L"bars.ini";
    OpenFrame frame;
    EXPECT_EQ(0, LoadBarState(*frame.get(), (folder / L"missing.ini").c_str(), "Bars"));
    // A null path and an empty profile name are both refused with 0, like the missing file above.
    EXPECT_EQ(0, SaveBarState(*frame.get(), nullptr, "Bars"));
    EXPECT_EQ(0, SaveBarState(*frame.get(), path.c_str(), ""));

    Rearrange(frame.get());
    ASSERT_EQ(1, SaveBarState(*frame.get(), path.c_str(), "Bars"));
    {   // The second bar's record loses its row: that bar stays where it is, the others move.
        CINIFile ini;
        ASSERT_TRUE(ini.Load(path.c_str()));
        // The test doesn't assume which record belongs to which bar; it looks for the second bar's
        // identifier in all three.
        for (int i = 0; i < 3; ++i) {
            const std::string section = "Bars-Bar" + std::to_string(i);
            CINIValue id;
            // SectionGoto has to come first: ValueGet here and ValueRemove below name no section
            // and work on the current one.
            ASSERT_TRUE(ini.SectionGoto(section.c_str()) && ini.ValueGet("BarID", &id));
            if (*static_cast<int*>(id.pData) == static_cast<int>(kSecondBarId)) {
                ASSERT_TRUE(ini.ValueRemove("Row"));
            }
        }
        ASSERT_TRUE(ini.SaveAs(path.c_str(), 0));
    }
    OpenFrame again;
    // One unusable record does not fail the load, which still answers 1 and applies the other two.
    ASSERT_EQ(1, LoadBarState(*again.get(), path.c_str(), "Bars"));
    EXPECT_TRUE(again->m_wndToolBar.IsFloating());
    EXPECT_FALSE(again->m_wndStatusBar.IsVisible());
    // The top is where OnCreate docked this bar, while the saved arrangement had it at the left:
    // its damaged record was not applied even in part.
    EXPECT_EQ(again->GetControlBar(AFX_IDW_DOCKBAR_TOP), again->m_wndSecondBar.m_pDockBar);
}

} // namespace
