#include "chart/log_axis.h"

#include <cmath>

#include "chart/chart.h"
#include "chart/text_buffer.h"
#include "model/parameters.h"

bool log_y_axis = false;

namespace {

constexpr int kLargestExponent = 309;  // past DBL_MAX
constexpr int kMostLabels = 10;        // labels up the frame, so they never overlap
constexpr int kMostTickedDecades = 12;

long double power_of_ten(int exponent) { return std::pow(10.0L, exponent); }

// The largest e with 10^e <= value (value >= 1), corrected for log10's rounding.
int decade_at_or_below(long double value) {
    int e = static_cast<int>(std::floor(std::log10(value)));
    while (e > 0 && power_of_ten(e) > value) --e;
    while (e < kLargestExponent && power_of_ten(e + 1) <= value) ++e;
    return e;
}

// The smallest e with 10^e >= value (value > 0).
int decade_at_or_above(long double value) {
    int e = static_cast<int>(std::ceil(std::log10(value)));
    while (e < kLargestExponent && power_of_ten(e) < value) ++e;
    while (power_of_ten(e - 1) >= value) --e;
    return e;
}

void draw_decade_label(HDC dc, int x, int y, int exponent) {
    TextBuffer label;
    // Written out while that is short and exact; beyond, as a power.
    if (exponent <= 15) {
        format_text(label, "1%.*d", exponent, 0);  // "%.0d" of 0 is empty: "1"
    } else {
        format_text(label, "1e%d", exponent);
    }
    draw_text(dc, x, y, label);
}

}  // namespace

bool log_decades(double ymin, double ymax, DecadeRange* range) {
    if (!(ymax > 0) || !std::isfinite(ymax)) return false;
    const long double floor_value = ymin > 1 && std::isfinite(ymin) ? ymin : 1.0L;
    const int lowest = decade_at_or_below(floor_value);
    const int highest = decade_at_or_above(ymax);
    range->lowest = lowest;
    range->count = highest > lowest ? highest - lowest : 1;
    return true;
}

int decade_y(int step, const DecadeRange& range, int height) {
    return static_cast<int>(static_cast<long long>(step) * height / range.count);
}

void draw_log_grid_rows(HDC dc, const ChartLayout& layout) {
    DecadeRange range;
    if (!log_decades(chart_scale.ymin, chart_scale.ymax, &range)) return;
    const int w = layout.width, h = layout.height, tick = layout.tick;
    for (int d = 0; d < range.count; ++d) {
        if (d > 0) {
            const int y = decade_y(d, range, h);
            MoveToEx(dc, 0, y, nullptr);
            LineTo(dc, w, y);
        }
        if (range.count > kMostTickedDecades) continue;
        for (int m = 2; m <= 9; ++m) {
            const int y = to_logical_y(static_cast<double>(m * power_of_ten(range.lowest + d)));
            if (y == kNoCoordinate) continue;
            MoveToEx(dc, 0, y, nullptr);
            LineTo(dc, tick, y);
            MoveToEx(dc, w, y, nullptr);
            LineTo(dc, w - tick, y);
        }
    }
}

void draw_log_labels(HDC dc, const ChartLayout& layout) {
    DecadeRange range;
    if (!log_decades(chart_scale.ymin, chart_scale.ymax, &range)) return;
    const int every = (range.count + kMostLabels - 1) / kMostLabels;
    for (int d = 0; d <= range.count; d += every)
        draw_decade_label(dc, -layout.value_label, decade_y(d, range, layout.height), range.lowest + d);
}
