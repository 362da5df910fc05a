// The frame, the zero line and the grid, all with the context's own pen.
#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/log_axis.h"
#include "chart/text_buffer.h"
#include "model/parameters.h"

void draw_frame(HDC dc, const ChartLayout& layout) {
    const int w = layout.width, h = layout.height;
    MoveToEx(dc, w, 0, nullptr);
    LineTo(dc, 0, 0);
    LineTo(dc, 0, h);
    LineTo(dc, w, h);
    LineTo(dc, w, 0);
}

// Only a y range that crosses zero has a zero line. A range without a usable
// scale converts no value, zero included, and gets none.
void draw_zero_line(HDC dc, const ChartLayout& layout) {
    if (layout.y_axis.log) return;  // a logarithmic axis has no zero
    if (!(static_cast<long double>(chart_scale.ymin) * chart_scale.ymax < 0)) return;
    const int y0 = to_logical_y(0);
    if (y0 == kNoCoordinate) return;
    MoveToEx(dc, layout.width, y0, nullptr);
    LineTo(dc, 0, y0);
    TextBuffer label;
    format_text(label, "0");
    draw_text(dc, -layout.zero_label, y0, label);
}

// Ten divisions across and five up (decades up on a logarithmic axis), each
// of ten minor steps: a full line at every division, a tick at both edges
// for every minor step.
void draw_grid(HDC dc, const ChartLayout& layout) {
    draw_grid_columns(dc, layout);
    if (layout.y_axis.log) {
        draw_log_grid_rows(dc, layout);
        return;
    }
    draw_grid_rows(dc, layout);
}

void draw_grid_columns(HDC dc, const ChartLayout& layout) {
    const int w = layout.width, h = layout.height, tick = layout.tick;
    for (int i = 1; i < 100; ++i) {
        const int x = i * w / 100;
        MoveToEx(dc, x, 0, nullptr);
        if (i % 10 == 0) {
            LineTo(dc, x, h);
        } else {
            LineTo(dc, x, tick);
            MoveToEx(dc, x, h, nullptr);
            LineTo(dc, x, h - tick);
        }
    }
}

void draw_grid_rows(HDC dc, const ChartLayout& layout) {
    const int w = layout.width, h = layout.height, tick = layout.tick;
    for (int j = 1; j < 50; ++j) {
        const int y = j * h / 50;
        MoveToEx(dc, 0, y, nullptr);
        if (j % 10 == 0) {
            LineTo(dc, w, y);
        } else {
            LineTo(dc, tick, y);
            MoveToEx(dc, w, y, nullptr);
            LineTo(dc, w - tick, y);
        }
    }
}
