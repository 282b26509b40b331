// prepare_test.cpp -- preparing menus for owner drawing: recorded captions, the item data word and
// the sizes OnMeasureItem answers, menu bars, pruning, the window mark and OnMenuChar.
#include "menu_test.h"

#include "menus/menu_item.h"

namespace {

using namespace menu_test;

// Widths as the engine measures them: DEFAULT_GUI_FONT on the screen, the first '&' dropped.
int Width(const wchar_t* text, bool bold = false) { return MeasureInk(text, bold).extent.cx; }

// Plays the owner window's part: fills the structure Windows sends for a menu item and hands it to
// OnMeasureItem. Width, height and identifiers start at 0, so the item's data word is all that
// tells one menu item from another.
MEASUREITEMSTRUCT Measure(HMENU menu, int position)
{
    MEASUREITEMSTRUCT measure = {ODT_MENU, 0, 0, 0, 0, ItemData(menu, position)};
    CMenuXP::OnMeasureItem(&measure);
    return measure;
}

// Follows five items from the data word to the size answered for it, and ends with the recorded
// caption. The four text items must carry the same word, since the popup's columns take their
// widths from it.
TEST(MenuPreparation, PopupItemsShareOneHeightAndTheWidestTexts)
{
    TEXTMETRICW metrics = {};
    {
        snapshot::Image image(1, 1);
        CFontDC font(image.DC(), DEFAULT_GUI_FONT);
        GetTextMetricsW(image.DC(), &metrics);
    }
    ASSERT_EQ(13, metrics.tmHeight) << "the sizes below are those of the 13-pixel DEFAULT_GUI_FONT";
    Menu menu({{201, L"&Open\tCtrl+O"},
               {202, L"Save &As..."},
               {0, nullptr},
               {203, L"E&xit\tAlt+F4"},
               {204, L"&Properties", 0, MFS_DEFAULT}});
    // No window is passed, so just the menu is prepared. The last argument tells a popup (false)
    // from a menu bar (true), which gets a different word and width.
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);

    const int caption = std::max({Width(L"Open"), Width(L"Save As..."), Width(L"Exit"), Width(L"Properties", true)});
    const int shortcut = std::max(Width(L"Ctrl+O"), Width(L"Alt+F4"));
    ASSERT_GT(Width(L"Properties", true), Width(L"Save As...")) << "the bold default item is the widest";
    // The word packs the height in bits 0 to 7, the shortcut width in bits 8 to 15 and the caption
    // width from bit 16. With a shortcut of 40 and a caption of 70 pixels it is 0x00462814: 0x46
    // is 70, 0x28 is 40 and 0x14 is 20.
    const ULONG_PTR word = 20 | (shortcut << 8) | (caption << 16);
    for (int position : {0, 1, 3, 4}) {
        EXPECT_TRUE(ItemType(menu, position) & MFT_OWNERDRAW) << position;
        EXPECT_EQ(word, ItemData(menu, position)) << position;
        const MEASUREITEMSTRUCT measured = Measure(menu, position);
        EXPECT_EQ(static_cast<UINT>(shortcut + 42 + caption), measured.itemWidth) << position;
        EXPECT_EQ(20u, measured.itemHeight) << position;
    }
    EXPECT_EQ(8u, ItemData(menu, 2)) << "a separator's word is its height";
    EXPECT_EQ(42u, Measure(menu, 2).itemWidth);
    EXPECT_EQ(8u, Measure(menu, 2).itemHeight);

    CString recorded;
    ASSERT_TRUE(MenuXPState::ms_sCaptions.Lookup(201, recorded));
    EXPECT_STREQ(L"&Open\tCtrl+O", recorded) << "the full caption, marker and shortcut included";
}

