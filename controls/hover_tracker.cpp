// hover_tracker.cpp -- CHoverTracker: the hover state of a control whose children share it.
#include "loomkit/controls.h"

void CHoverTracker::Init(HWND owner, WORD flags)
{
    m_hOwner = owner;
    m_hTracked = nullptr;
    m_wFlags = flags;
    m_bHover = false;
}

bool CHoverTracker::OnMouseMove(HWND window)
{
    if (!window)
        window = m_hOwner;
    if (m_bHover && window == m_hTracked)
        return false;
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, window, 0};
    ::TrackMouseEvent(&track);
    m_hTracked = window;
    if (m_bHover)
        return false; // the mouse moved between the control and one of its children
    m_bHover = true;
    StateChanged();
    return true;
}

bool CHoverTracker::OnMouseLeave(HWND window)
{
    if (!window)
        window = m_hOwner;
    // A late notice from a window the mouse left for its child or parent changes nothing.
    if (window != m_hTracked)
        return false;
    m_hTracked = nullptr;
    m_bHover = false;
    StateChanged();
    return true;
}

void CHoverTracker::StateChanged()
{
    if ((m_wFlags & RepaintOwner) && m_hOwner)
        ::InvalidateRect(m_hOwner, nullptr, FALSE);
}
