/*
 * Builds the pens for compared runs. compared_pens reads the context's horizontal resolution once
 * per drawing. make_compared_pen then returns either a cosmetic pen of the GDI style, or a
 * geometric user-styled pen whose dash and gap lengths are the screen pattern scaled into logical
 * units.
 */
#include "chart/compared_pen.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kScreenDpi = 96;
constexpr int kHighestScreenDpi = 120;  // beyond: a printer or the like

// On and off lengths, in pixels of a 96 dpi screen, as its cosmetic pens draw them.
struct ScreenPattern {
    DWORD lengths[6];
    DWORD count;
};

ScreenPattern screen_pattern(int style) {
    switch (style) {
        case PS_DASH: return {{18, 6}, 2};
        case PS_DASHDOT: return {{9, 6, 3, 6}, 4};
        case PS_DASHDOTDOT: return {{9, 3, 3, 3, 3, 3}, 6};
        default: return {{3, 3}, 2};
    }
}

DWORD logical_length(double pixels, double unit) {
    const double length = std::round(pixels * unit);
    // Rounding a small unit can reach 0, so the lower bound of 1 keeps every dash, gap and pen
    // width at least one logical unit.
    return static_cast<DWORD>(std::clamp(length, 1.0, 1e6));
}

}  // namespace

ComparedPens compared_pens(HDC dc, const ChartLayout& layout) {
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    if (dpi <= kHighestScreenDpi || !(layout.device_per_unit > 0)) return {false, 1};
    // At 600 dpi with 0.5 device units per logical unit, the unit is 600 / 96 / 0.5 = 12.5 logical
    // units per screen pixel, so an 18-pixel dash becomes 225.
    return {true, dpi / static_cast<double>(kScreenDpi) / layout.device_per_unit};
}

HPEN make_compared_pen(const ComparedPen& pen, COLORREF colour) {
    if (!pen.geometric) return CreatePen(pen.style, 0, colour);
    ScreenPattern pattern = screen_pattern(pen.style);
    for (DWORD i = 0; i < pattern.count; ++i) pattern.lengths[i] = logical_length(pattern.lengths[i], pen.unit);
    LOGBRUSH brush{BS_SOLID, colour, 0};
    return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, logical_length(1, pen.unit), &brush,
                        pattern.count, pattern.lengths);
}
