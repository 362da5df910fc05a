// The parameter plot of two swept settings: one outcome as a heat map, the
// first setting across and the second up, one cell per scenario centred on
// its values, with a colour bar from the smallest value to the largest.
#include <algorithm>
#include <cmath>
#include <string>

#include "chart/chart.h"
#include "chart/plot_parts.h"
#include "chart/text_buffer.h"
#include "model/shortest_text.h"

namespace {

constexpr int kBarBands = 100;

struct Rgb {
    double r, g, b;
};

// Dark violet through blue and green to yellow: ordered in lightness, so the
// map reads in grey print too.
constexpr Rgb kStops[] = {{68, 1, 84}, {59, 82, 139}, {33, 145, 140}, {94, 201, 98}, {253, 231, 37}};
constexpr int kStopCount = static_cast<int>(sizeof kStops / sizeof kStops[0]);

struct ValueSpan {
    double low = INFINITY, high = -INFINITY;
};

ValueSpan span_of(const std::vector<double>& values) {
    ValueSpan span;
    for (double value : values) {
        if (!std::isfinite(value)) continue;
        span.low = std::min(span.low, value);
        span.high = std::max(span.high, value);
    }
    return span;
}

double share_of(const ValueSpan& span, double value) {
    if (!std::isfinite(value)) return NAN;
    const long double range = static_cast<long double>(span.high) - span.low;
    if (!(range > 0)) return 0;
    return static_cast<double>((value - static_cast<long double>(span.low)) / range);
}

void fill(HDC dc, const RECT& box, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &box, brush);
    DeleteObject(brush);
}

// Cell i of n along a length: from i * length / n to (i + 1) * length / n.
int cell_edge(long long i, long long n, int length) { return static_cast<int>(i * length / n); }

void draw_cells(HDC dc, const ChartLayout& layout, const ParameterPlot& plot, const std::vector<double>& values,
                const ValueSpan& span) {
    const long long across = static_cast<long long>(plot.swept[0].values.size());
    const long long up = static_cast<long long>(plot.swept[1].values.size());
    for (long long i = 0; i < across; ++i) {
        for (long long j = 0; j < up; ++j) {
            const RECT box{cell_edge(i, across, layout.width), cell_edge(j + 1, up, layout.height),
                           cell_edge(i + 1, across, layout.width), cell_edge(j, up, layout.height)};
            fill(dc, box, heat_colour(share_of(span, values[static_cast<std::size_t>(i * up + j)])));
        }
    }
}

int cell_middle(long long i, long long n, int length) {
    return (cell_edge(i, n, length) + cell_edge(i + 1, n, length)) / 2;
}

// The first and last value of each setting at their cells' middles, the
// names beside the axes.
void draw_setting_labels(HDC dc, const ChartLayout& layout, const ParameterPlot& plot) {
    const SweptSetting& across = plot.swept[0];
    const SweptSetting& up = plot.swept[1];
    const long long n0 = static_cast<long long>(across.values.size());
    const long long n1 = static_cast<long long>(up.values.size());
    const int below = -layout.label_drop;
    draw_text_centred_at(dc, layout, cell_middle(0, n0, layout.width), below,
                         shortest_text(across.values.front()).c_str());
    if (n0 > 1)
        draw_text_centred_at(dc, layout, cell_middle(n0 - 1, n0, layout.width), below,
                             shortest_text(across.values.back()).c_str());
    draw_text_centred_at(dc, layout, layout.width / 2, below - layout.line_height, across.name.c_str());
    const int half = layout.line_height / 2;
    draw_text_right_at(dc, layout, -layout.tick, cell_middle(0, n1, layout.height) + half,
                       shortest_text(up.values.front()).c_str());
    if (n1 > 1)
        draw_text_right_at(dc, layout, -layout.tick, cell_middle(n1 - 1, n1, layout.height) + half,
                           shortest_text(up.values.back()).c_str());
    TextBuffer name;
    format_text(name, "%s", up.name.c_str());
    draw_text(dc, -layout.unit_label, layout.height / 2 + half, name);
}

// Right of the frame: the colours from the smallest value (bottom) to the
// largest (top), outlined, with both values and the outcome's name.
void draw_colour_bar(HDC dc, const ChartLayout& layout, const ValueSpan& span, int outcome) {
    const int left = layout.width + 2 * layout.tick, right = layout.width + 6 * layout.tick;
    for (int k = 0; k < kBarBands; ++k) {
        const RECT band{left, cell_edge(k + 1, kBarBands, layout.height), right,
                        cell_edge(k, kBarBands, layout.height)};
        fill(dc, band, heat_colour((k + 0.5) / kBarBands));
    }
    MoveToEx(dc, right, 0, nullptr);
    LineTo(dc, left, 0);
    LineTo(dc, left, layout.height);
    LineTo(dc, right, layout.height);
    LineTo(dc, right, 0);
    TextBuffer label;
    const bool any = span.low <= span.high;
    format_text(label, "%.6g", any ? span.high : NAN);
    draw_text(dc, right + layout.tick, layout.height, label);
    format_text(label, "%.6g", any ? span.low : NAN);
    draw_text(dc, right + layout.tick, layout.line_height, label);
    format_text(label, "%s", plot_outcome_styles[outcome].name);
    draw_text(dc, left, -layout.label_drop, label);
}

}  // namespace

COLORREF heat_colour(double share) {
    if (!std::isfinite(share)) return RGB(192, 192, 192);
    const double position = std::clamp(share, 0.0, 1.0) * (kStopCount - 1);
    const int k = std::min(kStopCount - 2, static_cast<int>(position));
    const double f = position - k;
    const Rgb& a = kStops[k];
    const Rgb& b = kStops[k + 1];
    auto channel = [f](double from, double to) { return static_cast<BYTE>(std::lround(from + (to - from) * f)); };
    return RGB(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b));
}

int heat_map_width(const ChartLayout& layout) { return layout.width - 2 * layout.value_label; }

void draw_heat_map(HDC dc, ChartLayout layout, const ParameterPlot& plot) {
    layout.width = heat_map_width(layout);
    const int outcome = plot.shown.front();
    const std::vector<double>& values = plot.outcomes[outcome];
    const ValueSpan span = span_of(values);
    draw_cells(dc, layout, plot, values, span);
    draw_frame(dc, layout);
    draw_setting_labels(dc, layout, plot);
    draw_colour_bar(dc, layout, span, outcome);
}
