// The chart of a run: header, frame, grid, labels, legend and the five
// curves, drawn on any device context as a fixed sequence of GDI calls.
#pragma once

#include <cstdint>

#include "platform/win32.h"

constexpr int kSeriesCount = 5;           // S, E, I, R and the daily infected B
constexpr int kEnlargedSeries = 4;        // B is drawn ten times enlarged
constexpr int kNoCoordinate = INT32_MIN;  // what a value that is no coordinate maps to

// A series' legend name (code page 932 bytes) and pen colour.
struct SeriesStyle {
    const char* name;
    COLORREF colour;
};

// Indexed by series number, which is also the column of a result row. The
// colours are black until init_series_colours runs.
extern SeriesStyle series_styles[kSeriesCount];

// Logical units per data unit, rewritten at the start of every draw_chart.
// NaN while an axis has no usable range (equal or infinite bounds): then no
// value of that axis becomes a coordinate.
extern double x_scale;
extern double y_scale;

// Stores the five series colours; the shell calls it once at start-up.
void init_series_colours();

// Draws the chart of result_table fitted into the device area; only its
// width, right - left, and height, |bottom - top|, count. The plain chart:
// chart/chart_overlays.h has the one with overlays.
void draw_chart(HDC dc, int left, int top, int right, int bottom);

// Selects the device-default font and sets the isotropic mapping of the
// logical window (ext_x, ext_y at org_x, org_y) onto the area.
void set_chart_mapping(HDC dc, int left, int top, int right, int bottom, double ext_x, double ext_y, double org_x,
                       double org_y);

// Days and data values to logical coordinates: trunc((v - min) * scale + 0.5),
// y on the linear axis (chart/value_axis.h has the logarithmic one).
// A value that is NaN, infinite or lands outside 32 bits gives kNoCoordinate,
// which lies outside every frame.
int to_logical_x(double t);
int to_logical_y(double v);
