// gui_test.cpp -- pinned system colours, pixel asserts and snapshots of the GUI harness.
#include "gui_test.h"

#include <cstdio>

namespace gui_test {

namespace {

// Pins a table of system colours for the whole run, then gives tests the means to drive windows
// and check what they draw. SetUp swaps in the colours that differ and remembers the old ones in
// members, from which TearDown puts them back. A test pumps messages until its condition holds,
// captures the client area as an image, and passes that image to the pixel checks or the PNG
// writer.
struct Pin {
    int index;
    COLORREF colour;
};

const Pin kPins[] = {
    {COLOR_HIGHLIGHT, kHighlight},   {COLOR_BTNFACE, kBtnFace},     {COLOR_INFOBK, kInfoBk},
    {COLOR_3DDKSHADOW, k3DDkShadow}, {COLOR_BTNSHADOW, kBtnShadow}, {COLOR_WINDOW, kWindow},
    {COLOR_MENUTEXT, kMenuText},     {COLOR_GRAYTEXT, kGrayText},   {COLOR_BTNTEXT, kBtnText},
    // Menu bars on the button face, as Windows' schemes have them (Wine's default bar is white).
    {COLOR_MENU, kBtnFace},          {COLOR_MENUBAR, kBtnFace},
};

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::wstring ExeFolder()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

} // namespace

// SetSysColors costs about 200 ms under Wine: only the colours that differ are changed.
void PinnedSystemColours::SetUp()
{
    static_assert(sizeof kPins / sizeof kPins[0] <= sizeof m_indices / sizeof m_indices[0], "room for every pin");
    int indices[16];
    COLORREF colours[16];
    m_changed = 0;
    for (const Pin& pin : kPins) {
        COLORREF current = GetSysColor(pin.index);
        if (current == pin.colour)
            continue;
        // Entry n of the index, previous and new colour arrays belongs to the same pin, so all
        // three must be filled before the count moves on.
        m_indices[m_changed] = indices[m_changed] = pin.index;
        m_previous[m_changed] = current;
        colours[m_changed++] = pin.colour;
    }
    if (m_changed) {
        ASSERT_TRUE(SetSysColors(m_changed, indices, colours));
    }
}

void PinnedSystemColours::TearDown()
{
    if (m_changed)
        SetSysColors(m_changed, m_indices, m_previous);
    // With the count at zero, a second call restores nothing.
    m_changed = 0;
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Pumps before the first check, so even a limit of 0 gives one full turn. The condition is tested
// before the clock, so success on the last turn still counts.
bool PumpMessagesUntil(const std::function<bool()>& done, DWORD limitMs, const std::function<void()>& pump)
{
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        pump();
        if (done())
            return true;
        if (GetTickCount64() - start >= limitMs)
            return false;
        Sleep(10);
    }
}

snapshot::Image CaptureClient(HWND hwnd)
{
    // Sends any pending WM_PAINT straight to the window procedure, without waiting for the message
    // queue.
    UpdateWindow(hwnd);
    return snapshot::Image::OfClient(hwnd);
}

std::string ColourText(COLORREF colour)
{
    // Must come first: the low three bytes of CLR_INVALID are all 255, so it would otherwise print
    // as white.
    if (colour == CLR_INVALID)
        return "outside the image";
    char text[32];
    snprintf(text, sizeof text, "RGB(%d,%d,%d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

void ExpectPixels(const snapshot::Image& image, std::initializer_list<NamedPixel> points)
{
    // A failure here leaves only this function; the calling test carries on.
    ASSERT_TRUE(image.Valid());
    for (const NamedPixel& point : points) {
        EXPECT_EQ(ColourText(point.expected), ColourText(image.Pixel(point.x, point.y)))
            << point.name << " at (" << point.x << ", " << point.y << ")";
    }
}

void SaveSnapshot(const snapshot::Image& image, const char* state)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::wstring folder = ExeFolder() + L"\\snapshots";
    // The result is ignored because the call also fails when the folder already exists; a folder
    // that is really missing shows up as a failed write below.
    CreateDirectoryW(folder.c_str(), nullptr);
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + state + ".png";
    // A slash would be taken as a folder separator: "Sizes/Grid.Draws/0.wide.png" becomes
    // "Sizes_Grid.Draws_0.wide.png".
    for (char& ch : name)
        if (ch == '/')
            ch = '_'; // parameterised names
    EXPECT_TRUE(image.WritePng(folder + L"\\" + Widen(name))) << name;
}

} // namespace gui_test
