// raw_toolbar.cpp -- the raw test toolbar: comctl32's control, the XP painting subclassed in.
#include "raw_toolbar.h"

#include "controls/toolbar_paint.h"

#include <loomkit/xpui.h>

namespace controls_test {

namespace {

// The window handle leads back to its object through this property: the constructor sets it before
// the window procedure is swapped in, Procedure reads it on each message, and WM_NCDESTROY takes
// it away.
const wchar_t kSelfProperty[] = L"LoomkitTestToolBar";

// Draws the image on a bitmap filled with the mask colour: 16 - 2 * 3 leaves a 10-pixel square
// over columns and rows 3 to 12. The caller owns the list returned.
HIMAGELIST MakeImages()
{
    constexpr COLORREF kMask = RGB(255, 0, 255);
    HIMAGELIST images = ImageList_Create(kImageSize, kImageSize, ILC_COLOR24 | ILC_MASK, 1, 1);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kImageSize, kImageSize);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    CDCHandle draw(dc);
    draw.FillSolidRect(0, 0, kImageSize, kImageSize, kMask);
    draw.FillSolidRect(kImageMargin, kImageMargin, kImageSize - 2 * kImageMargin, kImageSize - 2 * kImageMargin,
                       kImageColour);
    // The bitmap must be out of the DC before the image list reads it. The list keeps its own
    // copy, so the bitmap can be deleted afterwards.
    SelectObject(dc, previous);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    ImageList_AddMasked(images, bitmap, kMask);
    DeleteObject(bitmap);
    return images;
}

} // namespace

TBBUTTON Button(int command, BYTE state, BYTE style, int image)
{
    TBBUTTON button = {};
    button.iBitmap = image;
    button.idCommand = command;
    button.fsState = state;
    button.fsStyle = style;
    button.iString = -1;
    return button;
}

// For a separator the toolbar reads iBitmap as the width in pixels, so the width travels in the
// image argument.
TBBUTTON Separator(int width, int command, BYTE state) { return Button(command, state, TBSTYLE_SEP, width); }

RawToolBar::RawToolBar(std::initializer_list<TBBUTTON> buttons, int width, int height)
    : m_host(width + 20, height + 20, RGB(255, 255, 255))
{
    INITCOMMONCONTROLSEX init = {sizeof init, ICC_BAR_CLASSES};
    InitCommonControlsEx(&init);
    // Created hidden, so that the first painting happens after the subclassing below and goes
    // through Procedure.
    m_toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE |
                                    CCS_NOPARENTALIGN, 10, 10, width, height, m_host.Hwnd(), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    // The toolbar has to know the record size before buttons are inserted.
    SendMessageW(m_toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(m_toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(kImageSize, kImageSize));
    SendMessageW(m_toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    m_images = MakeImages();
    SendMessageW(m_toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images));
    for (TBBUTTON button : buttons)
        SendMessageW(m_toolbar, TB_INSERTBUTTONW, SendMessageW(m_toolbar, TB_BUTTONCOUNT, 0, 0),
                     reinterpret_cast<LPARAM>(&button));
    SetPropW(m_toolbar, kSelfProperty, this);
    m_previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_toolbar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RawToolBar::Procedure)));
    // The borders take effect with the next frame calculation.
    SetWindowPos(m_toolbar, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(m_toolbar, SW_SHOW);
    UpdateWindow(m_toolbar);
}

RawToolBar::~RawToolBar()
{
    // The window goes first: its WM_NCDESTROY still needs this object, and the toolbar does not
    // own the image list it draws from.
    DestroyWindow(m_toolbar);
    ImageList_Destroy(m_images);
}

CRect RawToolBar::ItemRect(int index) const
{
    CRect rect;
    SendMessageW(m_toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

snapshot::Image RawToolBar::CaptureClient() const
{
    InvalidateRect(m_toolbar, nullptr, TRUE);
    return gui_test::CaptureClient(m_toolbar);
}

snapshot::Image RawToolBar::CaptureWindow() const
{
    RedrawWindow(m_toolbar, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    return snapshot::Image::OfWindow(m_toolbar);
}

LRESULT CALLBACK RawToolBar::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<RawToolBar*>(GetPropW(hwnd, kSelfProperty));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        {
            // The inner block ends the buffer's life before EndPaint gives up the DC it was made
            // from.
            CBufferDC buffer(dc);
            CRect clip;
            buffer.GetClipBox(&clip);
            controls::detail::PaintToolBarButtons(hwnd, buffer, clip, CSize(kImageSize, kImageSize));
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_NCPAINT: {
        HDC dc = GetWindowDC(hwnd);
        CDCHandle windowDC(dc);
        controls::detail::PaintToolBarFrame(hwnd, windowDC);
        ReleaseDC(hwnd, dc);
        return 0;
    }
    case WM_NCCALCSIZE: {
        LRESULT result = CallWindowProcW(self->m_previous, hwnd, message, wParam, lParam);
        // lParam points to a RECT or to NCCALCSIZE_PARAMS, which begins with one, so the cast
        // serves both forms. The borders take 13 columns and 7 rows: a 300 by 40 window is left
        // with a client area of 287 by 33.
        RECT& client = *reinterpret_cast<RECT*>(lParam);
        client.left += kToolBarBorders.left;
        client.top += kToolBarBorders.top;
        client.right -= kToolBarBorders.right;
        client.bottom -= kToolBarBorders.bottom;
        return result;
    }
    case WM_NCDESTROY:
        // self was read before the property goes, so the previous procedure can still be reached
        // for this last message.
        RemovePropW(hwnd, kSelfProperty);
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(self->m_previous));
        return CallWindowProcW(self->m_previous, hwnd, message, wParam, lParam);
    default:
        return CallWindowProcW(self->m_previous, hwnd, message, wParam, lParam);
    }
}

} // namespace controls_test
