// toolbar.cpp -- toolbars: the control, its buttons and images, their styles and updates.
#include "framework/app.h"
#include "framework/cmdui.h"
#include "framework/frame.h"
#include "framework/toolbar.h"
#include "core/diagnostics.h"

#include <vector>

namespace {

// Toolbar bitmaps paint their background this grey; it becomes transparent.
constexpr COLORREF kBitmapBackground = RGB(192, 192, 192);

constexpr WORD kResourceVersion = 1;

// A little-endian number of `field` bytes.
DWORD ReadNumber(const BYTE* data, size_t offset, size_t field)
{
    // Runs from the highest byte down: the bytes 34 12 (hex) give 12, then 1234. The caller must
    // have checked that the field lies inside the data.
    DWORD value = 0;
    for (size_t i = field; i-- > 0;)
        value = value << 8 | data[offset + i];
    return value;
}

// windres's TOOLBAR statement writes DWORDs (width, height, count, then one per button) and no
// version; the numbers of its header fit in a WORD, and nothing follows the buttons.
bool IsWindresLayout(const BYTE* data, DWORD size)
{
    if (size < 12)
        return false;
    const DWORD width = ReadNumber(data, 0, 4), height = ReadNumber(data, 4, 4), count = ReadNumber(data, 8, 4);
    // Bounding the count also keeps 12 + 4 * count from wrapping. The WORD layout is not mistaken
    // for this one: its version 1 and a width of 16 read together as 0x00100001, beyond the limit
    // for a width.
    return width <= 0xFFFF && height <= 0xFFFF && count <= 0xFFFF && size == 12 + 4 * count;
}

// What a toolbar resource holds: the size of its images and one command per button, 0 for a gap.
struct ToolbarResource {
    CSize image;
    std::vector<UINT> ids;
};

// Reads either layout: windres's, or WORDs after a version of 1 (FW_TOOLBAR and other resource
// compilers). Answers nullptr, or why the resource is refused.
const wchar_t* ReadToolbarResource(const BYTE* data, DWORD size, ToolbarResource& bar)
{
    size_t field = 4, start = 0;
    if (!IsWindresLayout(data, size)) {
        field = 2;
        start = 2;
        // Version, width, height and count must be present before any of them is read.
        if (size < 8)
            return L"the resource is shorter than its header of four WORDs";
        if (ReadNumber(data, 0, field) != kResourceVersion)
            return L"its first WORD, the version, is not 1";
    }
    // Indexes the numbers after the version, so both layouts share the code below. The count,
    // number 2, lies at byte 8 for windres and at byte 6 in the WORD layout.
    const auto number = [&](size_t index) { return ReadNumber(data, start + index * field, field); };
    const DWORD count = number(2);
    // Computed in size_t and tested before ids is sized. Five buttons in WORDs need 2 + (3 + 5) *
    // 2 = 18 bytes; extra bytes at the end are accepted.
    if (size < start + (3 + size_t{count}) * field)
        return L"the resource is shorter than the button count it gives";
    bar.image = CSize(static_cast<int>(number(0)), static_cast<int>(number(1)));
    bar.ids.resize(count);
    for (DWORD i = 0; i < count; ++i)
        bar.ids[i] = number(3 + i);
    return nullptr;
}

// The update of one button: enabled and checked states only, a button shows no text.
class ToolCmdUI : public CCmdUI {
public:
    explicit ToolCmdUI(CToolBar* bar) : m_bar(bar) { m_pOther = bar; }

    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        const UINT old = m_bar->GetButtonStyle(m_nIndex);
        UINT style = old & ~TBBS_DISABLED;
        if (!on)
            style = (style | TBBS_DISABLED) & ~TBBS_PRESSED; // a disabled button is never down
        // Updates repeat, so an unchanged style sends nothing to the control.
        if (style != old)
            m_bar->SetButtonStyle(m_nIndex, style);
    }
    void SetCheck(int check) override
    {
        const UINT old = m_bar->GetButtonStyle(m_nIndex);
        // Both state bits go first, so a value other than 1 or 2 leaves the button unchecked.
        UINT style = old & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (check == 1)
            style |= TBBS_CHECKED;
        else if (check == 2)
            style |= TBBS_INDETERMINATE;
        style |= TBBS_CHECKBOX; // a checked state needs a button that stays down
        if (style != old)
            m_bar->SetButtonStyle(m_nIndex, style);
    }
    void SetText(const wchar_t*) override {}

private:
    CToolBar* m_bar;
};

