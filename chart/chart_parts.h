// The steps of draw_chart, in the order it takes them.
#pragma once

#include "chart/value_axis.h"
#include "platform/win32.h"

struct ChartOverlays;

// Lengths of the layout, each the frame height times a factor, truncated,
// and the line height from the chart font.
struct ChartLayout {
    int width;               // W, the frame's width
    int height;              // H, the frame's height
    int tick;                // minor grid tick
    int label_drop;          // x labels below the frame; legend line to its text
    int zero_label;          // "0" left of the frame; "  /100K" below "persons"
    int value_label;         // y labels left of the frame; "days" left of the middle
    int unit_label;          // "persons" left of the frame
    int legend_right;        // legend line's right end, from the frame's right edge
    int legend_left;         // legend line's left end, from the frame's right edge
    int header_top;          // y of the first header line
    int line_height;         // L
    int char_width;          // the chart font's (monospace) average character width
    double device_per_unit;  // device pixels per logical unit of the mapping
    ValueAxis y_axis;        // how values become y in this drawing
};

ChartLayout chart_layout();
// The chart font (40 logical units, monospace), and the layout with the line
// height and character width of the font selected into the context.
HFONT create_chart_font();
ChartLayout measured_chart_layout(HDC dc);
// The layout draw_chart works out for an area, measured on the context the
// same way: the chart's mapping is left set, the font put back.
ChartLayout chart_layout_for_area(HDC dc, int left, int top, int right, int bottom);
// The largest integer strictly below 1.2 x tmHeight, as extended precision
// gives it.
int line_height_for(long tm_height);

void update_chart_scales(const ValueAxis& axis);
void draw_header(HDC dc, const ChartLayout& layout);
void draw_frame(HDC dc, const ChartLayout& layout);
void draw_zero_line(HDC dc, const ChartLayout& layout);
void draw_grid(HDC dc, const ChartLayout& layout);
// The grid's two halves: the hundred columns, and the fifty linear rows.
void draw_grid_columns(HDC dc, const ChartLayout& layout);
void draw_grid_rows(HDC dc, const ChartLayout& layout);
void draw_axis_labels(HDC dc, const ChartLayout& layout);
void draw_legend(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays);
// White behind the legend's rows, for a legend drawn over the curves.
void draw_legend_backdrop(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays);
void draw_curves(HDC dc, const ChartLayout& layout, const ChartOverlays& overlays);
