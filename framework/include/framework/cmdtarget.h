// cmdtarget.h -- objects that answer commands, and the tables naming their handlers.
// Classes in this file: CObject, CCmdTarget, AFX_CMDMAP_ENTRY, AFX_CMDMAP, AFX_CMDHANDLERINFO,
// AFX_NOTIFY.
//
// A command target's handlers are listed in a plain static table, one per class, that names the
// base class's table; OnCmdMsg looks a command up from the most derived table down and calls the
// first entry that matches. A class with handlers declares
//
//     static const AFX_CMDMAP_ENTRY commandEntries[];
//     static const AFX_CMDMAP commandMap;
//     const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
//
// and defines them beside its code:
//
//     const AFX_CMDMAP_ENTRY CMainFrame::commandEntries[] = {
//         {ID_FILE_OPEN, &CMainFrame::OnFileOpen},                     // void OnFileOpen()
//         {ID_VIEW_BAR, &CMainFrame::OnUpdateViewBar},                 // void OnUpdateViewBar(CCmdUI*)
//         {ID_COLOUR_FIRST, ID_COLOUR_LAST, &CMainFrame::OnColour},    // void OnColour(UINT id)
//         fw::OnControl(CBN_SELCHANGE, IDC_SIZES, &CMainFrame::OnSizeChanged),
//         fw::OnNotify(TBN_DROPDOWN, IDC_TOOLS, &CMainFrame::OnToolsDropDown),
//     };
//     const AFX_CMDMAP CMainFrame::commandMap{&CFrameWnd::commandMap, CMainFrame::commandEntries};
//
// `&Base::commandMap` names the nearest table up the hierarchy, so a base without handlers of its
// own is no special case. A control's own table may hold reflected notifications
// (fw::OnControlReflect, fw::OnNotifyReflect): they reach the control before its parent.
#pragma once

#include "framework/fwdefs.h"

#include <commctrl.h>

#include <type_traits>

class CCmdUI;
class CCmdTarget;

// OnCmdMsg codes besides the notification codes of WM_COMMAND.
#define CN_COMMAND 0                      // a menu command, accelerator or BN_CLICKED: void ()
#define CN_UPDATE_COMMAND_UI ((UINT)(-1)) // pExtra is the CCmdUI to update: void (CCmdUI*)
// Reflected messages are looked up as WM_REFLECT_BASE + the message in the control's own table.
#define WM_REFLECT_BASE 0xBC00

class FW_API CObject {
public:
    virtual ~CObject();
};

// Filled by OnCmdMsg instead of calling, when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    void (CCmdTarget::*pmf)();
};

// pExtra of a WM_NOTIFY routed through OnCmdMsg (code MAKELONG(notification, WM_NOTIFY)).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

namespace fw {
// How an entry's handler is called, and what its result means.
enum class HandlerSignature : unsigned char {
    Void,          // void ()
    VoidId,        // void (UINT id): a range of commands
    BoolId,        // BOOL (UINT id): FALSE passes the command on to the next target
    Update,        // void (CCmdUI*)
    Notify,        // void (NMHDR*, LRESULT*)
    NotifyBoolId,  // BOOL (UINT id, NMHDR*, LRESULT*): FALSE passes the notification on
    Bool,          // BOOL (): a reflected notification that the parent sees too unless TRUE
    NotifyBool,    // BOOL (NMHDR*, LRESULT*): likewise
};
} // namespace fw

struct AFX_CMDMAP_ENTRY {
    using Handler = void (CCmdTarget::*)();

    UINT nMessage; // WM_COMMAND, WM_NOTIFY, WM_REFLECT_BASE + either, or 0 for an update handler
    UINT nCode;    // the notification code, 16 bits as OnCmdMsg carries it
    UINT nID;      // first and last identifiers; reflected entries take any
    UINT nLastID;
    fw::HandlerSignature nSig;
    Handler pfn; // the member, cast back to its own type by nSig before the call

    AFX_CMDMAP_ENTRY(UINT message, UINT code, UINT first, UINT last, fw::HandlerSignature sig, Handler handler)
        : nMessage(message), nCode(code & 0xFFFF), nID(first), nLastID(last), nSig(sig), pfn(handler)
    {
    }

    // A command: void OnFileOpen().
    template <class T>
    AFX_CMDMAP_ENTRY(UINT id, void (T::*handler)())
        : AFX_CMDMAP_ENTRY(WM_COMMAND, CN_COMMAND, id, id, fw::HandlerSignature::Void, Erase(handler))
    {
    }
    // A command whose handler may pass it on: BOOL OnBarCheck(UINT id).
    template <class T>
    AFX_CMDMAP_ENTRY(UINT id, BOOL (T::*handler)(UINT))
        : AFX_CMDMAP_ENTRY(WM_COMMAND, CN_COMMAND, id, id, fw::HandlerSignature::BoolId, Erase(handler))
    {
    }
    // An update handler: void OnUpdateViewBar(CCmdUI*).
    template <class T>
    AFX_CMDMAP_ENTRY(UINT id, void (T::*handler)(CCmdUI*))
        : AFX_CMDMAP_ENTRY(0, 0, id, id, fw::HandlerSignature::Update, Erase(handler))
    {
    }
    // A range of commands: void OnColour(UINT id).
    template <class T>
    AFX_CMDMAP_ENTRY(UINT first, UINT last, void (T::*handler)(UINT))
        : AFX_CMDMAP_ENTRY(WM_COMMAND, CN_COMMAND, first, last, fw::HandlerSignature::VoidId, Erase(handler))
    {
    }
    template <class T>
    AFX_CMDMAP_ENTRY(UINT first, UINT last, BOOL (T::*handler)(UINT))
        : AFX_CMDMAP_ENTRY(WM_COMMAND, CN_COMMAND, first, last, fw::HandlerSignature::BoolId, Erase(handler))
    {
    }
    // One update handler for a range of identifiers.
    template <class T>
    AFX_CMDMAP_ENTRY(UINT first, UINT last, void (T::*handler)(CCmdUI*))
        : AFX_CMDMAP_ENTRY(0, 0, first, last, fw::HandlerSignature::Update, Erase(handler))
    {
    }

