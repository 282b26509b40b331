// language_test.cpp -- the resource language: a frame's title, menu bar, indicators and prompts
// taken again from the host's string tables of the new language, the framework's own texts
// overridden by identifier, and English where a language has no text.
#include "bars_fixture.h"

#include <framework/reslang.h>

#include <string>

namespace {

using namespace bars_test;

// Sets the resource language for one test and leaves the system's choice behind.
class ResourceLanguage {
public:
    // The switch takes effect at once and is process-wide, so frames already open are re-read here
    // and strings loaded later come in this language.
    explicit ResourceLanguage(LANGID language) { AfxSetResourceLanguage(language); }
    // Runs however the test's scope ends, so a failing test cannot hand its language on. It sets
    // 0, not the language that was set before.
    ~ResourceLanguage() { AfxSetResourceLanguage(0); }
    ResourceLanguage(const ResourceLanguage&) = delete;
    ResourceLanguage& operator=(const ResourceLanguage&) = delete;
};

constexpr LANGID kFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
constexpr LANGID kEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

std::wstring Loaded(UINT id)
{
    CString text;
    text.LoadString(id);
    return text.GetString();
}

std::wstring MenuBarItem(CWnd& frame, int position)
{
    // Zero-filled, so a position without an item gives an empty string and the comparison fails
    // readably. Text beyond 63 characters would be cut.
    wchar_t text[64] = {};
    ::GetMenuStringW(::GetMenu(frame.GetSafeHwnd()), position, text, 64, MF_BYPOSITION);
    return text;
}

std::wstring WindowText(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

TEST(ResourceLanguage, StringsComeFromTheHostsTableOfTheLanguageThenFromEnglish)
{
    ResourceLanguage french(kFrench);
    // Two identifiers have a French text, one from the host and one from the framework; the other
    // two have none and must come back in English while French is set.
    const struct {
        const char* label;
        UINT id;
        const wchar_t* text;
    } cases[] = {
        {"the host's own text", ID_TEST_OPEN, L"Ouvre un fichier\nOuvrir"},
        {"a framework text the host overrides", AFX_IDS_IDLEMESSAGE, L"Pret"},
        {"a host text without French", ID_TEST_SAVE, L"Saves the file\nSave"},
        {"a framework text without French", AFX_IDS_SCSIZE, L"Changes the size of the window"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, Loaded(c.id)) << c.label;
    // Replaces French while the guard is still alive; its destructor sets 0 whatever was chosen in
    // between.
    AfxSetResourceLanguage(kEnglish);
    EXPECT_EQ(L"Ready", Loaded(AFX_IDS_IDLEMESSAGE));
    EXPECT_EQ(L"Opens a file\nOpen", Loaded(ID_TEST_OPEN));
}

TEST(ResourceLanguage, TheSwitchRereadsTitleMenuBarIndicatorsAndPrompt)
{
    // Declared before the frame, so it is destroyed after it and the language is put back last.
    ResourceLanguage english(kEnglish);
    OpenFrame frame;
    RunIdle(frame.get());
    CStatusBar& status = frame->m_wndStatusBar;
    // Looked up once and used after both switches, so the panes must keep their order.
    const int caps = status.CommandToIndex(ID_INDICATOR_CAPS);
    CRect capsEnglish;
    status.GetItemRect(caps, &capsEnglish);
    // Only the handle is kept, to ask after the switch whether that menu still exists.
    HMENU englishBar = ::GetMenu(frame->GetSafeHwnd());

    AfxSetResourceLanguage(kFrench);
    EXPECT_EQ(L"Test des barres", WindowText(*frame.get()));
    EXPECT_EQ(L"&Fichier", MenuBarItem(*frame.get(), 0));
    EXPECT_EQ(L"&Affichage", MenuBarItem(*frame.get(), 1));
    EXPECT_FALSE(::IsMenu(englishBar)) << "the old bar is destroyed";
    EXPECT_EQ(L"Pret", std::wstring(status.GetPaneText(0).GetString()));
    EXPECT_EQ(L"MAJUSCULES", std::wstring(status.GetPaneText(caps).GetString()));
    CRect capsFrench;
    status.GetItemRect(caps, &capsFrench);
    // The pane goes from the three letters of CAP to the ten of MAJUSCULES, so a width kept from
    // English would fail here.
    EXPECT_GT(capsFrench.Width(), capsEnglish.Width()) << "the pane takes the width of its new text";
    Snapshot(frame.get(), "french");

    // Going back shows that every switch rereads the texts, not just the first.
    AfxSetResourceLanguage(kEnglish);
    EXPECT_EQ(L"Bars test", WindowText(*frame.get()));
    EXPECT_EQ(L"&File", MenuBarItem(*frame.get(), 0));
    EXPECT_EQ(L"Ready", std::wstring(status.GetPaneText(0).GetString()));
    EXPECT_EQ(L"CAP", std::wstring(status.GetPaneText(caps).GetString()));
}

} // namespace
