#include "app/legend_click.h"

#include <cmath>

#include "app/kept_chart.h"
#include "chart/shown_series.h"
#include "model/parameters.h"

// The frame in client pixels gives the mapping back to logical units: its
// left edge is x 0, its bottom edge y 0.
bool toggle_series_at(int x, int y) {
    RECT frame;
    if (model_parameters.mode < 0 || !kept_chart_frame(&frame)) return false;
    const double width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width <= 0 || height <= 0) return false;
    const long logical_x = std::lround((x - frame.left) * plot_frame.plot_width / width);
    const long logical_y = std::lround((frame.bottom - y) * plot_frame.plot_height / height);
    const int series = legend_series_at(static_cast<int>(logical_x), static_cast<int>(logical_y));
    if (series < 0) return false;
    series_shown[series] = !series_shown[series];
    return true;
}
