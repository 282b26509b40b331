// menus.h -- XP-look menus: CMenuXP turns a host's Win32 menus into flat owner-drawn menus with
// an icon band, toolbar images, a drop shadow and an opened menu-bar item joined to its popup.
//
// The host, on its user-interface thread: calls InitializeHook at start; marks its main frame
// with SetXPLookNFeel(frame, true); prepares its menu bar with UpdateMenuBar(frame); and calls
// UninitializeHook at exit. While the hook is installed, framework windows (CWnd) leave the rest
// to the engine: a popup they own is prepared at WM_INITMENUPOPUP (after their own handler, the
// system menu excepted), and WM_MEASUREITEM, WM_DRAWITEM and WM_MENUCHAR of owner-drawn items are
// answered when their handlers reach CWnd's. Other windows prepare each popup with
// SetXPLookNFeel(frame, menu) before it is shown and forward those three messages to
// OnMeasureItem, OnDrawItem (with the frame's handle) and OnMenuChar; a framework window may do
// so too, and a message it forwarded is not answered a second time.
//
// The engine's state is static data of CMenuXP, defined in the library; hosts change it only
// through the functions below. Its maps, hooks and counters are one per process, unlocked: every
// call is for the thread that installed the hook. A prepared item's dwItemData (and its
// owner-drawn type) is the engine's: it holds the item's measures, so a host keeps its own
// per-item data elsewhere.
#pragma once

#include "loomkit/export.h"

#include <framework/cstring.h>
#include <framework/geometry.h>
#include <framework/map.h>
#include <framework/wnd.h>

#include <commctrl.h>

class CWndMenuXP; // a subclassed popup-menu window (internal)
class CMenuItem;  // one menu item with its recorded caption and image (internal)

// An image of an image list. An item has an image when the list is set and the index is not -1;
// a description never set has no list and index 0.
class LOOMKIT_API CImgDesc {
public:
    CImgDesc() noexcept = default;
    CImgDesc(HIMAGELIST imageList, int index) noexcept : m_hImgList(imageList), m_nIndex(index) {}
    bool HasImage() const noexcept { return m_hImgList && m_nIndex != -1; }

    HIMAGELIST m_hImgList = nullptr;
    int m_nIndex = 0;
};

// Static members only: never instantiated.
class LOOMKIT_API CMenuXP {
public:
    CMenuXP() = delete;

    // Counted: the thread hook that finds popup menus is installed by the first call and removed
    // by the balancing UninitializeHook, which also restores every popup still subclassed.
    static void InitializeHook();
    static void UninitializeHook();

    // Marks (or unmarks) a window: popup menus get the XP look while a marked window is in the
    // foreground.
    static void SetXPLookNFeel(CWnd* wnd, bool xpLook = true);
    static bool GetXPLookNFeel(const CWnd* wnd);
    // Makes a menu's items owner-drawn, recording their captions, their images from the
    // window's toolbars and their sizes. Preparing again takes each item's current text (after
    // a language switch, say) and its toolbar image again; an owner-drawn item without a text
    // keeps what was recorded. Nothing happens when xpLook is false. The window may be null (no
    // toolbar images then).
    static void SetXPLookNFeel(CWnd* wnd, HMENU menu, bool xpLook = true, bool menuBar = false);
    // Prepares a marked window's own menu as a menu bar and lays the bar out again, so that a bar
    // the system has laid out already (one put on the window after it was shown, as a language
    // switch does) takes its items' measure.
    static void UpdateMenuBar(CWnd* wnd);
    // Whether the menu's first item is owner-drawn.
    static bool IsOwnerDrawn(HMENU menu);

    // The answer to WM_MENUCHAR for an owner-drawn menu: the first item whose mnemonic is the
    // typed character is executed.
    static LRESULT OnMenuChar(HMENU menu, UINT ch, UINT flags);
    // The rectangle (screen coordinates) of the menu-bar item or toolbar button whose popup is
    // about to open: that popup's frame leaves a seam under it.
    static void SetMRUMenuBarItem(RECT& rect);
    // The image shown beside a command that no toolbar button supplies.
    static void SetMenuItemImage(UINT id, HIMAGELIST imageList, int index);

    // WM_MEASUREITEM and WM_DRAWITEM of owner-drawn menu items; other controls are left alone
    // (OnDrawItem then answers false). `frame` owns the menu bar.
    static void OnMeasureItem(MEASUREITEMSTRUCT* measure);
    static bool OnDrawItem(DRAWITEMSTRUCT* draw, HWND frame);

protected:
    friend class CWndMenuXP;
    friend class CMenuItem;
    friend struct MenuEngineTeardown; // balances a forgotten InitializeHook at unload
    friend struct SentMessageWatch;   // the sent-message hook around hidden popups (internal)

    // The thread's WH_CBT hook: subclasses popup-menu windows as they are created.
    static LRESULT CALLBACK WindowsHook(int code, WPARAM wParam, LPARAM lParam);
    // Removes the caption and image entries of submenus that no longer exist.
    static void PruneSubMenus();

    static CMap<int, int, CString, const CString&> ms_sCaptions;            // full captions by command
    static CMap<HMENU, HMENU, CString, const CString&> ms_sSubMenuCaptions; // ... by submenu
    static CMap<int, int, CImgDesc, const CImgDesc&> ms_Images;
    static CMap<HMENU, HMENU, CImgDesc, const CImgDesc&> ms_SubMenuImages;
    static CMap<HWND, HWND, CWndMenuXP*, CWndMenuXP*> ms_WndMenus; // owns the records
    static HHOOK ms_hHook;
    // The hook that sees every message sent on the thread: installed only while a popup window
    // the system hid may be shown again (prepared by 0x01E2), until that window is destroyed.
    static HHOOK ms_hSentMessageHook;
    static UINT ms_nHookRefs;         // InitializeHook calls not yet balanced
    static CRect ms_rcMRUMenuBarItem; // screen coordinates; empty when no item is open
    static BYTE ms_nDrawCount;        // menu items drawn, wrapping
};
