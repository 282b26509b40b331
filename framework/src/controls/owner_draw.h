// owner_draw.h -- handing the owner-draw messages a control sent to its parent to the control's
// own object.
#pragma once

#include "framework/fwdefs.h"

namespace fw::detail {

// Buttons and labels only draw. TRUE when the message was WM_DRAWITEM.
template <class Control>
BOOL NotifyDrawItem(Control& control, UINT message, LPARAM lParam)
{
    if (message != WM_DRAWITEM)
        return FALSE;
    control.DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    return TRUE;
}

// List and combo boxes. TRUE when the message was one of the four and the control's handler took it.
template <class Control>
BOOL NotifyListOwnerDraw(Control& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    case WM_DRAWITEM:
        control.DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        control.MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMPAREITEM: {
        int order = control.CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
        if (pResult)
            *pResult = order;
        return TRUE;
    }
    case WM_DELETEITEM:
        control.DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace fw::detail
