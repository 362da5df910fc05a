#include "app/readout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/kept_chart.h"
#include "app/observed_readout.h"
#include "app/run_history.h"
#include "app/window_chart.h"
#include "chart/chart.h"
#include "model/run.h"

namespace {

struct Readout {
    int row = -1;           // -1: nothing shown
    POINT pointer{};        // where the box goes
    bool inside = false;    // the pointer is over the client area
    bool tracking = false;  // TrackMouseEvent asked for the leave message
};

Readout readout;

constexpr int kBoxGap = 10;  // pixels between the line, the pointer and the box
constexpr int kBoxPadding = 4;
constexpr COLORREF kLineColour = RGB(96, 96, 96);
constexpr int kFontHeight = 16;

// The nearest step of the current run to a client point, or -1 outside the
// frame or when the axis gives no time there.
int row_at(int x, int y) {
    RECT frame;
    if (!current_run.made || model_parameters.mode < 0 || !kept_chart_frame(&frame)) return -1;
    if (x < frame.left || x > frame.right || y < frame.top || y > frame.bottom || frame.right <= frame.left) return -1;
    const double share = static_cast<double>(x - frame.left) / (frame.right - frame.left);
    const double day = chart_scale.xmin + share * (chart_scale.xmax - chart_scale.xmin);
    const double dt = current_run.settings.dt;
    const double step = day / dt;
    if (!std::isfinite(step)) return -1;
    const int last = std::clamp(current_run.settings.step_count, 0, kMaxSteps);
    return static_cast<int>(
        std::clamp(std::llround(std::clamp(step, -1.0, last + 1.0)), 0LL, static_cast<long long>(last)));
}

void set_readout(HWND window, int row, POINT pointer) {
    const bool moved_box = row >= 0 && (pointer.x != readout.pointer.x || pointer.y != readout.pointer.y);
    if (row == readout.row && !moved_box) return;
    readout.row = row;
    readout.pointer = pointer;
    InvalidateRect(window, nullptr, FALSE);
}

// The client x of the row's step, or no line when the step is no
// coordinate or lies outside the frame.
bool line_x(int row, const RECT& frame, int* x) {
    const int logical = to_logical_x(row * current_run.settings.dt);
    if (logical < 0 || logical > plot_frame.plot_width) return false;
    *x = frame.left + static_cast<int>(std::lround(static_cast<double>(logical) * (frame.right - frame.left) /
                                                   plot_frame.plot_width));
    return true;
}

// Two decimals, as for persons; a value below one person gets three
// significant digits instead, so that E = 0.003 does not read as 0.00.
std::string number_text(double value) {
    char text[64];
    if (value != 0 && std::fabs(value) < 0.995) std::snprintf(text, sizeof text, " %10.3g", value);
    else std::snprintf(text, sizeof text, " %10.2f", value);
    return text;
}

std::string label_text(const char* label) {
    char text[32];
    std::snprintf(text, sizeof text, "%-14s", label);
    return text;
}

}  // namespace

namespace {

// The previous run's row nearest a day, or -1 past its end or when the
// chart compares nothing.
int previous_row_at(double day, const ChartOverlays& overlays) {
    if (!overlays.compared_run.table || !previous_run.made || !(previous_run.settings.dt > 0)) return -1;
    const double step = day / previous_run.settings.dt;
    const int last = std::clamp(previous_run.settings.step_count, 0, kMaxSteps);
    if (!std::isfinite(step) || step < -0.5 || step > last + 0.5) return -1;
    return static_cast<int>(std::clamp(std::llround(step), 0LL, static_cast<long long>(last)));
}

// Whether the reduction is on for the step that starts at the row.
bool reduction_on(int row) {
    for (const OnPeriod& period : current_run.periods)
        if (row >= period.first_step && row <= period.last_step) return true;
    return false;
}

struct ReadoutLine {
    std::string text;
    COLORREF colour;
};

// The day, each shown series (the previous run's value beside it while the
// chart compares), and whether the reduction is on while it is shaded.
std::vector<ReadoutLine> coloured_lines(int row, const ChartOverlays& overlays) {
    const double* values = result_table.rows[row];
    const double day = row * current_run.settings.dt;
    const int previous = previous_row_at(day, overlays);
    const double* before = previous >= 0 ? overlays.compared_run.table->rows[previous] : nullptr;
    std::vector<ReadoutLine> lines;
    std::string line = label_text("Day") + number_text(day);
    if (before) line += number_text(previous * previous_run.settings.dt);
    lines.push_back({line, RGB(0, 0, 0)});
    const char* const labels[kSeriesCount] = {"S", "E", "I", "R", "Daily infected"};
    for (int s = 0; s < kSeriesCount; ++s) {
        if (!overlays.series_shown[s]) continue;
        line = label_text(labels[s]) + number_text(values[s]);
        if (before) line += number_text(before[s]);
        lines.push_back({line, series_styles[s].colour});
    }
    if (overlays.shaded_periods.shown) {
        char text[32];
        std::snprintf(text, sizeof text, " %10s", reduction_on(row) ? "on" : "off");
        lines.push_back({label_text("Reduction") + text, RGB(0, 0, 0)});
    }
    return lines;
}

}  // namespace

