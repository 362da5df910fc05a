#include "chart/shading.h"

#include <algorithm>

#include "chart/chart.h"

namespace {

// A day's logical x held to the frame; false when the day is no coordinate.
bool frame_x(double day, int width, int* x) {
    const int logical = to_logical_x(day);
    if (logical == kNoCoordinate) return false;
    *x = std::clamp(logical, 0, width);
    return true;
}

}  // namespace

void draw_shading(HDC dc, const ChartLayout& layout, const ShadedPeriods& shaded_periods) {
    if (!shaded_periods.shown || shaded_periods.count == 0) return;
    HBRUSH brush = CreateSolidBrush(kShadeColour);
    const double dt = shaded_periods.dt;
    for (int i = 0; i < shaded_periods.count; ++i) {
        const OnPeriod& period = shaded_periods.periods[i];
        int x0, x1;
        if (!frame_x(static_cast<double>(period.first_step * static_cast<long double>(dt)), layout.width, &x0) ||
            !frame_x(static_cast<double>((period.last_step + 1) * static_cast<long double>(dt)), layout.width, &x1))
            continue;
        if (x0 > x1) std::swap(x0, x1);  // an inverted axis
        if (x0 == x1) continue;          // wholly left or right of the frame
        const RECT band{x0, layout.height, x1, 0};
        FillRect(dc, &band, brush);
    }
    DeleteObject(brush);
}
