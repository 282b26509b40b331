// cmdtarget.cpp -- looking commands up in the handler tables and calling the handler found.
#include "framework/cmdui.h"

namespace {

// OnCmdMsg's code packs the message above the notification code; a bare code is a WM_COMMAND.
struct RoutedCode {
    UINT message;
    UINT code;
};

RoutedCode Unpack(int nCode)
{
    if (static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI)
        return {0, 0};
    UINT message = HIWORD(static_cast<UINT>(nCode));
    return {message ? message : WM_COMMAND, LOWORD(static_cast<UINT>(nCode))};
}

bool IsUpdate(const AFX_CMDMAP_ENTRY& entry) { return entry.nSig == fw::HandlerSignature::Update; }

bool Matches(const AFX_CMDMAP_ENTRY& entry, const RoutedCode& routed, UINT nID, bool update)
{
    if (IsUpdate(entry) != update)
        return false;
    if (!update && (entry.nMessage != routed.message || entry.nCode != routed.code))
        return false;
    return entry.nID <= nID && nID <= entry.nLastID;
}

// The entry's member back in the type it had before AFX_CMDMAP_ENTRY::Erase: a round trip the
// language defines, which GCC warns about all the same.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <class Member>
Member As(AFX_CMDMAP_ENTRY::Handler handler)
{
    return reinterpret_cast<Member>(handler);
}
#pragma GCC diagnostic pop

// Calls the handler; TRUE when it took the command (the BOOL forms and CCmdUI::ContinueRouting
// may decline it).
BOOL Dispatch(CCmdTarget* target, const AFX_CMDMAP_ENTRY& entry, UINT nID, void* pExtra)
{
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    switch (entry.nSig) {
    case fw::HandlerSignature::Void:
        (target->*entry.pfn)();
        return TRUE;
    case fw::HandlerSignature::VoidId:
        (target->*As<void (CCmdTarget::*)(UINT)>(entry.pfn))(nID);
        return TRUE;
    case fw::HandlerSignature::BoolId:
        return (target->*As<BOOL (CCmdTarget::*)(UINT)>(entry.pfn))(nID);
    case fw::HandlerSignature::Bool:
        return (target->*As<BOOL (CCmdTarget::*)()>(entry.pfn))();
    case fw::HandlerSignature::Update: {
        auto* cmdUI = static_cast<CCmdUI*>(pExtra);
        cmdUI->m_bContinueRouting = FALSE;
        (target->*As<void (CCmdTarget::*)(CCmdUI*)>(entry.pfn))(cmdUI);
        return !cmdUI->m_bContinueRouting;
    }
    case fw::HandlerSignature::Notify:
        (target->*As<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry.pfn))(notify->pNMHDR, notify->pResult);
        return TRUE;
    case fw::HandlerSignature::NotifyBool:
        return (target->*As<BOOL (CCmdTarget::*)(NMHDR*, LRESULT*)>(entry.pfn))(notify->pNMHDR, notify->pResult);
    case fw::HandlerSignature::NotifyBoolId:
        return (target->*As<BOOL (CCmdTarget::*)(UINT, NMHDR*, LRESULT*)>(entry.pfn))(nID, notify->pNMHDR,
                                                                                     notify->pResult);
    }
    return FALSE;
}

} // namespace

CObject::~CObject() = default;

const AFX_CMDMAP CCmdTarget::commandMap{nullptr};

const AFX_CMDMAP* CCmdTarget::GetCommandMap() const { return &commandMap; }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const RoutedCode routed = Unpack(nCode);
    const bool update = static_cast<UINT>(nCode) == CN_UPDATE_COMMAND_UI;
    // Updates and notifications carry what they are about; without it there is nothing to call.
    const bool needsExtra = update || routed.message == WM_NOTIFY || routed.message == WM_REFLECT_BASE + WM_NOTIFY;
    if (needsExtra && !pExtra && !pHandlerInfo)
        return FALSE;
    for (const AFX_CMDMAP* map = GetCommandMap(); map; map = map->pBaseMap) {
        for (size_t i = 0; i < map->nCount; ++i) {
            const AFX_CMDMAP_ENTRY& entry = map->lpEntries[i];
            if (!Matches(entry, routed, nID, update))
                continue;
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                pHandlerInfo->pmf = entry.pfn;
                return TRUE;
            }
            // The most derived entry decides, as an override would.
            return Dispatch(this, entry, nID, pExtra);
        }
    }
    return FALSE;
}
