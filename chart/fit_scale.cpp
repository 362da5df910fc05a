#include "chart/fit_scale.h"

#include <algorithm>
#include <cmath>

#include "chart/series_count.h"
#include "model/run_steps.h"

namespace {

constexpr int kSteps[] = {1, 2, 5, 10};

struct DrawnRange {
    double largest = 0;
    double smallest_positive = 0;  // 0: no positive value
};

// The shown series' values over the rows the chart joins, and row 0 for a
// run too short to join any.
DrawnRange drawn_range(const bool series_shown[kSeriesCount]) {
    DrawnRange range;
    const int rows = std::max(drawn_row_count(), 1);
    const int series = drawn_series_count();
    for (int row = 0; row < rows; ++row) {
        for (int s = 0; s < series; ++s) {
            if (!series_shown[s]) continue;
            const double value = drawn_value(result_table, row, s);
            if (!std::isfinite(value)) continue;
            if (value > range.largest) range.largest = value;
            if (value > 0 && (range.smallest_positive == 0 || value < range.smallest_positive))
                range.smallest_positive = value;
        }
    }
    return range;
}

double power_of_ten(int exponent) { return static_cast<double>(std::pow(10.0L, exponent)); }

// Whole decades from the one at or below the smallest positive value to the
// one at or above the largest, at least one decade.
void fit_decades(const DrawnRange& range, double* low, double* high) {
    if (!(range.largest > 0)) {
        *low = 1;
        *high = 10;
        return;
    }
    int lowest = static_cast<int>(std::floor(std::log10(range.smallest_positive)));
    while (power_of_ten(lowest) > range.smallest_positive) --lowest;
    int highest = static_cast<int>(std::ceil(std::log10(range.largest)));
    while (power_of_ten(highest) < range.largest) ++highest;
    if (highest <= lowest) highest = lowest + 1;
    *low = power_of_ten(lowest);
    *high = power_of_ten(highest);
}

}  // namespace

double round_up_to_1_2_5(double value) {
    if (!(value > 0) || !std::isfinite(value)) return 1;
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    // From a decade below, as log10 may round up at a power of ten.
    for (int e = exponent - 1; e <= exponent + 1; ++e) {
        for (int step : kSteps) {
            const double candidate = static_cast<double>(step * std::pow(10.0L, e));
            if (candidate >= value && std::isfinite(candidate)) return candidate;
        }
    }
    return value;
}

ChartScale fitted_scale(const bool series_shown[kSeriesCount], bool log_y_axis) {
    const double span = static_cast<double>(run_step_count() * static_cast<long double>(model_parameters.dt));
    const DrawnRange range = drawn_range(series_shown);
    if (!log_y_axis) return ChartScale{0, span, 0, round_up_to_1_2_5(range.largest)};
    ChartScale scale{0, span, 0, 0};
    fit_decades(range, &scale.ymin, &scale.ymax);
    return scale;
}
