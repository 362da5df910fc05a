#include "app/legend_click.h"

#include <cmath>

#include "app/kept_chart.h"
#include "app/view_options.h"
#include "chart/shown_series.h"
#include "model/parameters.h"

// The frame in client pixels gives the mapping back to logical units: its
// left edge is x 0, its bottom edge y 0.
bool toggle_series_at(HWND window, int x, int y) {
    RECT client, frame;
    ChartLayout layout;
    GetClientRect(window, &client);
    if (model_parameters.mode < 0 || !window_chart_layout(client, &layout, &frame)) return false;
    const double width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width <= 0 || height <= 0) return false;
    const long logical_x = std::lround((x - frame.left) * plot_frame.plot_width / width);
    const long logical_y = std::lround((frame.bottom - y) * plot_frame.plot_height / height);
    const int series = legend_series_at(layout, static_cast<int>(logical_x), static_cast<int>(logical_y));
    if (series < 0) return false;
    view_options.series_shown[series] = !view_options.series_shown[series];
    return true;
}
