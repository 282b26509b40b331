// hls.cpp -- RGB to HLS and back, and the luminance/saturation shift the palette is made of.
//
// Single-precision arithmetic with every conversion truncating toward zero: the palette's
// exact colours (and their one-step losses on the round trip) depend on it.
#include "loomkit/xpui.h"

namespace {

// Converts colours to a packed hue, luminance and saturation and back, one byte each from the low
// end, so the same byte readers serve both forms. AdjustHLS runs the whole path: split, shift
// luminance and saturation, rebuild, with the hue byte untouched.
int Red(COLORREF c) { return c & 0xFF; }
int Green(COLORREF c) { return (c >> 8) & 0xFF; }
int Blue(COLORREF c) { return (c >> 16) & 0xFF; }
COLORREF Pack(int low, int middle, int high) { return (low & 0xFF) | ((middle & 0xFF) << 8) | ((high & 0xFF) << 16); }

// A byte moved `percent` of the way to 255 (positive) or to 0 (negative).
int Shift(int value, int percent)
{
    // Integer division drops the fraction: 127 by 70 gives 127 + 89 = 216, and 255 by -57 gives 43
    // * 255 / 100 = 109.
    if (percent > 0)
        return (value + (255 - value) * percent / 100) & 0xFF;
    if (percent < 0)
        return (percent + 100) * value / 100;
    return value;
}

} // namespace

DWORD RGBToHLS(COLORREF colour)
{
    const float r = static_cast<float>(Red(colour));
    const float g = static_cast<float>(Green(colour));
    const float b = static_cast<float>(Blue(colour));
    const float max = r > g ? (r > b ? r : b) : (g > b ? g : b);
    const float min = r < g ? (r < b ? r : b) : (g < b ? g : b);
    const float sum = max + min;
    const float delta = max - min;
    const float l = sum / 510.0f;
    float h = 0.0f;
    float s = 0.0f;
    // Greys skip this and keep hue and saturation 0, which also keeps delta and both saturation
    // divisors from being zero.
    if (max != min) {
        s = l <= 0.5f ? delta / sum : delta / (510.0f - sum);
        const float rd = (max - r) / delta;
        const float gd = (max - g) / delta;
        const float bd = (max - b) / delta;
        // Later tests win ties.
        if (r == max)
            h = (bd + 6.0f - gd) * 60.0f;
        if (g == max)
            h = (rd + 2.0f - bd) * 60.0f;
        if (b == max)
            h = (gd + 4.0f - rd) * 60.0f;
        // Red with more green than blue passes a full turn: (255, 128, 0) gives about 390, wrapped
        // to 30. Pure red stays at exactly 360 and packs as 255.
        if (h > 360.0f)
            h -= 360.0f;
    }
    return Pack(static_cast<int>(h * 255.0f / 360.0f), static_cast<int>(l * 255.0f), static_cast<int>(s * 255.0f));
}

int HueToChannel(float m1, float m2, float h)
{
    // One wrap is enough, since HLSToRGB passes hues from -120 to 480.
    if (h > 360.0f)
        h -= 360.0f;
    else if (h < 0.0f)
        h += 360.0f;
    float value;
    if (h < 60.0f)
        value = m1 + (m2 - m1) * h / 60.0f;
    else if (h < 180.0f)
        value = m2;
    else if (h < 240.0f)
        value = m1 + (m2 - m1) * (240.0f - h) / 60.0f;
    else
        value = m1;
    return static_cast<int>(value * 255.0f);
}

COLORREF HLSToRGB(DWORD hls)
{
    const int luminance = Green(hls);
    const float h = static_cast<float>(Red(hls) * 360) / 255.0f;
    const float l = static_cast<float>(luminance) / 255.0f;
    const float s = static_cast<float>(Blue(hls)) / 255.0f;
    // Without saturation the luminance byte is returned as it is, so greys survive the round trip
    // exactly.
    if (s == 0.0f)
        return Pack(luminance, luminance, luminance);
    // m2 is the highest channel and m1 the lowest. Pure red packs as (255, 127, 255), giving m1 =
    // 0 and m2 = 254/255, so it comes back as (254, 0, 0).
    const float m2 = l <= 0.5f ? l + s * l : (s + l) - s * l;
    const float m1 = 2.0f * l - m2;
    return Pack(HueToChannel(m1, m2, h + 120.0f), HueToChannel(m1, m2, h), HueToChannel(m1, m2, h - 120.0f));
}

COLORREF AdjustHLS(COLORREF colour, int luminancePercent, int saturationPercent)
{
    const DWORD hls = RGBToHLS(colour);
    const int l = Shift(Green(hls), luminancePercent);
    const int s = Shift(Blue(hls), saturationPercent);
    return HLSToRGB(Pack(Red(hls), l, s));
}