// The high word of a style is the button's state with the enabled bit inverted, so a style of 0
// means enabled: 0 ^ 4 gives 4, while TBBS_DISABLED gives 4 ^ 4 = 0. GetButtonStyle applies the
// same inversion the other way.
BYTE StateFromStyle(UINT style) { return static_cast<BYTE>(HIWORD(style) ^ TBSTATE_ENABLED); }

} // namespace

const AFX_CMDMAP_ENTRY CToolBar::commandEntries[] = {
    fw::OnNotifyReflect(TBN_HOTITEMCHANGE, &CToolBar::OnHotItemChange),
};
const AFX_CMDMAP CToolBar::commandMap{&CControlBar::commandMap, CToolBar::commandEntries};

CToolBar::CToolBar() noexcept
{
    // Taller than other bars' borders, which makes a docked bar easier to grab.
    m_cyTopBorder = m_cyBottomBorder = 3;
}

CToolBar::~CToolBar()
{
    // The control must not outlive its images, which go with the members.
    if (m_hWnd && ::IsWindow(m_hWnd) && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

// Goes straight to the control's own procedure instead of through WindowProc. The const_cast lets
// const queries such as GetCount send messages; the constness of a message that changes the
// control is the caller's concern.
LRESULT CToolBar::Control(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return const_cast<CToolBar*>(this)->DefWindowProc(message, wParam, lParam);
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    // Passes the present borders back in, since CreateEx overwrites them; the taller ones from the
    // constructor are kept this way.
    return CreateEx(parent, 0, style, GetBorders(), id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, CRect borders, UINT id)
{
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    SetBorders(&borders);
    // Bar styles are kept here and masked from the window style, where the same bits have other
    // meanings.
    m_dwStyle = style & CBRS_ALL;
    if (m_dwStyle & CBRS_TOOLTIPS)
        ctrlStyle |= TBSTYLE_TOOLTIPS;
    // The bar places and sizes the control itself.
    const DWORD windowStyle =
        (style & ~CBRS_ALL) | WS_CHILD | ctrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE;
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAMEW, nullptr, windowStyle, CRect(), parent, id))
        return FALSE;
    // The control has to know the structure's size before it is given any button.
    Control(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Sizes chosen before creation were only stored; this applies them to the new control.
    SetSizes(m_sizeButton, m_sizeImage);
    // Its buttons command the frame wherever the bar is docked or floats.
    if (CFrameWnd* frame = GetDockingFrame())
        Control(TB_SETPARENT, reinterpret_cast<WPARAM>(frame->GetSafeHwnd()));
    return TRUE;
}

void CToolBar::SetSizes(SIZE button, SIZE image)
{
    m_sizeButton = button;
    m_sizeImage = image;
    if (!m_hWnd)
        return;
    Control(TB_SETBITMAPSIZE, 0, MAKELPARAM(image.cx, image.cy));
    Control(TB_SETBUTTONSIZE, 0, MAKELPARAM(button.cx, button.cy));
    ButtonsChanged();
}

BOOL CToolBar::LoadToolBar(UINT resourceId) { return LoadToolBar(MAKEINTRESOURCEW(resourceId)); }

// The order matters: the buttons first, then the sizes, then the bitmap, which AddImages cuts up
// by the image size. A refusal before SetButtons leaves the old buttons in place, but a missing
// bitmap is reported with the new buttons already there.
BOOL CToolBar::LoadToolBar(const wchar_t* resourceName)
{
    const auto refuse = [resourceName](const wchar_t* reason) {
        fw::detail::ReportResourceFailure(L"LoadToolBar", resourceName, reason);
        return FALSE;
    };
    const HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceW(module, resourceName, MAKEINTRESOURCEW(FW_RT_TOOLBAR_ID));
    if (!resource)
        return refuse(L"no toolbar resource (type 241) of that name in the resource module");
    const DWORD size = ::SizeofResource(module, resource);
    HGLOBAL loaded = ::LoadResource(module, resource);
    const auto* data = static_cast<const BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!data)
        return refuse(L"the resource could not be loaded");
    ToolbarResource bar;
    // A non-null answer is the reason for the refusal, not a success value.
    if (const wchar_t* fault = ReadToolbarResource(data, size, bar))
        return refuse(fault);
    if (!SetButtons(bar.ids.data(), static_cast<int>(bar.ids.size())))
        return refuse(L"the toolbar control refused its buttons (is the bar created?)");
    const CSize image = bar.image;
    // A button is 7 pixels larger than its image each way: 16 by 15 images get buttons of 23 by
    // 22.
    SetSizes(CSize(image.cx + 7, image.cy + 7), image);
    return LoadBitmap(resourceName);
}

BOOL CToolBar::LoadBitmap(UINT resourceId) { return LoadBitmap(MAKEINTRESOURCEW(resourceId)); }

BOOL CToolBar::LoadBitmap(const wchar_t* resourceName)
{
    auto bitmap = static_cast<HBITMAP>(
        ::LoadImageW(AfxGetResourceHandle(), resourceName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (!bitmap) {
        fw::detail::ReportResourceFailure(L"LoadBitmap", resourceName, L"no bitmap resource of that name");
        return FALSE;
    }
    // The image list holds its own copy of the pixels, so the bitmap is deleted whether or not
    // this succeeds.
    BOOL added = AddImages(bitmap);
    ::DeleteObject(bitmap);
    if (!added)
        fw::detail::ReportResourceFailure(L"LoadBitmap", resourceName, L"its images could not be made into a list");
    return added;
}

BOOL CToolBar::AddImages(HBITMAP bitmap)
{
    BITMAP info = {};
    ::GetObjectW(bitmap, sizeof info, &info);
    // A bitmap 160 pixels wide with images of 16 holds ten. The test avoids dividing by zero when
    // no image size is set.
    const int count = m_sizeImage.cx > 0 ? info.bmWidth / m_sizeImage.cx : 0;
    CImageList images;
    // The new list is built in a local, so a failure here leaves the control and m_images with the
    // old images.
    if (!images.Create(m_sizeImage.cx, m_sizeImage.cy, ILC_COLOR32 | ILC_MASK, count, 4) ||
        ImageList_AddMasked(images, bitmap, kBitmapBackground) < 0)
        return FALSE;
    // The control takes the new list before the old one goes.
    Control(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.GetSafeHandle()));
    m_images.DeleteImageList();
    // Detach gives up the handle, so the local's destructor does not destroy the list now in use.
    m_images.Attach(images.Detach());
    Invalidate();
    return TRUE;
}

// Replaces all buttons. Null ids make count separators, to be filled in later through
// SetButtonInfo.
BOOL CToolBar::SetButtons(const UINT* ids, int count)
{
    // Deleting from the end keeps the remaining indexes valid.
    for (int index = GetCount() - 1; index >= 0; --index)
        Control(TB_DELETEBUTTON, static_cast<WPARAM>(index));
    // Advances for real buttons only, so separators take no image: a button, a gap and a button
    // use images 0 and 1.
    int image = 0;
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        button.iString = -1;
        if (ids && ids[i] != ID_SEPARATOR) {
            button.iBitmap = image++;
            button.idCommand = static_cast<int>(ids[i]);
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        } else {
            // For a separator the control reads this field as its width.
            button.iBitmap = kSeparatorWidth;
            button.fsStyle = TBSTYLE_SEP;
        }
        if (!Control(TB_INSERTBUTTONW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button)))
            return FALSE;
    }
    ButtonsChanged();
    return TRUE;
}

