// dockbar.cpp -- dock bars: the rows of docked bars and their layout.
#include "framework/dockbar.h"
#include "bar_geometry.h"
#include "window/classes.h"
#include "frames/moved_children.h"

#include <algorithm>
#include <optional>

namespace {

const wchar_t kDockBarClass[] = L"LoomDockBar";
using fw::detail::kUnlimited;

} // namespace

CDockBar::CDockBar(BOOL floating) noexcept : m_bFloating(floating)
{
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
}

CDockBar::~CDockBar()
{
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        if (m_arrBars[i] && m_arrBars[i]->m_pDockBar == this)
            m_arrBars[i]->m_pDockBar = nullptr;
}

BOOL CDockBar::Create(CWnd* parent, DWORD style, UINT id)
{
    if (!fw::detail::RegisterFrameworkClass(kDockBarClass, CS_DBLCLKS, COLOR_BTNFACE))
        return FALSE;
    m_dwStyle = style & CBRS_ALL;
    return CreateEx(0, kDockBarClass, nullptr, (style & ~CBRS_ALL) | WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                    CRect(), parent, id);
}

int CDockBar::GetDockedCount() const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        count += m_arrBars[i] != nullptr;
    return count;
}

int CDockBar::GetDockedVisibleCount() const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i)
        count += m_arrBars[i] && m_arrBars[i]->IsVisible();
    return count;
}

INT_PTR CDockBar::InsertionPoint(const CRect& place) const
{
    // Rows lie where the last layout put them: each as thick as its thickest visible bar.
    const bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    const int across = horz ? place.top : place.left, along = horz ? place.left : place.top;
    int rowStart = 0;
    INT_PTR first = 0;
    while (first < m_arrBars.GetSize()) {
        INT_PTR end = first;
        int thickness = 0;
        for (; m_arrBars[end]; ++end) {
            if (!m_arrBars[end]->IsVisible())
                continue;
            CRect bar;
            m_arrBars[end]->GetWindowRect(&bar);
            thickness = std::max<int>(thickness, horz ? bar.Height() : bar.Width());
        }
        if (across < rowStart)
            return -(first + 1); // a new row before this one
        if (across < rowStart + thickness) {
            INT_PTR at = first;
            for (; at < end; ++at) {
                CRect bar;
                m_arrBars[at]->GetWindowRect(&bar);
                ScreenToClient(&bar);
                if ((horz ? bar.left : bar.top) > along)
                    break;
            }
            return at;
        }
        rowStart += thickness;
        first = end + 1;
    }
    return -(m_arrBars.GetSize() + 1);
}

void CDockBar::Adopt(CControlBar* bar)
{
    CDockBar* previous = bar->m_pDockBar;
    if (previous == this)
        RemoveControlBar(bar);
    // Into this window first: the bar may be leaving a floating frame that goes away with it.
    if (::GetParent(bar->m_hWnd) != m_hWnd)
        ::SetParent(bar->m_hWnd, m_hWnd);
    if (previous && previous != this)
        previous->RemoveControlBar(bar);
}

void CDockBar::TakeIn(CControlBar* bar)
{
    bar->m_pDockBar = this;
    bar->SetBarStyle((bar->m_dwStyle & ~(CBRS_ALIGN_ANY | CBRS_FLOATING)) | (m_dwStyle & CBRS_ALIGN_ANY) |
                     (m_bFloating ? CBRS_FLOATING : 0));
}

void CDockBar::DockControlBar(CControlBar* bar, const RECT* rect)
{
    Adopt(bar);
    CRect place;
    if (rect) {
        place = *rect;
        ScreenToClient(&place);
    }
    INT_PTR at = (rect && !m_bFloating) ? InsertionPoint(place) : -(m_arrBars.GetSize() + 1);
    if (at < 0) {
        at = -at - 1;
        m_arrBars.InsertAt(at, nullptr);
    }
    m_arrBars.InsertAt(at, bar);
    if (rect) // the layout keeps the bar where along its row it was dropped
        bar->SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    TakeIn(bar);
}

