/*
 * Shows the values under the mouse on the parameter plot in the window. Pointer moves and the
 * leave message update one readout record and ask for a repaint. Each paint then calls
 * draw_plot_readout, which works the scenario out again from the kept pointer. plot_point_at turns
 * a client point into a grid index, and plot_readout_lines turns that index back into swept values
 * and outcomes, with the last swept setting varying fastest.
 */
#include "app/plot_readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/kept_chart.h"
#include "app/parameter_plot_view.h"
#include "app/readout.h"

namespace {

// Shared by the pointer handlers and the painter. scenario is -1 while nothing is shown, and
// tracking stays true from the leave request until the leave message comes.
struct PlotReadout {
    long long scenario = -1;
    POINT pointer{};
    bool inside = false;
    bool tracking = false;
};

PlotReadout readout;

constexpr int kBoxPadding = 4;
constexpr int kFontHeight = 16;

// The index of the value nearest `value` (the plot's x axis runs from the
// smallest value to the largest, a single value in the middle).
long long nearest_value(const std::vector<double>& values, int x, const RECT& frame) {
    // Only finite values set the range; with none, low stays above high and the test below gives
    // -1.
    double low = INFINITY, high = -INFINITY;
    for (double v : values)
        if (std::isfinite(v)) low = std::min(low, v), high = std::max(high, v);
    if (!(low <= high)) return -1;
    if (low == high) return 0;
    // The pointer's share of the frame width is mapped onto low..high: a frame 200 wide, values 1
    // to 5 and x 50 from the left give at = 2. The max keeps a zero-width frame from dividing by
    // zero.
    const double at = low + (high - low) * (x - frame.left) / std::max(1L, static_cast<long>(frame.right - frame.left));
    long long best = -1;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (std::isfinite(values[i]) && (best < 0 || std::fabs(values[i] - at) < std::fabs(values[best] - at)))
            best = static_cast<long long>(i);
    return best;
}

// Cell k of n along [from, to): as the heat map cuts its frame.
long long cell_at(int position, int from, int to, long long n) {
    const long long length = std::max(1, to - from);
    // The far edge itself gives n and is clamped to the last cell: position 300 in a frame from 0
    // to 300 with n = 3 gives 2.
    return std::clamp(static_cast<long long>(position - from) * n / length, 0LL, n - 1);
}

std::string value_line(const std::string& label, double value) {
    char text[96];
    std::snprintf(text, sizeof text, "%-14s %12.6g", label.c_str(), value);
    return text;
}

}  // namespace

long long plot_point_at(int x, int y) {
    const ParameterPlot& plot = shown_parameter_plot.plot;
    RECT frame;
    // Only one or two swept settings give a point; three or more, or no kept frame, give none.
    if (!parameter_plot_shown() || plot.swept.empty() || plot.swept.size() > 2 || !kept_chart_frame(&frame)) return -1;
    if (x < frame.left || x > frame.right || y < frame.top || y > frame.bottom) return -1;
    if (plot.swept.size() == 1) return nearest_value(plot.swept[0].values, x, frame);
    const long long across = static_cast<long long>(plot.swept[0].values.size());
    const long long up = static_cast<long long>(plot.swept[1].values.size());
    if (across == 0 || up == 0) return -1;
    // Up the frame: the bottom row is the second setting's first value.
    return cell_at(x, frame.left, frame.right, across) * up + (up - 1 - cell_at(y, frame.top, frame.bottom, up));
}

std::vector<std::string> plot_readout_lines(long long scenario) {
    const ParameterPlot& plot = shown_parameter_plot.plot;
    std::vector<std::string> lines;
    long long rest = scenario;
    std::vector<std::string> swept;
    // Splits the index with the last setting fastest: with 3 and 4 values, scenario 7 gives value
    // 3 of the second setting (7 % 4) and value 1 of the first (7 / 4). Inserting at the front
    // keeps the lines in setting order.
    for (std::size_t r = plot.swept.size(); r-- > 0;) {
        const long long n = static_cast<long long>(plot.swept[r].values.size());
        swept.insert(swept.begin(), value_line(plot.swept[r].name, plot.swept[r].values[rest % n]));
        rest /= n;
    }
    lines = swept;
    // Outcome lines follow the order of plot.shown, which draw_plot_readout relies on for their
    // colours.
    for (int o : plot.shown) lines.push_back(value_line(plot_outcome_styles[o].name, plot.outcomes[o][scenario]));
    return lines;
}

void plot_readout_pointer_moved(HWND window, int x, int y) {
    track_pointer_leave(window, &readout.tracking);
    readout.inside = true;
    const long long scenario = plot_point_at(x, y);
    // Every move over a point repaints, because the box follows the pointer; moves off the plot
    // repaint only once.
    if (scenario == readout.scenario && scenario < 0) return;
    readout.scenario = scenario;
    readout.pointer = {x, y};
    InvalidateRect(window, nullptr, FALSE);
}

void plot_readout_pointer_left(HWND window) {
    readout.tracking = false;
    readout.inside = false;
    if (readout.scenario < 0) return;
    readout.scenario = -1;
    InvalidateRect(window, nullptr, FALSE);
}

void draw_plot_readout(HDC dc, const RECT& client) {
    // Worked out again at each paint, because a resize or a new plot changes what lies under a
    // pointer that has not moved.
    readout.scenario = readout.inside ? plot_point_at(readout.pointer.x, readout.pointer.y) : -1;
    RECT frame;
    if (readout.scenario < 0 || !kept_chart_frame(&frame)) return;
    const ParameterPlot& plot = shown_parameter_plot.plot;
    int x = readout.pointer.x;
    if (plot.swept.size() == 1 && plot.swept[0].values.size() > 1) {
        // The line through the point, where the plot puts its value.
        const std::vector<double>& values = plot.swept[0].values;
        const auto [low, high] = std::minmax_element(values.begin(), values.end());
        // With all values equal, the line stays at the pointer.
        if (*high > *low)
            x = frame.left + static_cast<int>(std::lround((values[readout.scenario] - *low) / (*high - *low) *
                                                          (frame.right - frame.left)));
        draw_readout_line(dc, x, frame);
    }
    HFONT font = CreateFontA(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, nullptr);
    HGDIOBJ old_font = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const std::vector<std::string> lines = plot_readout_lines(readout.scenario);
    int widest = 0;
    for (const std::string& line : lines) {
        SIZE extent{};
        if (GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &extent))
            widest = std::max(widest, static_cast<int>(extent.cx));
    }
    const RECT box = place_readout_box(x, readout.pointer.y, widest + 2 * kBoxPadding,
                                       static_cast<int>(lines.size()) * metrics.tmHeight + 2 * kBoxPadding, client);
    draw_readout_box(dc, box);
    const std::size_t swept = plot.swept.size();
    const COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The swept lines are black; each later line i takes the colour of outcome plot.shown[i -
        // swept].
        SetTextColor(dc, i < swept ? RGB(0, 0, 0) : plot_outcome_styles[plot.shown[i - swept]].colour);
        TextOutA(dc, box.left + kBoxPadding, box.top + kBoxPadding + static_cast<int>(i) * metrics.tmHeight,
                 lines[i].c_str(), static_cast<int>(lines[i].size()));
    }
    SetTextColor(dc, old_colour);
    SelectObject(dc, old_font);
    DeleteObject(font);
}