    // The member as a member of CCmdTarget with its own signature, then as the common type; the
    // call casts it back to exactly that signature (a round trip the language defines, which
    // GCC warns about all the same).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
    template <class T, class R, class... Args>
    static Handler Erase(R (T::*handler)(Args...))
    {
        static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers are members of command targets");
        return reinterpret_cast<Handler>(static_cast<R (CCmdTarget::*)(Args...)>(handler));
    }
#pragma GCC diagnostic pop
};

// One class's table and the table of its base class.
struct AFX_CMDMAP {
    const AFX_CMDMAP* pBaseMap;
    const AFX_CMDMAP_ENTRY* lpEntries;
    size_t nCount;

    explicit constexpr AFX_CMDMAP(const AFX_CMDMAP* base) noexcept : pBaseMap(base), lpEntries(nullptr), nCount(0) {}
    template <size_t N>
    AFX_CMDMAP(const AFX_CMDMAP* base, const AFX_CMDMAP_ENTRY (&entries)[N]) noexcept
        : pBaseMap(base), lpEntries(entries), nCount(N)
    {
    }
};

class FW_API CCmdTarget : public CObject {
public:
    // Routes a command (CN_COMMAND), an update (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI), a
    // control notification (its code) or a WM_NOTIFY (MAKELONG(code, WM_NOTIFY), pExtra an
    // AFX_NOTIFY) to this object's handler. TRUE when a handler took it. With pHandlerInfo, only
    // says whether a handler exists and names it, without calling it. Windows that pass commands
    // on to other objects (frames) override this.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    static const AFX_CMDMAP commandMap; // empty: the end of every chain

protected:
    virtual const AFX_CMDMAP* GetCommandMap() const;
};

namespace fw {
// A WM_COMMAND notification from a control: void OnSizeChanged(), e.g. for CBN_SELCHANGE.
template <class T>
AFX_CMDMAP_ENTRY OnControl(UINT code, UINT id, void (T::*handler)())
{
    return {WM_COMMAND, code, id, id, HandlerSignature::Void, AFX_CMDMAP_ENTRY::Erase(handler)};
}
// A WM_NOTIFY from a control: void OnDropDown(NMHDR*, LRESULT*).
template <class T>
AFX_CMDMAP_ENTRY OnNotify(UINT code, UINT id, void (T::*handler)(NMHDR*, LRESULT*))
{
    return {WM_NOTIFY, code, id, id, HandlerSignature::Notify, AFX_CMDMAP_ENTRY::Erase(handler)};
}
// WM_NOTIFYs from a range of controls: BOOL OnToolTipText(UINT id, NMHDR*, LRESULT*).
template <class T>
AFX_CMDMAP_ENTRY OnNotifyRange(UINT code, UINT first, UINT last, BOOL (T::*handler)(UINT, NMHDR*, LRESULT*))
{
    return {WM_NOTIFY, code, first, last, HandlerSignature::NotifyBoolId, AFX_CMDMAP_ENTRY::Erase(handler)};
}
// A control's own WM_COMMAND notification, reflected to it by its parent. The void form keeps
// it from the parent; the BOOL form lets the parent see it too unless it answers TRUE.
template <class T>
AFX_CMDMAP_ENTRY OnControlReflect(UINT code, void (T::*handler)())
{
    return {WM_REFLECT_BASE + WM_COMMAND, code, 0, 0xFFFF, HandlerSignature::Void, AFX_CMDMAP_ENTRY::Erase(handler)};
}
template <class T>
AFX_CMDMAP_ENTRY OnControlReflect(UINT code, BOOL (T::*handler)())
{
    return {WM_REFLECT_BASE + WM_COMMAND, code, 0, 0xFFFF, HandlerSignature::Bool, AFX_CMDMAP_ENTRY::Erase(handler)};
}
// A control's own WM_NOTIFY, reflected to it: void OnDropDown(NMHDR*, LRESULT*), or the BOOL form.
template <class T>
AFX_CMDMAP_ENTRY OnNotifyReflect(UINT code, void (T::*handler)(NMHDR*, LRESULT*))
{
    return {WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0xFFFF, HandlerSignature::Notify, AFX_CMDMAP_ENTRY::Erase(handler)};
}
template <class T>
AFX_CMDMAP_ENTRY OnNotifyReflect(UINT code, BOOL (T::*handler)(NMHDR*, LRESULT*))
{
    return {WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0xFFFF, HandlerSignature::NotifyBool,
            AFX_CMDMAP_ENTRY::Erase(handler)};
}
} // namespace fw
