// progress_wnd.cpp -- CProgressMsgWnd: settings, creation, the position and the margins.
#include "loomkit/progress.h"

#include "progress/layout.h"

#include <framework/app.h>
#include <framework/wndclass.h>

namespace {

const wchar_t kClassName[] = L"POPUPCLS";
const wchar_t kWindowName[] = L"Popup";

// NaN becomes 0, so that the margins stay ordered inside 0..1 whatever they are given.
double Clamp01(double value) { return value > 0.0 ? (value < 1.0 ? value : 1.0) : 0.0; }

bool RegisterPopupClass()
{
    WNDCLASSW popupClass = {};
    popupClass.style = CS_SAVEBITS;
    popupClass.lpfnWndProc = AfxWndProc;
    popupClass.hInstance = AfxGetInstanceHandle(); // the caller's module, normally the host
    popupClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    popupClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    popupClass.lpszClassName = kClassName;
    return AfxRegisterClass(&popupClass) != FALSE;
}

} // namespace

CProgressMsgWnd::CProgressMsgWnd()
    : m_strFontName(L"MS Sans Serif"), m_nFontHeight(14), m_nBorder(2), m_nBarHeight(24),
      m_clrBackground(::GetSysColor(COLOR_INFOBK)), m_clrFrame(RGB(0, 0, 0)), m_clrShadow(RGB(72, 72, 72)),
      m_clrGradientStart(RGB(70, 100, 170)), m_clrGradientEnd(RGB(197, 214, 252)), m_bTopmost(false), m_bBold(true),
      m_bBar(true), m_dPos(0.0), m_dInFuncLow(0.0), m_dInFuncHigh(1.0)
{
}

// The window goes first, while this object can still answer its last messages; the GDI
// objects go with the members.
CProgressMsgWnd::~CProgressMsgWnd() { DestroyWindow(); }

bool CProgressMsgWnd::Create(CWnd* parent, const wchar_t* message)
{
    if (!parent || !message || m_hWnd)
        return false;
    // A new window gets a new layout: nothing of an earlier window's message or size stays.
    m_Lines.RemoveAll();
    m_LineSizes.RemoveAll();
    ReleasePaintObjects();
    m_strMessage = message;
    if (!RegisterPopupClass())
        return false;
    m_Font.DeleteObject();
    m_Font.CreateFont(m_nFontHeight, 0, 0, 0, m_bBold ? 600 : 0, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, m_strFontName);
    PrepareData(parent);
    CRect window = progress::detail::WindowRect(m_rcBox, m_nBorder, m_nBarHeight, m_bBar);
    if (!CreateEx(0, kClassName, kWindowName, WS_CHILD | WS_VISIBLE, window, parent, 0))
        return false;
    // A child's position is in its parent's coordinates: raising it keeps it where it is.
    if (m_bTopmost)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return true;
}

// The patches stay: PrepareData copies the screen into them again.
void CProgressMsgWnd::ReleasePaintObjects()
{
    m_dcBuffer.DeleteDC();
    m_dcTopRight.DeleteDC();
    m_dcBottomLeft.DeleteDC();
    m_dcLine.DeleteDC();
    m_bmpBuffer.DeleteObject();
    m_bmpLine.DeleteObject();
}

void CProgressMsgWnd::initPercentDone() {}

int CProgressMsgWnd::showPercentDone(int) { return 0; }

void CProgressMsgWnd::SetProgressPos(double position)
{
    m_dPos = position;
    if (m_hWnd)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

double CProgressMsgWnd::GetProgressPos() { return m_dPos; }

void CProgressMsgWnd::SetInFuncMargins(double a, double b)
{
    a = Clamp01(a);
    b = Clamp01(b);
    m_dInFuncLow = a < b ? a : b;
    m_dInFuncHigh = a < b ? b : a;
}

double CProgressMsgWnd::GetInFuncLow() { return m_dInFuncLow; }

double CProgressMsgWnd::GetInFuncHigh() { return m_dInFuncHigh; }

unsigned char CProgressMsgWnd::Bound255(double value)
{
    if (value < 0.0)
        return 0;
    if (value > 255.0)
        return 255;
    return static_cast<unsigned char>(value);
}
