// toolbar.h -- a control bar of command buttons over the common toolbar control.
// Classes in this file: CToolBar.
//
// The buttons live in the ToolbarWindow32 control; the bar lays them out itself, one row when
// docked at the top or bottom, one button a row when docked at a side (TBSTATE_WRAP on the
// buttons that end a row), and asks the control about them through the virtual
// DefWindowProc, so that a derived bar can change the answers while a layout runs.
//
// A button's style, as GetButtonStyle answers and SetButtonStyle takes it, holds the button's
// style byte in the low word and its state byte in the high word, with the enabled bit turned
// round into TBBS_DISABLED: TBBS_CHECKED is TBSTATE_CHECKED << 16, TBBS_INDETERMINATE
// (0x100000) TBSTATE_INDETERMINATE << 16. The bar's tips and prompts are the string resources
// of the buttons' commands: the prompt up to the first line break, the tip after it; with
// CBRS_FLYBY the frame's status bar shows the prompt of the button under the mouse.
#pragma once

#include "framework/controlbar.h"
#include "framework/fwres.h"
#include "framework/imagelist.h"

#include <commctrl.h>

#define TBBS_BUTTON MAKELONG(TBSTYLE_BUTTON, 0)
#define TBBS_SEPARATOR MAKELONG(TBSTYLE_SEP, 0)
#define TBBS_CHECKBOX MAKELONG(TBSTYLE_CHECK, 0)
#define TBBS_GROUP MAKELONG(TBSTYLE_GROUP, 0)
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_DROPDOWN MAKELONG(TBSTYLE_DROPDOWN, 0)
#define TBBS_CHECKED MAKELONG(0, TBSTATE_CHECKED)
#define TBBS_PRESSED MAKELONG(0, TBSTATE_PRESSED)
#define TBBS_DISABLED MAKELONG(0, TBSTATE_ENABLED)
#define TBBS_INDETERMINATE MAKELONG(0, TBSTATE_INDETERMINATE)
#define TBBS_HIDDEN MAKELONG(0, TBSTATE_HIDDEN)
#define TBBS_WRAPPED MAKELONG(0, TBSTATE_WRAP)

class FW_API CToolBar : public CControlBar {
public:
    CToolBar() noexcept;
    ~CToolBar() override;

    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
    // ctrlStyle: the control's TBSTYLE_ styles; borders: SetBorders's four sides.
    BOOL CreateEx(CWnd* parent, DWORD ctrlStyle = TBSTYLE_FLAT,
                  DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(),
                  UINT id = AFX_IDW_TOOLBAR);

    // Image and button sizes; a button must be at least 7 pixels wider and 6 higher.
    void SetSizes(SIZE button, SIZE image);
    // A toolbar resource (its command identifiers, image size) and the bitmap of the same id.
    BOOL LoadToolBar(UINT resourceId);
    BOOL LoadToolBar(const wchar_t* resourceName);
    // The bitmap becomes the button images, its light grey (192,192,192) transparent.
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(const wchar_t* resourceName);
    // One button per identifier, images in order, ID_SEPARATOR for a separator; null ids make
    // `count` separators for SetButtonInfo to fill in.
    BOOL SetButtons(const UINT* ids, int count);

    int GetCount() const;
    int CommandToIndex(UINT id) const; // -1 for none
    UINT GetItemID(int index) const;
    void GetItemRect(int index, RECT* rect) const; // client coordinates
    UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, UINT style);
    // image: the image index, or a separator's width.
    void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
    void SetButtonInfo(int index, UINT id, UINT style, int image);

    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    CSize CalcDynamicLayout(int length, DWORD mode) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    // Lays the buttons out for where the bar is now (the delayed layout), and the frame with
    // them when the bar's size changed.
    void Layout();

    CSize m_sizeButton{23, 22};
    CSize m_sizeImage{16, 15};

    static const AFX_CMDMAP_ENTRY commandEntries[];
    static const AFX_CMDMAP commandMap;

protected:
    const AFX_CMDMAP* GetCommandMap() const override { return &commandMap; }
    // TBN_HOTITEMCHANGE, reflected: the fly-by prompt. The frame sees the notification too.
    BOOL OnHotItemChange(NMHDR* notify, LRESULT* result);
    static constexpr int kSeparatorWidth = 8; // a separator's width unless it names one

    void OnPaint() override;
    BOOL IsDragPoint(CPoint clientPoint) const override;
    // The layout for the LM_ flags; committed to the control's wrap states with LM_COMMIT.
    CSize CalcLayout(DWORD mode, int length = -1);

    // The control's answers, through DefWindowProc.
    void GetButton(int index, TBBUTTON* button) const;
    void SetButton(int index, const TBBUTTON& button);
    LRESULT Control(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    BOOL AddImages(HBITMAP bitmap);
    void ButtonsChanged();

    CImageList m_images; // the images LoadBitmap made, the bar's own
};