// Only marks the layout as stale; OnPaint carries it out. A run of button changes therefore costs
// one layout instead of one per change.
void CToolBar::ButtonsChanged()
{
    m_bDelayedButtonLayout = TRUE;
    Invalidate();
}

int CToolBar::GetCount() const { return static_cast<int>(Control(TB_BUTTONCOUNT)); }

// The control answers -1 for a command it has no button for.
int CToolBar::CommandToIndex(UINT id) const { return static_cast<int>(Control(TB_COMMANDTOINDEX, id)); }

void CToolBar::GetButton(int index, TBBUTTON* button) const
{
    *button = TBBUTTON{};
    // The structure is cleared first, so an index the control rejects reads as zeros: command 0,
    // no style and no state.
    Control(TB_GETBUTTON, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(button));
}

void CToolBar::SetButton(int index, const TBBUTTON& button)
{
    TBBUTTON current;
    GetButton(index, &current);
    // Between a separator and a button the control only changes by a new button.
    if ((current.fsStyle ^ button.fsStyle) & TBSTYLE_SEP) {
        // The new button goes in at the index just freed, so its neighbours keep theirs.
        Control(TB_DELETEBUTTON, static_cast<WPARAM>(index));
        Control(TB_INSERTBUTTONW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&button));
        return;
    }
    TBBUTTONINFOW info = {};
    info.cbSize = sizeof info;
    // TBIF_BYINDEX makes the message's wParam an index; without it the control would take the
    // number for a command identifier.
    info.dwMask = TBIF_BYINDEX | TBIF_COMMAND | TBIF_IMAGE | TBIF_STATE | TBIF_STYLE;
    info.idCommand = button.idCommand;
    info.iImage = button.iBitmap; // a separator's width
    info.fsState = button.fsState;
    info.fsStyle = button.fsStyle;
    Control(TB_SETBUTTONINFOW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&info));
}

