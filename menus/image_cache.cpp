// image_cache.cpp -- kept menu pictures: for each, what ImageList_Draw leaves over black (B) and
// over white (W). A list that draws bit by bit as (background AND mask) OR image gives back the
// same pixels for any background G as (G AND W) OR B; each picture is checked against a patterned
// background once before it is used so.
#include "menus/image_cache.h"

#include "menus/dib_surface.h"
#include "menus/target_depth.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace menus {

namespace {

// The list's own pixels of a picture (image and mask rows), which tell whether it changed.
struct Picture {
    std::vector<uint32_t> pixels;
    SIZE size = {};
    bool operator==(const Picture& other) const
    {
        return size.cx == other.size.cx && size.cy == other.size.cy && pixels == other.pixels;
    }
};

bool AppendRows(HDC dc, HBITMAP bitmap, const RECT& place, std::vector<uint32_t>& pixels)
{
    BITMAP about = {};
    if (!::GetObjectW(bitmap, sizeof about, &about))
        return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = about.bmWidth;
    info.bmiHeader.biHeight = about.bmHeight; // bottom-up: scan lines count from the bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    const int rows = place.bottom - place.top;
    std::vector<uint32_t> scans(static_cast<size_t>(about.bmWidth) * rows);
    if (::GetDIBits(dc, bitmap, about.bmHeight - place.bottom, rows, scans.data(), &info, DIB_RGB_COLORS) != rows)
        return false;
    for (int row = 0; row < rows; ++row) {
        const uint32_t* line = scans.data() + static_cast<size_t>(row) * about.bmWidth;
        pixels.insert(pixels.end(), line + place.left, line + place.right);
    }
    return true;
}

bool ReadPicture(HDC dc, HIMAGELIST list, int index, Picture& picture)
{
    IMAGEINFO info = {};
    if (!::ImageList_GetImageInfo(list, index, &info) || !info.hbmImage)
        return false;
    picture.size = {info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top};
    picture.pixels.clear();
    return AppendRows(dc, info.hbmImage, info.rcImage, picture.pixels) &&
           (!info.hbmMask || AppendRows(dc, info.hbmMask, info.rcImage, picture.pixels));
}

// Kept pictures, each in a band of the atlas: B at x = 0, W beside it.
struct Entry {
    HIMAGELIST list;
    int index;
    Picture picture;
    int top;    // the band's first row in the atlas
    bool exact; // false: the list is asked every time
};

constexpr int kAtlasWidth = 128; // pictures up to 64 pixels wide are kept

class Cache {
public:
    void Draw(HDC dc, HIMAGELIST list, int index, int x, int y)
    {
        const Entry* entry = Kept(dc, list, index);
        if (!entry) {
            ::ImageList_Draw(list, index, dc, x, y, ILD_TRANSPARENT);
            return;
        }
        const SIZE size = entry->picture.size;
        ::BitBlt(dc, x, y, size.cx, size.cy, m_atlas.DC(), size.cx, entry->top, SRCAND);
        ::BitBlt(dc, x, y, size.cx, size.cy, m_atlas.DC(), 0, entry->top, SRCPAINT);
    }

    void Release()
    {
        m_entries.clear();
        m_atlas.Free();
        m_check.Free();
        m_used = 0;
    }

private:
    // The picture's exact entry, or null when the list must be asked: a target shallower than
    // 24 bits, a picture too wide for the atlas, no room, or partly transparent pixels.
    const Entry* Kept(HDC dc, HIMAGELIST list, int index)
    {
        Picture picture;
        if (TargetDepth(dc) < 24 || !ReadPicture(dc, list, index, picture) || picture.size.cx * 2 > kAtlasWidth)
            return nullptr;
        const Entry* entry = Find(list, index, picture);
        return entry && entry->exact ? entry : nullptr;
    }

    // The picture's entry, made (or made again, when the list's pixels changed) as needed; null
    // when no room can be had.
    const Entry* Find(HIMAGELIST list, int index, Picture& picture)
    {
        auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                  [&](const Entry& e) { return e.list == list && e.index == index; });
        if (found != m_entries.end()) {
            if (found->picture == picture)
                return &*found;
            if (found->picture.size.cy == picture.size.cy) {
                found->picture = std::move(picture);
                found->exact = Render(*found);
                return &*found;
            }
            m_entries.erase(found); // its band stays unused
        }
        const int rows = picture.size.cy;
        if (!Reserve(rows))
            return nullptr;
        m_entries.push_back({list, index, std::move(picture), m_used, false});
        m_used += rows;
        Entry& entry = m_entries.back();
        entry.exact = Render(entry);
        return &entry;
    }

    bool Reserve(int rows)
    {
        if (m_atlas.DC() && m_used + rows <= m_atlas.Height())
            return true;
        DibSurface grown;
        if (!grown.Make(kAtlasWidth, std::max(2 * m_atlas.Height(), std::max(m_used + rows, 64))))
            return false;
        if (m_atlas.DC())
            ::BitBlt(grown.DC(), 0, 0, kAtlasWidth, m_used, m_atlas.DC(), 0, 0, SRCCOPY);
        m_atlas.Swap(grown);
        return true;
    }

    // Draws B and W into the entry's band; true when they repeat the list's draw over a
    // patterned background.
    bool Render(const Entry& entry)
    {
        const SIZE size = entry.picture.size;
        RECT black = {0, entry.top, size.cx, entry.top + size.cy};
        RECT white = {size.cx, entry.top, 2 * size.cx, entry.top + size.cy};
        ::FillRect(m_atlas.DC(), &black, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
        ::FillRect(m_atlas.DC(), &white, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::ImageList_Draw(entry.list, entry.index, m_atlas.DC(), 0, entry.top, ILD_TRANSPARENT);
        ::ImageList_Draw(entry.list, entry.index, m_atlas.DC(), size.cx, entry.top, ILD_TRANSPARENT);

        if ((m_check.Width() < size.cx || m_check.Height() < size.cy) &&
            !m_check.Make(kAtlasWidth / 2, std::max<int>(size.cy, 64)))
            return false;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                m_check.At(x, y) = Pattern(x, y);
        ::ImageList_Draw(entry.list, entry.index, m_check.DC(), 0, 0, ILD_TRANSPARENT);
        ::GdiFlush();
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x) {
                const uint32_t onBlack = m_atlas.At(x, entry.top + y);
                const uint32_t onWhite = m_atlas.At(size.cx + x, entry.top + y);
                if ((((Pattern(x, y) & onWhite) | onBlack) ^ m_check.At(x, y)) & 0xFFFFFF)
                    return false;
            }
        return true;
    }

    // Every bit of every channel varies over a picture.
    static uint32_t Pattern(int x, int y)
    {
        return ((x * 53 + y * 97) & 0xFF) | (((x * 149 + y * 29) & 0xFF) << 8) | (((x * 13 + y * 211 + 85) & 0xFF) << 16);
    }

    std::vector<Entry> m_entries;
    DibSurface m_atlas, m_check;
    int m_used = 0; // atlas rows taken
};

Cache& KeptPictures()
{
    static Cache cache;
    return cache;
}

} // namespace

void DrawListImage(HDC dc, HIMAGELIST list, int index, int x, int y) { KeptPictures().Draw(dc, list, index, x, y); }

void ReleaseImageCache() { KeptPictures().Release(); }

} // namespace menus
