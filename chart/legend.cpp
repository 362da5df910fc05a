// The legend in the frame's upper right corner: a sample line and the name
// of each series, one line height apart.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "chart/chart.h"
#include "chart/chart_overlays.h"
#include "chart/chart_parts.h"
#include "chart/series_count.h"
#include "chart/shown_series.h"
#include "chart/text_buffer.h"

namespace {

int clamp_to_int(long long value) { return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX)); }

constexpr COLORREF kGreyedLegend = RGB(176, 176, 176);

// One row: a sample line in the pen, the text beside it.
// A hidden series' row is greyed, line and text.
void draw_legend_row(HDC dc, const ChartLayout& layout, int y, int style, COLORREF colour, const char* text,
                     bool greyed = false) {
    const int half_line = layout.line_height / 2;
    HPEN pen = CreatePen(style, 0, greyed ? kGreyedLegend : colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, layout.width - layout.legend_left, y - half_line, nullptr);
    LineTo(dc, layout.width - layout.legend_right, y - half_line);
    TextBuffer name;
    format_text(name, "%s", text);
    const COLORREF old_text = greyed ? SetTextColor(dc, kGreyedLegend) : 0;
    draw_text(dc, layout.width - layout.legend_right + layout.label_drop, y, name);
    if (greyed) SetTextColor(dc, old_text);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// The row of each compared run, the previous one first.
int compared_rows(const ChartOverlays& overlays, const ComparedRun** runs) {
    int count = 0;
    if (overlays.compared_run.table) runs[count++] = &overlays.compared_run;
    for (int i = 0; i < std::clamp(overlays.kept_run_count, 0, kMostKeptRuns); ++i)
        if (overlays.kept_runs[i].table) runs[count++] = &overlays.kept_runs[i];
    return count;
}

}  // namespace

void draw_legend(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays) {
    int y = layout.height - layout.line_height / 2;
    for (int s = 0; s < drawn_series_count(); ++s) {
        draw_legend_row(dc, layout, y, PS_SOLID, series_styles[s].colour, series_styles[s].name,
                        !overlays.series_shown[s]);
        y -= layout.line_height;
    }
}

// From a tick above the first row to a tick below the last, from a tick left
// of the sample lines to a tick past the longest name, short of the frame's
// right edge, which stays drawn (a name reaching past it has its own white
// cell, as on the linear chart).
void draw_legend_backdrop(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays) {
    const ComparedRun* runs[kMostKeptRuns + 1];
    const int compared = compared_rows(overlays, runs);
    const int rows = drawn_series_count() + compared;
    if (rows == 0) return;
    int longest = 0;
    for (int i = 0; i < compared; ++i)
        longest =
            std::max(longest, static_cast<int>(std::strlen(runs[i]->label ? runs[i]->label : kComparedLegendText)));
    for (int s = 0; s < drawn_series_count(); ++s) {
        // The multiplication sign is two bytes and one character.
        const char* name = series_styles[s].name;
        int characters = 0;
        for (const char* c = name; *c; ++c) characters += static_cast<unsigned char>(*c) != 0x81;
        longest = std::max(longest, characters);
    }
    const long long text_left = static_cast<long long>(layout.width) - layout.legend_right + layout.label_drop;
    const long long first_row = layout.height - layout.line_height / 2;
    RECT box{};
    box.left = clamp_to_int(static_cast<long long>(layout.width) - layout.legend_left - layout.tick);
    box.right = clamp_to_int(std::min(text_left + static_cast<long long>(longest) * layout.char_width + layout.tick,
                                      static_cast<long long>(layout.width)));
    box.top = clamp_to_int(static_cast<long long>(layout.height) - layout.tick);
    box.bottom = clamp_to_int(first_row - static_cast<long long>(rows) * layout.line_height - layout.tick);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// Below the series' rows, in black: the pen's style stands for every colour.
void draw_compared_legend(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays) {
    const ComparedRun* runs[kMostKeptRuns + 1];
    const int count = compared_rows(overlays, runs);
    int y = layout.height - layout.line_height / 2 - drawn_series_count() * layout.line_height;
    for (int i = 0; i < count; ++i) {
        draw_legend_row(dc, layout, y, runs[i]->style, RGB(0, 0, 0),
                        runs[i]->label ? runs[i]->label : kComparedLegendText);
        y -= layout.line_height;
    }
}

int legend_row_count(const ChartOverlays& overlays) {
    const ComparedRun* runs[kMostKeptRuns + 1];
    return drawn_series_count() + compared_rows(overlays, runs);
}

int legend_series_at(const ChartLayout& layout, int x, int y) {
    if (layout.line_height <= 0 || x < layout.width - layout.legend_left || x > layout.width) return -1;
    // Row s's text starts at H - L/2 - s L and runs a line height down.
    const int from_top = layout.height - layout.line_height / 2 - y;
    if (from_top < -layout.line_height / 2) return -1;
    const int row = from_top < 0 ? 0 : from_top / layout.line_height;
    return row < drawn_series_count() ? row : -1;
}