UINT CToolBar::GetItemID(int index) const
{
    TBBUTTON button;
    GetButton(index, &button);
    return static_cast<UINT>(button.idCommand);
}

void CToolBar::GetItemRect(int index, RECT* rect) const
{
    *rect = RECT{};
    Control(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
}

// The low word is the button's style and the high word its state, enabled bit inverted. The zeroed
// button of a rejected index therefore reads as disabled.
UINT CToolBar::GetButtonStyle(int index) const
{
    TBBUTTON button;
    GetButton(index, &button);
    return MAKELONG(button.fsStyle, button.fsState ^ TBSTATE_ENABLED);
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    TBBUTTON button;
    GetButton(index, &button);
    // Where a row ends is the layout's to say.
    const BYTE state = static_cast<BYTE>((StateFromStyle(style) & ~TBSTATE_WRAP) | (button.fsState & TBSTATE_WRAP));
    const BYTE buttonStyle = static_cast<BYTE>(LOWORD(style));
    if (state == button.fsState && buttonStyle == button.fsStyle)
        return;
    // Checking, pressing or disabling keeps a button's size. A new button style, or a change of
    // the hidden bit, can move its neighbours and calls for a layout.
    const bool resized = buttonStyle != button.fsStyle || ((state ^ button.fsState) & TBSTATE_HIDDEN);
    button.fsState = state;
    button.fsStyle = buttonStyle;
    SetButton(index, button);
    if (resized)
        ButtonsChanged();
}

void CToolBar::GetButtonInfo(int index, UINT& id, UINT& style, int& image) const
{
    TBBUTTON button;
    GetButton(index, &button);
    id = static_cast<UINT>(button.idCommand);
    style = MAKELONG(button.fsStyle, button.fsState ^ TBSTATE_ENABLED);
    image = button.iBitmap;
}

// Unlike SetButtonStyle it neither skips an unchanged button nor avoids the layout, since a new
// image value may be a separator's new width. The wrap bit is again kept from the current button.
void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image)
{
    TBBUTTON button;
    GetButton(index, &button);
    button.idCommand = static_cast<int>(id);
    button.iBitmap = image;
    button.fsStyle = static_cast<BYTE>(LOWORD(style));
    button.fsState = static_cast<BYTE>((StateFromStyle(style) & ~TBSTATE_WRAP) | (button.fsState & TBSTATE_WRAP));
    SetButton(index, button);
    ButtonsChanged();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    ToolCmdUI state(this);
    const int count = GetCount();
    state.m_nIndexMax = static_cast<UINT>(count);
    for (int i = 0; i < count; ++i) {
        TBBUTTON button;
        GetButton(i, &button);
        // A separator has no command to route.
        if (button.fsStyle & TBSTYLE_SEP)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_nID = static_cast<UINT>(button.idCommand);
        // Here the caller decides whether a button without a handler is disabled, unlike in a
        // status bar.
        state.DoUpdate(target, disableIfNoHandler);
    }
}

void CToolBar::OnPaint()
{
    // The layout that ButtonsChanged put off must run before the painting, or the buttons would be
    // drawn at their old places.
    if (m_bDelayedButtonLayout)
        Layout();
    CControlBar::OnPaint();
}

BOOL CToolBar::OnHotItemChange(NMHDR* notify, LRESULT* result)
{
    const auto* hot = reinterpret_cast<NMTBHOTITEM*>(notify);
    CFrameWnd* frame = GetDockingFrame();
    if ((m_dwStyle & CBRS_FLYBY) && frame) {
        // Leaving the bar has no new item to describe, so the idle message returns; otherwise the
        // new button's command identifier picks the message.
        if (hot->dwFlags & HICF_LEAVING)
            frame->SetMessageText(AFX_IDS_IDLEMESSAGE);
        else
            frame->SetMessageText(static_cast<UINT>(hot->idNew));
    }
    *result = 0; // the hot item may change
    return FALSE;
}

BOOL CToolBar::IsDragPoint(CPoint clientPoint) const
{
    // A press on a button is the button's; the gripper, the borders and the gaps drag the bar.
    POINT point = clientPoint;
    // The control answers a button's index, 0 or more, for a hit, and a negative number elsewhere.
    // The test works on a copy because the message takes a pointer to a non-const POINT.
    return Control(TB_HITTEST, 0, reinterpret_cast<LPARAM>(&point)) < 0;
}
