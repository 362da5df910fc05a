// The legend in the frame's upper right corner: a sample line and the name
// of each series, one line height apart.
#include <algorithm>

#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/compared_run.h"
#include "chart/series_count.h"
#include "chart/shown_series.h"
#include "chart/text_buffer.h"

namespace {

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
int compared_rows(const ComparedRun** runs) {
    int count = 0;
    if (compared_run.table) runs[count++] = &compared_run;
    for (int i = 0; i < std::clamp(kept_run_count, 0, kMostKeptRuns); ++i)
        if (kept_runs[i].table) runs[count++] = &kept_runs[i];
    return count;
}

}  // namespace

// The legend's place in the last drawing, for legend_series_at.
ChartLayout last_legend{};

void draw_legend(HDC dc, const ChartLayout& layout) {
    last_legend = layout;
    int y = layout.height - layout.line_height / 2;
    for (int s = 0; s < drawn_series_count(); ++s) {
        draw_legend_row(dc, layout, y, PS_SOLID, series_styles[s].colour, series_styles[s].name, !series_shown[s]);
        y -= layout.line_height;
    }
}

// Below the series' rows, in black: the pen's style stands for every colour.
void draw_compared_legend(HDC dc, const ChartLayout& layout) {
    const ComparedRun* runs[kMostKeptRuns + 1];
    const int count = compared_rows(runs);
    int y = layout.height - layout.line_height / 2 - drawn_series_count() * layout.line_height;
    for (int i = 0; i < count; ++i) {
        draw_legend_row(dc, layout, y, runs[i]->style, RGB(0, 0, 0),
                        runs[i]->label ? runs[i]->label : kComparedLegendText);
        y -= layout.line_height;
    }
}

int legend_row_count() {
    const ComparedRun* runs[kMostKeptRuns + 1];
    return drawn_series_count() + compared_rows(runs);
}

int legend_series_at(int x, int y) {
    const ChartLayout& layout = last_legend;
    if (layout.line_height <= 0 || x < layout.width - layout.legend_left || x > layout.width) return -1;
    // Row s's text starts at H - L/2 - s L and runs a line height down.
    const int from_top = layout.height - layout.line_height / 2 - y;
    if (from_top < -layout.line_height / 2) return -1;
    const int row = from_top < 0 ? 0 : from_top / layout.line_height;
    return row < drawn_series_count() ? row : -1;
}
