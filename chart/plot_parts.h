// The pieces of the parameter plot.
#pragma once

#include "chart/chart_parts.h"
#include "chart/parameter_plot.h"

// A linear axis: logical units per data unit from min to max over a length,
// as the chart converts its values.
struct PlotAxis {
    double min, max;
    double scale;  // NaN when the range is empty or not finite
};

PlotAxis plot_axis(double min, double max, int length);
// trunc((v - min) * scale + 0.5), or kNoCoordinate.
int plot_coordinate(const PlotAxis& axis, double value);

// Text at (x, y) with its right end at x, or centred on x.
void draw_text_right_at(HDC dc, const ChartLayout& layout, int x, int y, const char* text);
void draw_text_centred_at(HDC dc, const ChartLayout& layout, int x, int y, const char* text);

void draw_plot_header(HDC dc, const ChartLayout& layout, const ParameterPlot& plot);
void draw_plot_lines(HDC dc, const ChartLayout& layout, const ParameterPlot& plot);
void draw_heat_map(HDC dc, ChartLayout layout, const ParameterPlot& plot);
// The heat map's frame is narrowed by the room the colour bar and its labels take.
int heat_map_width(const ChartLayout& layout);