TEST(MenuPreparation, AShortcutWiderThan255PixelsIsClampedInTheDataWord)
{
    const wchar_t* wide = L"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
    const int width = Width(wide);
    ASSERT_GT(width, 255);
    CString caption = CString(L"Go\t") + wide;
    Menu menu({{205, caption}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    EXPECT_EQ(0xFFu, (ItemData(menu, 0) >> 8) & 0xFF);
    EXPECT_EQ(static_cast<UINT>(255 + 42 + Width(L"Go")), Measure(menu, 0).itemWidth);
}

TEST(MenuPreparation, MenuBarItemsKeepTheirOwnWidthsAndSkipBitmapItems)
{
    Menu file({{206, L"&New"}}), edit({{207, L"&Undo"}});
    // The popups have command ID 0, so their captions cannot be told apart by ID. Detach hands the
    // handles to the bar, since destroying a menu also destroys its submenus.
    Menu bar({{0, L"&File", 0, 0, file.Detach()}, {0, L"&Edit", 0, 0, edit.Detach()}}, true);
    HBITMAP icon = CreateBitmap(16, 16, 1, 1, nullptr);
    AppendMenuW(bar, MF_BITMAP, 208, reinterpret_cast<const wchar_t*>(icon));
    CMenuXP::SetXPLookNFeel(nullptr, bar, true, true);

    for (int position = 0; position < 2; ++position) {
        const wchar_t* text = position == 0 ? L"File" : L"Edit";
        EXPECT_TRUE(ItemType(bar, position) & MFT_OWNERDRAW);
        // A bar item's word holds its own caption width and zeros below bit 16: 24 pixels give
        // 0x00180000. The widths are not levelled out as in a popup.
        EXPECT_EQ(static_cast<ULONG_PTR>(Width(text)) << 16, ItemData(bar, position)) << text;
        const MEASUREITEMSTRUCT measured = Measure(bar, position);
        EXPECT_EQ(static_cast<UINT>(Width(text) + 4), measured.itemWidth) << text;
        EXPECT_EQ(0u, measured.itemHeight) << text;
    }
    CString recorded;
    EXPECT_TRUE(MenuXPState::ms_sSubMenuCaptions.Lookup(GetSubMenu(bar, 1), recorded));
    EXPECT_STREQ(L"&Edit", recorded) << "submenus are recorded under their handle";
    EXPECT_FALSE(ItemType(bar, 2) & MFT_OWNERDRAW) << "the bitmap item stays the system's";
    EXPECT_EQ(0u, ItemData(bar, 2));
    DeleteObject(icon);
}

TEST(MenuPreparation, WithoutTheLookNothingChanges)
{
    Menu menu({{209, L"&Open"}});
    // The caption map is static and outlives the test, so an entry left under 209 would make the
    // lookup below succeed for the wrong reason.
    MenuXPState::ms_sCaptions.RemoveKey(209);
    CMenuXP::SetXPLookNFeel(nullptr, menu, false, false);
    EXPECT_FALSE(ItemType(menu, 0) & MFT_OWNERDRAW);
    EXPECT_EQ(0u, ItemData(menu, 0));
    CString recorded;
    EXPECT_FALSE(MenuXPState::ms_sCaptions.Lookup(209, recorded));
    EXPECT_FALSE(CMenuXP::IsOwnerDrawn(menu));
}

// Changes an item's text and nothing else, as a language switch does: the item stays owner-drawn.
void SetText(HMENU menu, int position, const wchar_t* text)
{
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = const_cast<wchar_t*>(text);
    ASSERT_TRUE(SetMenuItemInfoW(menu, position, TRUE, &info));
}

TEST(MenuPreparation, PreparingAgainTakesEachItemsCurrentText)
{
    Menu sub({{219, L"Inner"}});
    const HMENU subMenu = sub.Detach();
    Menu menu({{210, L"Short"}, {0, L"&More", 0, 0, subMenu}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    EXPECT_TRUE(CMenuXP::IsOwnerDrawn(menu));
    SetText(menu, 0, L"&Plus court");
    SetText(menu, 1, L"&Davantage");
    AppendMenuW(menu, MF_STRING, 211, L"A longer caption");
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    EXPECT_STREQ(L"&Plus court", CMenuItem(menu, 0, true).m_sCaption);
    EXPECT_STREQ(L"&Davantage", CMenuItem(menu, 1, true).m_sCaption) << "a submenu's caption too";
    EXPECT_STREQ(L"A longer caption", CMenuItem(menu, 2, true).m_sCaption);
    const ULONG_PTR word =
        20 | (std::max({Width(L"Plus court"), Width(L"Davantage"), Width(L"A longer caption")}) << 16);
    for (int position = 0; position < 3; ++position)
        EXPECT_EQ(word, ItemData(menu, position)) << position;

    // An owner-drawn item without a text of its own keeps the caption recorded for it.
    AppendMenuW(menu, MF_OWNERDRAW, 229, nullptr);
    MenuXPState::ms_sCaptions.SetAt(229, L"Recorded");
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    EXPECT_STREQ(L"Recorded", CMenuItem(menu, 3, true).m_sCaption);
    MenuXPState::ms_sCaptions.RemoveKey(229);
}

TEST(MenuPreparation, PreparingABarAgainMeasuresItsCurrentTexts)
{
    Menu file({{227, L"&New"}}), edit({{228, L"&Undo"}});
    Menu bar({{0, L"&File", 0, 0, file.Detach()}, {0, L"&Edit", 0, 0, edit.Detach()}}, true);
    CMenuXP::SetXPLookNFeel(nullptr, bar, true, true);
    SetText(bar, 0, L"&Fichier");
    SetText(bar, 1, L"&\u00C9dition");
    CMenuXP::SetXPLookNFeel(nullptr, bar, true, true);
    EXPECT_EQ(static_cast<ULONG_PTR>(Width(L"Fichier")) << 16, ItemData(bar, 0));
    EXPECT_EQ(static_cast<ULONG_PTR>(Width(L"\u00C9dition")) << 16, ItemData(bar, 1));
    EXPECT_STREQ(L"&Fichier", CMenuItem(bar, 0, true).m_sCaption);
    EXPECT_STREQ(L"&\u00C9dition", CMenuItem(bar, 1, true).m_sCaption);
}

TEST(MenuPreparation, DestroyedSubmenusArePrunedAtTheNextPreparation)
{
    Menu sub({{212, L"Inner"}});
    const HMENU subMenu = sub.Detach();
    Menu outer({{0, L"&More", 0, 0, subMenu}});
    CMenuXP::SetXPLookNFeel(nullptr, outer, true, false);
    MenuXPState::ms_SubMenuImages.SetAt(subMenu, CImgDesc(nullptr, 3));
    CString recorded;
    ASSERT_TRUE(MenuXPState::ms_sSubMenuCaptions.Lookup(subMenu, recorded));
    DeleteMenu(outer, 0, MF_BYPOSITION); // destroys the submenu with it
    ASSERT_FALSE(IsMenu(subMenu));
    // Preparing an unrelated menu must be enough: the pruning is not limited to the submenus of
    // the menu being prepared.
    Menu other({{213, L"Other"}});
    CMenuXP::SetXPLookNFeel(nullptr, other, true, false);
    EXPECT_FALSE(MenuXPState::ms_sSubMenuCaptions.Lookup(subMenu, recorded));
    CImgDesc image;
    EXPECT_FALSE(MenuXPState::ms_SubMenuImages.Lookup(subMenu, image));
}

TEST(MenuPreparation, MeasuringLeavesOtherControlsAlone)
{
    // Read as a menu word, 0x00640814 would give a width of 8 + 42 + 100 = 150 and a height of 20,
    // so the untouched 77 and 33 show that the control type decides first.
    MEASUREITEMSTRUCT list = {ODT_LISTBOX, 1, 0, 77, 33, 0x00640814};
    CMenuXP::OnMeasureItem(&list);
    EXPECT_EQ(77u, list.itemWidth);
    EXPECT_EQ(33u, list.itemHeight);
    Menu empty({});
    EXPECT_FALSE(CMenuXP::IsOwnerDrawn(empty));
}

TEST(MenuItemRecord, SeparatorsHaveNoCaptionOrImageAndMissesLeaveBothEmpty)
{
    Menu menu({{0, nullptr}, {214, L"Never recorded"}});
    // The separator has command ID 0, so entries are planted under key 0 to show that it does not
    // pick them up. The image list handle 1 is a dummy that must not be drawn with.
    MenuXPState::ms_sCaptions.SetAt(0, L"not a separator's");
    MenuXPState::ms_Images.SetAt(0, CImgDesc(reinterpret_cast<HIMAGELIST>(1), 0));
    // The last argument says how the item is found: true by position, false by command ID.
    const CMenuItem separator(menu, 0, true);
    EXPECT_TRUE(separator.IsSeparator());
    EXPECT_TRUE(separator.m_sCaption.IsEmpty());
    EXPECT_FALSE(separator.HasImage());
    MenuXPState::ms_sCaptions.RemoveKey(0);
    MenuXPState::ms_Images.RemoveKey(0);

    const CMenuItem missing(menu, 214, false);
    EXPECT_TRUE(missing.m_sCaption.IsEmpty());
    EXPECT_FALSE(missing.HasImage());
    EXPECT_EQ(nullptr, missing.m_ImgDesc.m_hImgList);
    EXPECT_EQ(0, missing.m_ImgDesc.m_nIndex) << "a description never set";
}

TEST(MenuItemRecord, ImagesAreReplacedAndIndexMinusOneHasNone)
{
    HIMAGELIST images = MakeTestImageList();
    Menu menu({{215, L"Cut"}});
    CMenuXP::SetMenuItemImage(215, images, 0);
    EXPECT_TRUE(CMenuItem(menu, 215, false).HasImage());
    // Setting an image again replaces the entry. Index -1 means no image even though the list
    // handle is still stored, so the handle alone does not tell whether there is one.
    CMenuXP::SetMenuItemImage(215, images, -1);
    EXPECT_FALSE(CMenuItem(menu, 215, false).HasImage());
    EXPECT_EQ(images, CMenuItem(menu, 215, false).m_ImgDesc.m_hImgList);
    // The entry goes before the list does, or the static map would keep a handle to a destroyed
    // list.
    MenuXPState::ms_Images.RemoveKey(215);
    ImageList_Destroy(images);
}

TEST(MenuItemRecord, StatePredicates)
{
    Menu menu({{216, L"a", MFT_RADIOCHECK, MFS_CHECKED | MFS_DEFAULT}, {217, L"b", 0, MFS_GRAYED}, {218, L"c", 0, 0}});
    const CMenuItem radio(menu, 0, true), grey(menu, 1, true), plain(menu, 2, true);
    EXPECT_TRUE(radio.IsRadio() && radio.IsChecked() && radio.IsDefault() && !radio.IsDisabled());
    EXPECT_TRUE(grey.IsDisabled() && !grey.IsChecked() && !grey.IsRadio());
    EXPECT_FALSE(plain.IsDisabled() || plain.IsChecked() || plain.IsDefault() || plain.IsSeparator());
}

TEST(WindowMark, MarksAndUnmarks)
{
    gui_test::HostWindow host(40, 40);
    EXPECT_FALSE(CMenuXP::GetXPLookNFeel(nullptr));
    EXPECT_FALSE(CMenuXP::GetXPLookNFeel(host.Wnd()));
    CMenuXP::SetXPLookNFeel(host.Wnd(), true);
    EXPECT_TRUE(CMenuXP::GetXPLookNFeel(host.Wnd()));
    EXPECT_EQ(reinterpret_cast<HANDLE>(1), GetPropW(host.Hwnd(), L"XPWndProp_MenuXP"));
    CMenuXP::SetXPLookNFeel(host.Wnd(), false);
    EXPECT_FALSE(CMenuXP::GetXPLookNFeel(host.Wnd()));
    CMenuXP::SetXPLookNFeel(nullptr, true); // nothing to mark
}

TEST(MenuChar, ExecutesTheFirstItemWithTheMnemonic)
{
    Menu tools({{230, L"&Options"}});
    Menu menu({{220, L"&Open"},
               {221, L"Save &As"},
               {222, L"A&&B"},
               {223, L"&Delete", 0, MFS_DISABLED},
               {224, L"&Duplicate"},
               {0, nullptr},
               {0, L"&Tools", 0, 0, tools.Detach()},
               {225, L"&Bold\tCtrl+&X"}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    const LRESULT ignore = 0;
    // The low word carries the position and the high word the action; position 1 gives 0x00020001.
    // The 0 in ignore is MNC_IGNORE in the same layout.
    auto execute = [](int position) { return static_cast<LRESULT>(MAKELRESULT(position, MNC_EXECUTE)); };
    struct Case {
        const char* label;
        wchar_t typed;
        UINT flags;
        LRESULT expected;
    } cases[] = {
        {"Save &As with a", L'a', 0, execute(1)},
        {"upper case typed", L'A', MF_POPUP, execute(1)},
        {"A&&B passed over for &Bold", L'b', MF_POPUP, execute(7)},
        {"a disabled item comes first", L'd', MF_POPUP, execute(3)},
        {"a submenu's caption", L't', MF_POPUP, execute(6)},
        {"the shortcut text is not searched", L'x', MF_POPUP, ignore},
        {"no such mnemonic", L'z', 0, ignore},
        {"popup flag among others", L'o', MF_POPUP | MF_MOUSESELECT, execute(0)},
        {"system menu popup", L'a', MF_POPUP | MF_SYSMENU, ignore},
        {"system menu", L'a', MF_SYSMENU, ignore},
    };
    // The first match wins even when it is disabled, so d gives 3 and not 4. An extra flag such as
    // MF_MOUSESELECT does not matter, while MF_SYSMENU makes the key ignored although the menu has
    // a match.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMenuXP::OnMenuChar(menu, c.typed, c.flags)) << c.label;

    Menu literal({{226, L"A&&B"}});
    CMenuXP::SetXPLookNFeel(nullptr, literal, true, false);
    EXPECT_EQ(ignore, CMenuXP::OnMenuChar(literal, L'b', 0)) << "A&&B with b";
}

TEST(MenuChar, LiteralAmpersandsAreNoMnemonics)
{
    Menu menu({{240, L"A&&B"}, {241, L"&&"}, {242, L"&&&"}, {243, L"R&&&D"}, {244, L"&Apple"}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    auto execute = [](int position) { return static_cast<LRESULT>(MAKELRESULT(position, MNC_EXECUTE)); };
    struct Case {
        const char* label;
        UINT typed;
        LRESULT expected;
    } cases[] = {
        {"a typed ampersand", L'&', 0},
        {"R&&&D on d", L'd', execute(3)},
        {"&Apple on a", L'a', execute(4)},
        {"a character above 0xFFFF", 0x10041, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CMenuXP::OnMenuChar(menu, c.typed, MF_POPUP)) << c.label;
}

} // namespace
