#include "chart/log_axis.h"

#include <algorithm>
#include <cmath>

#include "chart/chart.h"
#include "chart/coordinates.h"
#include "chart/text_buffer.h"
#include "model/parameters.h"

namespace {

constexpr int kLargestExponent = 309;    // past DBL_MAX
constexpr int kSmallestExponent = -324;  // the least positive double
constexpr int kLongestFraction = 4;      // "0.0001"; smaller decades as "1e-5"
constexpr int kMostLabels = 10;          // labels up the frame, so they never overlap
constexpr int kMostTickedDecades = 12;

long double power_of_ten(int exponent) { return std::pow(10.0L, exponent); }

// Whether 10^e is at or below a value typed as a double: the double nearest a
// power counts as that power, so a y min of 1e-6 (a double a little below
// 10^-6) starts the axis at 10^-6.
bool power_at_or_below(int e, long double value) {
    const long double power = power_of_ten(e);
    return power <= value || static_cast<double>(power) == static_cast<double>(value);
}

// The largest e with 10^e <= value (value > 0), corrected for log10's rounding.
int decade_at_or_below(long double value) {
    int e = static_cast<int>(std::floor(std::log10(value)));
    e = std::clamp(e, kSmallestExponent, kLargestExponent);
    while (e > kSmallestExponent && !power_at_or_below(e, value)) --e;
    while (e < kLargestExponent && power_at_or_below(e + 1, value)) ++e;
    return e;
}

// The smallest e with 10^e >= value (value > 0).
int decade_at_or_above(long double value) {
    int e = static_cast<int>(std::ceil(std::log10(value)));
    while (e < kLargestExponent && power_of_ten(e) < value) ++e;
    while (e > kSmallestExponent && power_of_ten(e - 1) >= value) --e;
    return e;
}

// Left of the frame at the y labels' place, or, for a label too long for
// that place ("100000"), a tick's length clear of the frame.
void draw_decade_label(HDC dc, const ChartLayout& layout, int y, int exponent) {
    TextBuffer label;
    // Written out while that is short and exact; beyond, as a power.
    if (exponent >= 0 && exponent <= 15) {
        format_text(label, "1%.*d", exponent, 0);  // "%.0d" of 0 is empty: "1"
    } else if (exponent < 0 && -exponent <= kLongestFraction) {
        format_text(label, "0.%.*d", -exponent, 1);  // "0.01" for -2
    } else {
        format_text(label, "1e%d", exponent);
    }
    const long long width = static_cast<long long>(label.length) * layout.char_width;
    const int x = width <= layout.value_label ? -layout.value_label : static_cast<int>(-width - layout.tick);
    draw_text(dc, x, y, label);
}

}  // namespace

bool log_decades(double ymin, double ymax, DecadeRange* range) {
    if (!(ymax > 0) || !std::isfinite(ymax)) return false;
    // A y min above 0 is honoured, down to a suppression's depth far below
    // one person; 0 or less (or no number) starts the axis at 1.
    const long double floor_value = ymin > 0 && std::isfinite(ymin) ? ymin : 1.0L;
    const int lowest = decade_at_or_below(floor_value);
    const int highest = decade_at_or_above(ymax);
    range->lowest = lowest;
    range->count = highest > lowest ? highest - lowest : 1;
    return true;
}

int decade_y(int step, const DecadeRange& range, int height) {
    const double scale = static_cast<double>(height / static_cast<long double>(range.count));
    int y = 0;
    integer_coordinate(static_cast<long double>(step) * scale + 0.5L, &y);
    return y;
}

void draw_log_grid_rows(HDC dc, const ChartLayout& layout) {
    if (!layout.y_axis.has_decades) return;
    const DecadeRange& range = layout.y_axis.decades;
    const int w = layout.width, h = layout.height, tick = layout.tick;
    for (int d = 0; d < range.count; ++d) {
        if (d > 0) {
            const int y = decade_y(d, range, h);
            MoveToEx(dc, 0, y, nullptr);
            LineTo(dc, w, y);
        }
        if (range.count > kMostTickedDecades) continue;
        for (int m = 2; m <= 9; ++m) {
            const int y = to_logical_y(static_cast<double>(m * power_of_ten(range.lowest + d)), layout.y_axis);
            if (y == kNoCoordinate) continue;
            MoveToEx(dc, 0, y, nullptr);
            LineTo(dc, tick, y);
            MoveToEx(dc, w, y, nullptr);
            LineTo(dc, w - tick, y);
        }
    }
}

void draw_log_labels(HDC dc, const ChartLayout& layout) {
    if (!layout.y_axis.has_decades) return;
    const DecadeRange& range = layout.y_axis.decades;
    const int every = (range.count + kMostLabels - 1) / kMostLabels;
    for (int d = 0; d <= range.count; d += every)
        draw_decade_label(dc, layout, decade_y(d, range, layout.height), range.lowest + d);
}
