// The five curves, segment by segment: time outside, series inside, so the
// series interleave. A segment is drawn only when both ends lie in the frame
// (edges included); there is no clipping.
#include "chart/chart.h"
#include "chart/chart_overlays.h"
#include "chart/chart_parts.h"
#include "chart/compared_pen.h"
#include "chart/coordinates.h"
#include "chart/series_count.h"

#include <vector>

namespace {

bool inside(int coordinate, int limit) { return coordinate >= 0 && coordinate <= limit; }

void draw_segment(HDC dc, int style, COLORREF colour, int x0, int y0, int x1, int y1) {
    HPEN pen = CreatePen(style, 0, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// A row's place on the chart: its day and, once a segment needs them, its
// series' values.
struct RowPoint {
    int x;
    int y[kSeriesCount];
    bool has_y;
};

RowPoint row_point(int row, double dt) {
    return {to_logical_x(static_cast<double>(row * static_cast<long double>(dt))), {}, false};
}

void place_values(RowPoint& point, const ResultTable& table, int row, int series, const ValueAxis& axis) {
    if (point.has_y) return;
    for (int s = 0; s < series; ++s) point.y[s] = to_logical_y(drawn_value(table, row, s), axis);
    point.has_y = true;
}

// Rows 0 .. row_count - 1 of a table, each segment with a pen of its own.
// A row ends one segment and starts the next, so its coordinates are worked
// out once, and its values only when a segment of it lies in the frame.
void draw_run(HDC dc, const ChartLayout& layout, const ResultTable& table, int row_count, double dt, int style,
              const bool series_shown[kSeriesCount]) {
    const int w = layout.width, h = layout.height;
    const int series = drawn_series_count();
    if (row_count < 2) return;
    RowPoint start = row_point(0, dt);
    for (int k = 1; k < row_count; ++k) {
        RowPoint end = row_point(k, dt);
        if (inside(start.x, w) && inside(end.x, w)) {
            place_values(start, table, k - 1, series, layout.y_axis);
            place_values(end, table, k, series, layout.y_axis);
            for (int s = 0; s < series; ++s) {
                if (!series_shown[s]) continue;
                const int y0 = start.y[s], y1 = end.y[s];
                if (inside(y0, h) && inside(y1, h))
                    draw_segment(dc, style, series_styles[s].colour, start.x, y0, end.x, y1);
            }
        }
        start = end;
    }
}

// A styled curve is drawn as one Polyline per stretch that passes the frame
// test, so that its pattern runs along the curve instead of starting again
// at every step, as a cosmetic pen's does on Windows.
void draw_stretch(HDC dc, const ComparedPen& pen, COLORREF colour, std::vector<POINT>& points) {
    if (points.size() >= 2) {
        HPEN handle = make_compared_pen(pen, colour);
        HGDIOBJ old = SelectObject(dc, handle);
        Polyline(dc, points.data(), static_cast<int>(points.size()));
        SelectObject(dc, old);
        DeleteObject(handle);
    }
    points.clear();
}

// Each row's x, once for the five series and for every run of the same
// step length.
struct RowXs {
    double dt = 0;
    std::vector<int> xs;
};

const std::vector<int>& row_xs(RowXs& cache, int rows, double dt) {
    if (cache.dt != dt) cache = {dt, {}};
    for (int k = static_cast<int>(cache.xs.size()); k < rows; ++k) cache.xs.push_back(row_point(k, dt).x);
    return cache.xs;
}

void draw_compared_run(HDC dc, const ChartLayout& layout, const ComparedRun& run, const ComparedPen& pen,
                       const bool series_shown[kSeriesCount], RowXs& cache) {
    if (!run.table) return;
    const int rows = std::clamp(run.step_count, 0, kResultRows);
    const int w = layout.width, h = layout.height;
    const std::vector<int>& xs = row_xs(cache, rows, run.dt);
    std::vector<POINT> points;
    // The linear axis's conversion inline: the same numbers as to_logical_y.
    const bool linear = !layout.y_axis.log;
    const double ymin = chart_scale.ymin, scale = y_scale;
    const auto logical_y = [&](double v) {
        return linear ? to_logical_linear(v, ymin, scale) : to_logical_y(v, layout.y_axis);
    };
    for (int s = 0; s < drawn_series_count(); ++s) {
        if (!series_shown[s]) continue;
        int y0 = rows > 0 ? logical_y(drawn_value(*run.table, 0, s)) : 0;
        for (int k = 1; k < rows; ++k) {
            const int x0 = xs[static_cast<size_t>(k - 1)], x1 = xs[static_cast<size_t>(k)];
            // A row outside the frame's days needs no value.
            const int y1 = inside(x1, w) ? logical_y(drawn_value(*run.table, k, s)) : kNoCoordinate;
            if (inside(x0, w) && inside(x1, w) && inside(y0, h) && inside(y1, h)) {
                if (points.empty()) points.push_back({x0, y0});
                points.push_back({x1, y1});
            } else {
                draw_stretch(dc, pen, series_styles[s].colour, points);
            }
            y0 = y1;
        }
        draw_stretch(dc, pen, series_styles[s].colour, points);
    }
}

}  // namespace

void draw_curves(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays) {
    draw_run(dc, layout, result_table, drawn_row_count(), model_parameters.dt, PS_SOLID, overlays.series_shown);
}

// The kept runs first, so that the later runs lie over them.
void draw_compared_curves(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays) {
    const int kept = std::clamp(overlays.kept_run_count, 0, kMostKeptRuns);
    const ComparedPens pens = compared_pens(dc, layout);
    RowXs xs;
    for (int i = 0; i < kept; ++i) {
        const ComparedRun& run = overlays.kept_runs[i];
        draw_compared_run(dc, layout, run, pens.with_style(run.style), overlays.series_shown, xs);
    }
    const ComparedRun& previous = overlays.compared_run;
    draw_compared_run(dc, layout, previous, pens.with_style(previous.style), overlays.series_shown, xs);
}