std::vector<std::string> readout_lines(int row) {
    std::vector<std::string> lines;
    for (const ReadoutLine& line : coloured_lines(row, window_chart_overlays())) lines.push_back(line.text);
    return lines;
}

int readout_row() { return readout.row; }

RECT place_readout_box(int anchor_x, int pointer_y, int width, int height, const RECT& client) {
    int left = anchor_x + kBoxGap;
    if (left + width > client.right) left = anchor_x - kBoxGap - width;
    left = std::max(left, static_cast<int>(client.left));
    int top = std::min(pointer_y + kBoxGap, static_cast<int>(client.bottom) - height);
    top = std::max(top, static_cast<int>(client.top));
    return {left, top, left + width, top + height};
}

void draw_readout_line(HDC dc, int x, const RECT& frame) {
    HPEN pen = CreatePen(PS_SOLID, 0, kLineColour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x, frame.top, nullptr);
    LineTo(dc, x, frame.bottom + 1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void draw_readout_box(HDC dc, const RECT& box) {
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, box.left, box.top, nullptr);
    LineTo(dc, box.right - 1, box.top);
    LineTo(dc, box.right - 1, box.bottom - 1);
    LineTo(dc, box.left, box.bottom - 1);
    LineTo(dc, box.left, box.top);
    SelectObject(dc, old);
}

void track_pointer_leave(HWND window, bool* tracking) {
    if (*tracking) return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window;
    *tracking = TrackMouseEvent(&track) != FALSE;
}

void readout_pointer_moved(HWND window, int x, int y) {
    track_pointer_leave(window, &readout.tracking);
    readout.inside = true;
    set_readout(window, row_at(x, y), POINT{x, y});
}

void readout_pointer_left(HWND window) {
    readout.tracking = false;
    readout.inside = false;
    set_readout(window, -1, readout.pointer);
}

void draw_readout(HDC dc, const RECT& client) {
    // A resize moves the frame and a run changes the steps under a pointer
    // that stays put: what the readout shows is worked out again here.
    readout.row = readout.inside ? row_at(readout.pointer.x, readout.pointer.y) : -1;
    RECT frame;
    if (readout.row < 0 || !kept_chart_frame(&frame)) return;
    int x = readout.pointer.x;
    if (line_x(readout.row, frame, &x)) draw_readout_line(dc, x, frame);

    HFONT font = CreateFontA(kFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, nullptr);
    HGDIOBJ old_font = SelectObject(dc, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const ChartOverlays overlays = window_chart_overlays();
    std::vector<ReadoutLine> lines = coloured_lines(readout.row, overlays);
    for (const ObservedReadoutLine& line :
         observed_readout_lines(readout.row, current_run.settings.dt, overlays.observed_points))
        lines.push_back({line.text, series_styles[line.series].colour});
    // As wide as the widest line as the font draws it.
    int widest = 0;
    for (const ReadoutLine& line : lines) {
        SIZE extent{};
        if (GetTextExtentPoint32A(dc, line.text.c_str(), static_cast<int>(line.text.size()), &extent))
            widest = std::max(widest, static_cast<int>(extent.cx));
    }
    const int width = widest + 2 * kBoxPadding;
    const int height = static_cast<int>(lines.size()) * metrics.tmHeight + 2 * kBoxPadding;
    const RECT box = place_readout_box(x, readout.pointer.y, width, height, client);
    draw_readout_box(dc, box);
    // The day in black, then the series and the observations in their chart colours.
    const COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) SetTextColor(dc, lines[i].colour);
        TextOutA(dc, box.left + kBoxPadding, box.top + kBoxPadding + static_cast<int>(i) * metrics.tmHeight,
                 lines[i].text.c_str(), static_cast<int>(lines[i].text.size()));
    }
    SetTextColor(dc, old_colour);
    SelectObject(dc, old_font);
    DeleteObject(font);
}
