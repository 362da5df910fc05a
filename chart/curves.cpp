// The five curves, segment by segment: time outside, series inside, so the
// series interleave. A segment is drawn only when both ends lie in the frame
// (edges included); there is no clipping.
#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/series_count.h"

namespace {

bool inside(int coordinate, int limit) { return coordinate >= 0 && coordinate <= limit; }

double drawn_value(int row, int series) {
    const double value = result_table.rows[row][series];
    if (series != kEnlargedSeries) return value;
    return static_cast<double>(10 * static_cast<long double>(value));
}

void draw_segment(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1) {
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void draw_curves(HDC dc, const ChartLayout& layout) {
    const int w = layout.width, h = layout.height;
    const int series = drawn_series_count();
    const double dt = model_parameters.dt;
    for (int k = 1; k < drawn_row_count(); ++k) {
        const int x0 = to_logical_x(static_cast<double>((k - 1) * static_cast<long double>(dt)));
        const int x1 = to_logical_x(static_cast<double>(k * static_cast<long double>(dt)));
        if (!inside(x0, w) || !inside(x1, w)) continue;
        for (int s = 0; s < series; ++s) {
            const int y0 = to_logical_y(drawn_value(k - 1, s));
            const int y1 = to_logical_y(drawn_value(k, s));
            if (inside(y0, h) && inside(y1, h)) draw_segment(dc, series_styles[s].colour, x0, y0, x1, y1);
        }
    }
}
