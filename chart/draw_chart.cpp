// draw_chart: the whole chart as one fixed sequence of GDI calls.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/chart.h"
#include "chart/chart_overlays.h"
#include "chart/chart_parts.h"
#include "chart/coordinates.h"
#include "model/parameters.h"

namespace {

constexpr int kChartFontHeight = 40;  // logical units, whatever the frame

int clamped(long long value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < -INT32_MAX) return -INT32_MAX;
    return static_cast<int>(value);
}

}  // namespace

// A mapping value that is no number or beyond 32 bits is not converted; its
// call is left out and the context keeps what it had.
void set_chart_mapping(HDC dc, int left, int top, int right, int bottom, double ext_x, double ext_y, double org_x,
                       double org_y) {
    SelectObject(dc, GetStockObject(DEVICE_DEFAULT_FONT));
    SetMapMode(dc, MM_ISOTROPIC);
    int x, y;
    if (integer_coordinate(ext_x, &x) && integer_coordinate(ext_y, &y)) SetWindowExtEx(dc, x, y, nullptr);
    const int width = clamped(static_cast<long long>(right) - left);
    const int height = clamped(std::llabs(static_cast<long long>(bottom) - top));
    SetViewportExtEx(dc, width, -height, nullptr);
    if (integer_coordinate(org_x, &x) && integer_coordinate(org_y, &y)) SetWindowOrgEx(dc, x, y, nullptr);
}

HFONT create_chart_font() {
    return CreateFontA(kChartFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FIXED_PITCH | FF_MODERN, nullptr);
}

ChartLayout measured_chart_layout(HDC dc) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    ChartLayout layout = chart_layout();
    layout.line_height = line_height_for(metrics.tmHeight);
    layout.char_width = metrics.tmAveCharWidth;
    return layout;
}

namespace {

// What a drawing selected into the context, to be put back at its end.
struct ChartFont {
    HFONT font;
    HGDIOBJ stock;
};

// The chart's mapping for the area and its font selected, and the layout
// measured with it.
ChartLayout begin_chart(HDC dc, int left, int top, int right, int bottom, ChartFont* font) {
    // The logical window: the frame with a margin of a fifth of its height
    // on every side, (-200, 1200) at the area's top left for H = 1000.
    const long double h = plot_frame.plot_height;
    set_chart_mapping(dc, left, top, right, bottom, static_cast<double>(2.4 * h), static_cast<double>(1.4 * h),
                      static_cast<double>(0 - 0.2 * h), static_cast<double>(h + 0.2 * h));
    font->font = create_chart_font();
    font->stock = SelectObject(dc, font->font);
    ChartLayout layout = measured_chart_layout(dc);
    // The isotropic mapping fits the 2.4 H x 1.4 H window into the area.
    layout.device_per_unit = std::min(std::abs(static_cast<double>(right) - left) / (2.4 * h),
                                      std::abs(static_cast<double>(bottom) - top) / (1.4 * h));
    return layout;
}

void end_chart(HDC dc, const ChartFont& font) {
    SelectObject(dc, font.stock);
    DeleteObject(font.font);
}

bool compares_runs(const ChartOverlays& overlays) { return overlays.compared_run.table || overlays.kept_run_count > 0; }

}  // namespace

ChartLayout chart_layout_for_area(HDC dc, int left, int top, int right, int bottom) {
    ChartFont font;
    const ChartLayout layout = begin_chart(dc, left, top, right, bottom, &font);
    end_chart(dc, font);
    return layout;
}

void draw_chart(HDC dc, int left, int top, int right, int bottom) {
    draw_chart(dc, left, top, right, bottom, ChartOverlays{});
}

void draw_chart(HDC dc, int left, int top, int right, int bottom, const ChartOverlays& overlays) {
    const ValueAxis axis = value_axis(overlays.log_y_axis);
    update_chart_scales(axis);
    ChartFont font;
    ChartLayout layout = begin_chart(dc, left, top, right, bottom, &font);
    layout.y_axis = axis;

    draw_header(dc, layout);
    draw_shading(dc, layout, overlays.shaded_periods);
    draw_frame(dc, layout);
    draw_zero_line(dc, layout);
    draw_grid(dc, layout);
    draw_axis_labels(dc, layout);
    draw_legend(dc, layout, overlays);
    if (compares_runs(overlays)) {
        draw_compared_legend(dc, layout, overlays);
        draw_compared_curves(dc, layout, overlays);
    }
    draw_curves(dc, layout, overlays);
    if (overlays.observed_points.days) {
        draw_observed_legend(dc, layout, overlays);
        draw_observed_markers(dc, layout, overlays.observed_points);
    }
    // On a logarithmic axis S and R run along the top of the frame, through
    // the legend's corner: there the legend is drawn once more, over the
    // curves, on white. The linear chart's calls stay as they were, and an
    // axis with no decades has no curves to cover.
    if (axis.log && axis.has_decades) {
        draw_legend_backdrop(dc, layout, overlays);
        draw_legend(dc, layout, overlays);
        if (compares_runs(overlays)) draw_compared_legend(dc, layout, overlays);
    }
    if (overlays.summary_box.shown) draw_summary_box(dc, layout, legend_row_count(overlays), overlays);

    end_chart(dc, font);
}