void CDockBar::DockControlBarInRow(CControlBar* bar, BOOL newRow, int along)
{
    Adopt(bar);
    const INT_PTR size = m_arrBars.GetSize();
    if (newRow || size == 0) {
        m_arrBars.Add(bar);
        m_arrBars.Add(nullptr);
    } else {
        m_arrBars.InsertAt(size - 1, bar); // before the last row's end
    }
    // The layout keeps a bar where along its row it stands, pushed on only by the bar before.
    const bool horz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    bar->SetWindowPos(nullptr, horz ? along : 0, horz ? 0 : along, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    TakeIn(bar);
}

int CDockBar::GetBarRow(const CControlBar* bar) const
{
    int row = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
        if (m_arrBars[i] == bar)
            return row;
        row += m_arrBars[i] == nullptr;
    }
    return -1;
}

BOOL CDockBar::RemoveControlBar(CControlBar* bar)
{
    INT_PTR index = 0;
    while (index < m_arrBars.GetSize() && m_arrBars[index] != bar)
        ++index;
    if (index == m_arrBars.GetSize())
        return FALSE;
    m_arrBars.RemoveAt(index);
    // A row left empty goes too.
    if (m_arrBars[index] == nullptr && (index == 0 || m_arrBars[index - 1] == nullptr))
        m_arrBars.RemoveAt(index);
    if (bar->m_pDockBar == this)
        bar->m_pDockBar = nullptr;
    // An empty floating frame is hidden; whoever moved the bar out destroys it. A bar that is
    // being destroyed (its window already detached) leaves it alone.
    if (m_bFloating && bar->m_hWnd && GetDockedCount() == 0)
        ::ShowWindow(::GetParent(m_hWnd), SW_HIDE);
    return TRUE;
}

void CDockBar::OnSizeParent(AFX_SIZEPARENTPARAMS* layout)
{
    const CRect free(layout->rect);
    m_nRowRoom = (m_dwStyle & CBRS_ORIENT_HORZ) ? free.Width() : free.Height();
    CControlBar::OnSizeParent(layout);
}

CSize CDockBar::CalcFixedLayout(BOOL stretch, BOOL) { return LayoutBars(FALSE, stretch); }

CSize CDockBar::CalcDynamicLayout(int, DWORD mode)
{
    return LayoutBars((mode & LM_COMMIT) != 0, (mode & LM_STRETCH) != 0);
}

CSize CDockBar::LayoutBars(BOOL commit, BOOL stretch)
{
    // A floating dock bar stacks its rows downwards, each bar after the one before.
    const bool horz = m_bFloating || (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    std::optional<fw::detail::MovedChildren> bars; // a bar pushed along its row is repainted
    if (commit)
        bars.emplace(m_hWnd);
    int longest = 0, across = 0;
    for (INT_PTR i = 0; i < m_arrBars.GetSize(); ++i) {
        int along = 0, thickness = 0;
        for (; m_arrBars[i]; ++i) {
            CControlBar* bar = m_arrBars[i];
            if (!bar->IsVisible())
                continue;
            const CSize size = bar->CalcDynamicLayout(-1, bar->LayoutMode() | (commit ? LM_COMMIT : 0));
            CRect current;
            bar->GetWindowRect(&current);
            ScreenToClient(&current);
            const int wish = m_bFloating ? 0 : (horz ? current.left : current.top);
            const int room = m_nRowRoom > 0 ? m_nRowRoom : kUnlimited;
            const int at = std::max(along, std::min(wish, room - static_cast<int>(horz ? size.cx : size.cy)));
            const CRect place = horz ? CRect(CPoint(at, across), size) : CRect(CPoint(across, at), size);
            if (commit && place != current)
                bar->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE);
            along = at + (horz ? size.cx : size.cy);
            thickness = std::max<int>(thickness, horz ? size.cy : size.cx);
        }
        longest = std::max(longest, along);
        across += thickness;
    }
    if (bars)
        bars->RepaintMoved();
    if (stretch)
        longest = kUnlimited;
    return horz ? CSize(longest, across) : CSize(across, longest);
}
