// The legend in the frame's upper right corner: a sample line and the name
// of each series, one line height apart.
#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/compared_run.h"
#include "chart/series_count.h"
#include "chart/text_buffer.h"

namespace {

// One row: a sample line in the pen, the text beside it.
void draw_legend_row(HDC dc, const ChartLayout& layout, int y, int style, COLORREF colour, const char* text) {
    const int half_line = layout.line_height / 2;
    HPEN pen = CreatePen(style, 0, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, layout.width - layout.legend_left, y - half_line, nullptr);
    LineTo(dc, layout.width - layout.legend_right, y - half_line);
    TextBuffer name;
    format_text(name, "%s", text);
    draw_text(dc, layout.width - layout.legend_right + layout.label_drop, y, name);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void draw_legend(HDC dc, const ChartLayout& layout) {
    int y = layout.height - layout.line_height / 2;
    for (int s = 0; s < drawn_series_count(); ++s) {
        draw_legend_row(dc, layout, y, PS_SOLID, series_styles[s].colour, series_styles[s].name);
        y -= layout.line_height;
    }
}

// Below the series' rows, in black: the dots stand for every colour.
void draw_compared_legend(HDC dc, const ChartLayout& layout) {
    const int y = layout.height - layout.line_height / 2 - drawn_series_count() * layout.line_height;
    draw_legend_row(dc, layout, y, PS_DOT, RGB(0, 0, 0), kComparedLegendText);
}
