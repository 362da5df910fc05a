// The chart's two scale factors and the conversion of days and data values
// into logical coordinates.
#include "chart/coordinates.h"

#include <cmath>
#include <limits>

#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/log_axis.h"
#include "model/parameters.h"

double x_scale = 0;
double y_scale = 0;

// Logical units per data unit, formed in extended precision and stored as a
// double. An empty range would divide by zero and an infinite one would put
// every point on the axis; either leaves the scale NaN so that no value on
// that axis is drawn.
static double scale_for(int length, double min, double max) {
    const long double range = static_cast<long double>(max) - min;
    if (range == 0 || std::isnan(range)) return std::numeric_limits<double>::quiet_NaN();
    const double scale = static_cast<double>(length / range);
    if (!std::isfinite(scale) || scale == 0) return std::numeric_limits<double>::quiet_NaN();
    return scale;
}

ValueAxis value_axis(bool log_y_axis) {
    ValueAxis axis;
    axis.log = log_y_axis;
    axis.has_decades = log_y_axis && log_decades(chart_scale.ymin, chart_scale.ymax, &axis.decades);
    return axis;
}

// On the logarithmic axis y values are decades above the lowest one shown.
void update_chart_scales(const ValueAxis& axis) {
    if (!axis.log) {
        y_scale = scale_for(plot_frame.plot_height, chart_scale.ymin, chart_scale.ymax);
    } else if (axis.has_decades) {
        y_scale = scale_for(plot_frame.plot_height, 0, axis.decades.count);
    } else {
        y_scale = std::numeric_limits<double>::quiet_NaN();
    }
    x_scale = scale_for(plot_frame.plot_width, chart_scale.xmin, chart_scale.xmax);
}

static int to_logical(double value, double min, double scale) { return to_logical_linear(value, min, scale); }

int to_logical_x(double t) { return to_logical(t, chart_scale.xmin, x_scale); }
int to_logical_y(double v) { return to_logical(v, chart_scale.ymin, y_scale); }

// Values of 0 or less have no place on a logarithmic axis.
int to_logical_y(double v, const ValueAxis& axis) {
    if (!axis.log) return to_logical_y(v);
    if (!(v > 0)) return kNoCoordinate;
    const long double position = (std::log10(static_cast<long double>(v)) - axis.decades.lowest) * y_scale + 0.5L;
    int coordinate = kNoCoordinate;
    integer_coordinate(position, &coordinate);
    return coordinate;
}
