// imagelist.cpp -- image-list objects, their handle maps and the thin image-list operations.
#include "framework/imagelist.h"

#include "framework/app.h"
#include "framework/dc.h"
#include "framework/gdiobj.h"

#include "app/handle_map.h"

namespace {

using ImageListMap = fw::detail::HandleMap<HIMAGELIST, CImageList, &CImageList::m_hImageList>;

HBITMAP BitmapOf(CBitmap* bitmap) { return bitmap ? static_cast<HBITMAP>(bitmap->GetSafeHandle()) : nullptr; }

} // namespace

CImageList::~CImageList() { DeleteImageList(); }

CImageList* CImageList::FromHandlePermanent(HIMAGELIST list) { return ImageListMap::Current().Permanent(list); }

CImageList* CImageList::FromHandle(HIMAGELIST list)
{
    return ImageListMap::Current().FromHandle(list, [](HIMAGELIST handle) {
        auto* temporary = new CImageList;
        temporary->m_hImageList = handle;
        return temporary;
    });
}

BOOL CImageList::Attach(HIMAGELIST list)
{
    if (!list || m_hImageList)
        return FALSE;
    m_hImageList = list;
    ImageListMap::Current().Add(list, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST list = m_hImageList;
    if (list)
        ImageListMap::Current().Remove(list, this);
    m_hImageList = nullptr;
    return list;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    return !m_hImageList && Attach(::ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(const wchar_t* bitmapName, int cx, int grow, COLORREF mask)
{
    return !m_hImageList && Attach(::ImageList_LoadImageW(AfxGetResourceHandle(), bitmapName, cx, grow, mask,
                                                          IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    return Create(MAKEINTRESOURCEW(bitmapId), cx, grow, mask);
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    return ::ImageList_Destroy(Detach());
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) { return ::ImageList_Add(m_hImageList, BitmapOf(bitmap), BitmapOf(mask)); }
int CImageList::Add(CBitmap* bitmap, COLORREF mask) { return ::ImageList_AddMasked(m_hImageList, BitmapOf(bitmap), mask); }
int CImageList::Add(HICON icon) { return ::ImageList_AddIcon(m_hImageList, icon); }

BOOL CImageList::Replace(int image, CBitmap* bitmap, CBitmap* mask)
{
    return ::ImageList_Replace(m_hImageList, image, BitmapOf(bitmap), BitmapOf(mask));
}

int CImageList::Replace(int image, HICON icon) { return ::ImageList_ReplaceIcon(m_hImageList, image, icon); }
BOOL CImageList::Remove(int image) { return ::ImageList_Remove(m_hImageList, image); }
int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }

BOOL CImageList::GetImageInfo(int image, IMAGEINFO* info) const
{
    return ::ImageList_GetImageInfo(m_hImageList, image, info);
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ::ImageList_GetIconSize(m_hImageList, cx, cy); }
BOOL CImageList::SetIconSize(int cx, int cy) { return ::ImageList_SetIconSize(m_hImageList, cx, cy); }
COLORREF CImageList::SetBkColor(COLORREF colour) { return ::ImageList_SetBkColor(m_hImageList, colour); }
COLORREF CImageList::GetBkColor() const { return ::ImageList_GetBkColor(m_hImageList); }

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style)
{
    return dc && Draw(dc->GetSafeHdc(), image, point, style);
}

BOOL CImageList::Draw(HDC dc, int image, POINT point, UINT style)
{
    return ::ImageList_Draw(m_hImageList, image, dc, point.x, point.y, style);
}

HICON CImageList::ExtractIcon(int image) { return ::ImageList_GetIcon(m_hImageList, image, ILD_NORMAL); }
