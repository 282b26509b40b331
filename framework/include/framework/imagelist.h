// imagelist.h -- image lists of the common controls.
// Classes in this file: CImageList.
//
// A CImageList owns the list it holds and destroys it with the object, unless detached first
// (as when a control is given the list and the list is meant to die with it). FromHandle
// answers the object attached to a list, or a temporary one that only borrows the handle and is
// valid until the current message returns (see CWnd::FromHandle).
#pragma once

#include "framework/fwdefs.h"

#include <commctrl.h>

class CBitmap;
class CDC;

class FW_API CImageList {
public:
    CImageList() noexcept = default;
    virtual ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    static CImageList* FromHandle(HIMAGELIST list);
    static CImageList* FromHandlePermanent(HIMAGELIST list);
    BOOL Attach(HIMAGELIST list); // fails when this object already holds a list
    HIMAGELIST Detach();

    HIMAGELIST GetSafeHandle() const noexcept { return m_hImageList; }
    operator HIMAGELIST() const noexcept { return m_hImageList; }

    // flags: ILC_COLOR32, ILC_MASK ...; grow: how many images it grows by when full.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a bitmap resource of the current resource module, cut into images cx wide; the
    // mask colour becomes transparent (CLR_NONE for none).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL Create(const wchar_t* bitmapName, int cx, int grow, COLORREF mask);
    BOOL DeleteImageList();

    // Each answers the index of the first image added, or -1. The bitmaps stay the caller's.
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(HICON icon);
    BOOL Replace(int image, CBitmap* bitmap, CBitmap* mask);
    int Replace(int image, HICON icon);
    BOOL Remove(int image); // -1 removes every image
    int GetImageCount() const;
    BOOL GetImageInfo(int image, IMAGEINFO* info) const;
    BOOL GetIconSize(int* cx, int* cy) const;
    BOOL SetIconSize(int cx, int cy); // removes every image
    COLORREF SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const;

    // style: ILD_NORMAL, ILD_TRANSPARENT, ILD_SELECTED ...
    BOOL Draw(CDC* dc, int image, POINT point, UINT style);
    BOOL Draw(HDC dc, int image, POINT point, UINT style);
    // A new icon the caller owns (DestroyIcon), or null.
    HICON ExtractIcon(int image);

    HIMAGELIST m_hImageList = nullptr;
};
