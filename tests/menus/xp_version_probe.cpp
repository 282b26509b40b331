// xp_version_probe.cpp -- popups on the one Windows version that draws menu shadows itself
// (version class 8, Windows XP): no room taken for a shadow and none drawn, but the popup still
// moves up by one pixel. Started by version_class_test.cpp with Wine told to report Windows XP
// to this program (HKCU\Software\Wine\AppDefaults\menus_xp_probe.exe, Version winxp); not a
// test of its own.
#include "menu_owner.h"

namespace {

using namespace menu_test;

TEST(VersionClass8, PopupsKeepTheirFullClientAndGetNoDrawnShadow)
{
    ASSERT_EQ(8, GetWinVersionClass()) << "run by version_class_test.cpp, which makes Wine report Windows XP";
    CMenuXP::InitializeHook();
    MenuOwner owner;
    Menu menu({{701, L"&Open\tCtrl+O"}, {0, nullptr}, {702, L"E&xit"}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    const POINT at = {150, 120};

    CRect systemRect, xpRect, xpClient;
    CMenuXP::SetXPLookNFeel(owner.Wnd(), false);
    owner.TrackPopup(menu, at, {[&] { GetWindowRect(PopupWindowOf(menu), &systemRect); }});
    CMenuXP::SetXPLookNFeel(owner.Wnd(), true);
    snapshot::Image image;
    owner.TrackPopup(menu, at, {[&] {
                         HWND popup = PopupWindowOf(menu);
                         GetWindowRect(popup, &xpRect);
                         GetClientRect(popup, &xpClient);
                         image = snapshot::Image::OfWindow(popup);
                     }});
    ASSERT_TRUE(owner.StepsRan());
    gui_test::SaveSnapshot(image, "popup");
    EXPECT_EQ(systemRect.Size(), xpRect.Size()) << "no room for a shadow";
    EXPECT_EQ(xpRect.Size(), xpClient.Size()) << "the full client area";
    EXPECT_EQ(at.y - 1, xpRect.top) << "still one pixel up";
    const int w = xpRect.Width(), h = xpRect.Height();
    gui_test::ExpectPixels(image, {{"frame at the right edge", w - 1, h / 2, gui_test::k3DDkShadow},
                                   {"frame at the bottom edge", w / 2, h - 1, gui_test::k3DDkShadow},
                                   {"inner ring", w - 2, h / 2, kBackground}});
    CMenuXP::UninitializeHook();
}

} // namespace
