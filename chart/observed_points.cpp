#include "chart/observed_points.h"

#include "chart/chart_overlays.h"
#include "chart/series_count.h"
#include "chart/text_buffer.h"

const char* const kObservedLegendTexts[kSeriesCount] = {"Observed S", "Observed E", "Observed I", "Observed R",
                                                        "Observed daily"};

namespace {

bool inside(int coordinate, int limit) { return coordinate >= 0 && coordinate <= limit; }

// Two strokes through the point; a line leaves out its last pixel, hence
// the one more at their far ends.
void draw_cross(HDC dc, int x, int y) {
    MoveToEx(dc, x - kMarkerArm, y, nullptr);
    LineTo(dc, x + kMarkerArm + 1, y);
    MoveToEx(dc, x, y - kMarkerArm, nullptr);
    LineTo(dc, x, y + kMarkerArm + 1);
}

// The daily values as the daily curve shows them, ten times enlarged.
double drawn_observation(double value, int series) {
    if (series != kEnlargedSeries) return value;
    return static_cast<double>(10 * static_cast<long double>(value));
}

}  // namespace

void draw_observed_legend(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays) {
    const ObservedPoints& observed_points = overlays.observed_points;
    const int rows_above = drawn_series_count() + (overlays.compared_run.table ? 1 : 0);
    int y = layout.height - layout.line_height / 2 - rows_above * layout.line_height;
    const int middle = layout.width - (layout.legend_left + layout.legend_right) / 2;
    for (int s = 0; s < kSeriesCount; ++s) {
        if (!observed_points.values[s]) continue;
        HPEN pen = CreatePen(PS_SOLID, 0, series_styles[s].colour);
        HGDIOBJ old = SelectObject(dc, pen);
        draw_cross(dc, middle, y - layout.line_height / 2);
        TextBuffer name;
        format_text(name, "%s", kObservedLegendTexts[s]);
        draw_text(dc, layout.width - layout.legend_right + layout.label_drop, y, name);
        SelectObject(dc, old);
        DeleteObject(pen);
        y -= layout.line_height;
    }
}

// Series by series, one pen each; a point is drawn only when it lies in the
// frame, edges included, as a curve's ends must.
void draw_observed_markers(HDC dc, const ChartLayout& layout, const ObservedPoints& observed_points) {
    if (!observed_points.days) return;
    for (int s = 0; s < kSeriesCount; ++s) {
        const double* values = observed_points.values[s];
        if (!values) continue;
        HPEN pen = CreatePen(PS_SOLID, 0, series_styles[s].colour);
        HGDIOBJ old = SelectObject(dc, pen);
        for (int k = 0; k < observed_points.count; ++k) {
            const int x = to_logical_x(observed_points.days[k]);
            const int y = to_logical_y(drawn_observation(values[k], s), layout.y_axis);
            if (inside(x, layout.width) && inside(y, layout.height)) draw_cross(dc, x, y);
        }
        SelectObject(dc, old);
        DeleteObject(pen);
    }
}
