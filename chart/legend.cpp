// The legend in the frame's upper right corner: a sample line and the name
// of each series, one line height apart.
#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/series_count.h"
#include "chart/text_buffer.h"

void draw_legend(HDC dc, const ChartLayout& layout) {
    const int half_line = layout.line_height / 2;
    const int sample_left = layout.width - layout.legend_left;
    const int sample_right = layout.width - layout.legend_right;
    int y = layout.height - half_line;
    for (int s = 0; s < drawn_series_count(); ++s) {
        HPEN pen = CreatePen(PS_SOLID, 0, series_styles[s].colour);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, sample_left, y - half_line, nullptr);
        LineTo(dc, sample_right, y - half_line);
        TextBuffer name;
        format_text(name, "%s", series_styles[s].name);
        draw_text(dc, sample_right + layout.label_drop, y, name);
        SelectObject(dc, old);
        DeleteObject(pen);
        y -= layout.line_height;
    }
}
