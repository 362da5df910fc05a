// How one drawing turns data values into logical y: linearly by chart_scale,
// or by decades on the logarithmic axis. Worked out once at the start of a
// drawing and handed to every step with the layout.
#pragma once

// The decades 10^lowest .. 10^(lowest + count) a logarithmic axis covers.
struct DecadeRange {
    int lowest;
    int count;  // at least 1
};

struct ValueAxis {
    bool log = false;
    // A logarithmic axis whose y range gives decades; without them no value
    // has a place on it.
    bool has_decades = false;
    DecadeRange decades{0, 1};
};

// The axis chart_scale's y range gives, linear or logarithmic.
ValueAxis value_axis(bool log_y_axis);

// A value's logical y on the axis, by y_scale as the last draw_chart set it:
// trunc((v - ymin) * scale + 0.5) on the linear axis, the decades above the
// lowest one times the scale on the logarithmic axis, where a value of 0 or
// less has no place. kNoCoordinate for a value that is no coordinate.
int to_logical_y(double v, const ValueAxis& axis);
