// The axis labels: the four bounds and the two units.
#include "chart/chart_parts.h"
#include "chart/log_axis.h"
#include "chart/text_buffer.h"
#include "model/parameters.h"

// A bound is shown whole, "%.0f". One too large for its line (1e300 has 301
// digits) is shown in exponent form instead of being cut to a wrong number.
static void draw_bound(HDC dc, int x, int y, double value) {
    TextBuffer label;
    if (!format_text(label, "%.0f", value)) format_text(label, "%.6g", value);
    draw_text(dc, x, y, label);
}

void draw_axis_labels(HDC dc, const ChartLayout& layout) {
    const int w = layout.width, h = layout.height;
    draw_bound(dc, 0, -layout.label_drop, chart_scale.xmin);
    draw_bound(dc, w, -layout.label_drop, chart_scale.xmax);
    if (layout.y_axis.log) {
        draw_log_labels(dc, layout);
    } else {
        draw_bound(dc, -layout.value_label, 0, chart_scale.ymin);
        draw_bound(dc, -layout.value_label, h, chart_scale.ymax);
    }

    TextBuffer unit;
    format_text(unit, "persons");
    draw_text(dc, -layout.unit_label, h / 2, unit);
    format_text(unit, "  /100K");
    draw_text(dc, -layout.unit_label, h / 2 - layout.zero_label, unit);
    format_text(unit, "days");
    draw_text(dc, w / 2 - layout.value_label, -layout.label_drop, unit);
}
