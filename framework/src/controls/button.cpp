// button.cpp -- CButton and CStatic: push buttons, check boxes, labels and their owner-drawn forms.
#include "owner_draw.h"

#include "framework/controls.h"

namespace {

// BM_SETIMAGE/STM_SETIMAGE and their GET forms: the image stays the caller's either way.
template <class Image>
Image SendImage(HWND control, UINT message, UINT type, Image image)
{
    // The GET forms pass a null image, which those messages ignore. Either way the answer is a
    // handle: the image being replaced for a SET, the current one for a GET, or null when there is
    // none.
    return reinterpret_cast<Image>(::SendMessageW(control, message, type, reinterpret_cast<LPARAM>(image)));
}

} // namespace

BOOL CButton::Create(const wchar_t* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"BUTTON", caption, style, rect, parent, id);
}

// A set of bits, not a single value: the check state sits in the lowest two, with BST_PUSHED (4)
// and BST_FOCUS (8) above them. A checked box with the focus answers 9, so test with a mask.
UINT CButton::GetState() const { return static_cast<UINT>(::SendMessageW(m_hWnd, BM_GETSTATE, 0, 0)); }
// Changes only the pressed look; the check mark belongs to SetCheck.
void CButton::SetState(BOOL highlight) { SendMessage(BM_SETSTATE, highlight); }
int CButton::GetCheck() const { return static_cast<int>(::SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
// The low word of a window style belongs to the control's class and the high word holds the WS_
// bits: 0x50010003 answers 0x0003, BS_AUTOCHECKBOX.
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFFFF; }
void CButton::SetButtonStyle(UINT style, BOOL redraw) { SendMessage(BM_SETSTYLE, style, redraw); }
HICON CButton::SetIcon(HICON icon) { return SendImage(m_hWnd, BM_SETIMAGE, IMAGE_ICON, icon); }
HICON CButton::GetIcon() const { return SendImage<HICON>(m_hWnd, BM_GETIMAGE, IMAGE_ICON, nullptr); }
HBITMAP CButton::SetBitmap(HBITMAP bitmap) { return SendImage(m_hWnd, BM_SETIMAGE, IMAGE_BITMAP, bitmap); }
HBITMAP CButton::GetBitmap() const { return SendImage<HBITMAP>(m_hWnd, BM_GETIMAGE, IMAGE_BITMAP, nullptr); }

// Draws nothing, yet NotifyDrawItem still reports the message as handled.
void CButton::DrawItem(DRAWITEMSTRUCT*) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // WM_DRAWITEM stops here and leaves *pResult unwritten; other messages go on to CWnd.
    return fw::detail::NotifyDrawItem(*this, message, lParam) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CStatic::Create(const wchar_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"STATIC", text, style, rect, parent, id);
}

// The control shows the icon only if it has the SS_ICON style; SetBitmap needs SS_BITMAP in the
// same way.
HICON CStatic::SetIcon(HICON icon) { return SendImage(m_hWnd, STM_SETIMAGE, IMAGE_ICON, icon); }
HICON CStatic::GetIcon() const { return SendImage<HICON>(m_hWnd, STM_GETIMAGE, IMAGE_ICON, nullptr); }
HBITMAP CStatic::SetBitmap(HBITMAP bitmap) { return SendImage(m_hWnd, STM_SETIMAGE, IMAGE_BITMAP, bitmap); }
HBITMAP CStatic::GetBitmap() const { return SendImage<HBITMAP>(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, nullptr); }

void CStatic::DrawItem(DRAWITEMSTRUCT*) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return fw::detail::NotifyDrawItem(*this, message, lParam) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
