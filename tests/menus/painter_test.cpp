// painter_test.cpp -- what the item painter asks of the context it draws on, where the pixels
// cannot show it: Wine's DrawText ignores DT_HIDEPREFIX and draws the underlines anyway.
#include "menu_test.h"

#include "menus/item_painter.h"

#include <vector>

namespace {

using namespace menu_test;

// Draws into an image and remembers the format of every DrawText call.
class RecordingDC : public CDCHandle {
public:
    explicit RecordingDC(HDC dc) : CDCHandle(dc) {}
    using CDC::DrawText;
    int DrawText(const wchar_t* text, int count, RECT* rect, UINT format) override
    {
        formats.push_back(format);
        return CDCHandle::DrawText(text, count, rect, format);
    }
    std::vector<UINT> formats;
};

TEST(MenuItemPainter, HidesPrefixesOnlyWithoutAcceleratorsAndWithKeyboardCuesOff)
{
    struct Case {
        const char* label;
        bool cues;
        bool noAccel;
        bool bar;
        bool hidden;
    } cases[] = {
        {"cues on", true, false, false, false},
        {"cues on, no accelerator", true, true, false, false},
        {"cues off", false, false, false, false},
        {"cues off, no accelerator", false, true, false, true},
        {"menu bar, cues off, no accelerator", false, true, true, true},
    };
    Menu menu({{150, L"&Fill\tCtrl+&L"}});
    CMenuXP::SetXPLookNFeel(nullptr, menu, true, false);
    const CMenuItem item(menu, 150, false);
    snapshot::Image image(170, 40);
    for (const Case& c : cases) {
        KeyboardCues cues(c.cues);
        RecordingDC dc(image.DC());
        CRect opened;
        const MenuItemState state = {false, c.bar, false, false, c.noAccel};
        menus::DrawMenuItem(dc, item, CRect(3, 10, 163, 30), state, opened);
        ASSERT_EQ(c.bar ? 1u : 2u, dc.formats.size()) << c.label << ": caption, and shortcut in a popup";
        for (UINT format : dc.formats)
            EXPECT_EQ(c.hidden, (format & DT_HIDEPREFIX) != 0) << c.label;
    }
}

} // namespace
