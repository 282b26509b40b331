// frame.cpp -- frame windows: creation from resources, their list of bars, destruction.
#include "framework/app.h"
#include "framework/frame.h"
#include "framework/fwres.h"
#include "framework/reslang.h"
#include "window/classes.h"
#include "core/diagnostics.h"
#include "app/resource_lookup.h"

namespace {

const wchar_t kFrameClass[] = L"LoomFrameWnd";

// A shared icon of the resource module in the size the system uses for big or small icons.
HICON LoadFrameIcon(UINT id, bool big)
{
    return static_cast<HICON>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                           ::GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON),
                                           ::GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON), LR_SHARED));
}

} // namespace

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

CFrameWnd::~CFrameWnd()
{
    // Bars that outlive the frame object no longer belong to it.
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;)
        static_cast<CControlBar*>(m_listControlBars.GetNext(pos))->m_pDockSite = nullptr;
}

BOOL CFrameWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                       CWnd* parent, const wchar_t* menuName, DWORD exStyle)
{
    if (!className) {
        if (!fw::detail::RegisterFrameworkClass(kFrameClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_WINDOW))
            return FALSE;
        className = kFrameClass;
    }
    HMENU menu = nullptr;
    if (menuName && !(menu = fw::detail::LoadMenuInLanguage(AfxGetResourceHandle(), menuName))) {
        fw::detail::ReportResourceFailure(L"CFrameWnd::Create", menuName, L"the menu resource could not be loaded");
        return FALSE;
    }
    // rectDefault leaves place and size to the system.
    const bool systemPlaces = CRect(rect) == rectDefault;
    const int x = systemPlaces ? CW_USEDEFAULT : rect.left, y = systemPlaces ? CW_USEDEFAULT : rect.top;
    const int width = systemPlaces ? CW_USEDEFAULT : rect.right - rect.left;
    const int height = systemPlaces ? CW_USEDEFAULT : rect.bottom - rect.top;
    if (!CreateEx(exStyle, className, windowName, style, x, y, width, height, parent ? parent->GetSafeHwnd() : nullptr,
                  menu, nullptr)) {
        // A window that came to exist took its menu with it; this object is gone as well
        // (PostNcDestroy), so nothing of it is touched here.
        if (menu && ::IsMenu(menu))
            ::DestroyMenu(menu);
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent)
{
    const wchar_t* name = MAKEINTRESOURCEW(resourceId);
    const wchar_t* menuName = ::FindResourceW(AfxGetResourceHandle(), name, RT_MENU) ? name : nullptr;
    m_nIDHelp = resourceId;
    ::SetLastError(0);
    if (!Create(nullptr, LoadFrameTitle(resourceId), style, rectDefault, parent, menuName)) {
        CString reason;
        reason.Format(L"the window was not created (system error %lu); a frame's OnCreate answers -1 when one "
                      L"of its bars fails to load, as a message just before this one then says",
                      ::GetLastError());
        fw::detail::ReportResourceFailure(L"LoadFrame", name, reason);
        return FALSE;
    }
    LoadAcceleratorsAndIcons(resourceId);
    return TRUE;
}

CString CFrameWnd::LoadFrameTitle(UINT resourceId)
{
    CString title;
    title.LoadString(resourceId);
    int lineBreak = title.Find(L'\n');
    return lineBreak >= 0 ? title.Left(lineBreak) : title;
}

void CFrameWnd::LoadAcceleratorsAndIcons(UINT resourceId)
{
    if (!m_hAccelTable)
        m_hAccelTable = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId));
    if (HICON big = LoadFrameIcon(resourceId, true))
        SetIcon(big, TRUE);
    if (HICON small = LoadFrameIcon(resourceId, false))
        SetIcon(small, FALSE);
}

int CFrameWnd::OnCreate(CREATESTRUCTW* create)
{
    int result = CWnd::OnCreate(create);
    // The status bar says "Ready" once the frame's start-up messages are through; frames inside
    // another frame share that one's status bar.
    if (result != -1 && !GetParentFrame())
        PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return result;
}

void CFrameWnd::OnDestroy()
{
    // Accelerator tables loaded from resources are freed by the system with the module.
    m_hAccelTable = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy() { delete this; }

void CFrameWnd::OnResourceLanguageChanged()
{
    const bool outermost = GetParentFrame() == nullptr;
    if (outermost) // its bars, and the frames inside it, which leave their own insides alone
        SendMessageToDescendants(WM_RESOURCELANGUAGE);
    if (outermost && m_nIDHelp) {
        const CString title = LoadFrameTitle(m_nIDHelp);
        if (!title.IsEmpty())
            SetWindowText(title);
        HMENU fresh = ::GetMenu(m_hWnd)
                          ? fw::detail::LoadMenuInLanguage(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDHelp))
                          : nullptr;
        if (fresh)
            ReplaceMenuBar(fresh);
    }
    if (m_nIDLastMessage)
        SendMessage(WM_SETMESSAGESTRING, m_nIDLastMessage);
    if (outermost)
        RecalcLayout();
}

void CFrameWnd::ReplaceMenuBar(HMENU menuBar)
{
    HMENU previous = ::GetMenu(m_hWnd);
    ::SetMenu(m_hWnd, menuBar);
    if (previous && previous != menuBar)
        ::DestroyMenu(previous);
}

CFrameWnd* CFrameWnd::GetActiveFrame() { return this; }

void CFrameWnd::AddControlBar(CControlBar* bar)
{
    if (!m_listControlBars.Find(bar))
        m_listControlBars.AddTail(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    if (POSITION pos = m_listControlBars.Find(bar))
        m_listControlBars.RemoveAt(pos);
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const
{
    for (POSITION pos = m_listControlBars.GetHeadPosition(); pos;) {
        auto* bar = static_cast<CControlBar*>(m_listControlBars.GetNext(pos));
        if (bar->m_hWnd && static_cast<UINT>(bar->GetDlgCtrlID()) == id)
            return bar;
    }
    return nullptr;
}
