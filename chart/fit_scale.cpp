#include "chart/fit_scale.h"

#include <algorithm>
#include <cmath>

#include "chart/series_count.h"
#include "model/run_steps.h"

namespace {

constexpr int kSteps[] = {1, 2, 5, 10};

// The rows the chart joins, and row 0 for a run too short to join any.
double largest_drawn_value() {
    double largest = 0;
    const int rows = std::max(drawn_row_count(), 1);
    const int series = drawn_series_count();
    for (int row = 0; row < rows; ++row) {
        for (int s = 0; s < series; ++s) {
            const double value = drawn_value(result_table, row, s);
            if (std::isfinite(value) && value > largest) largest = value;
        }
    }
    return largest;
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

ChartScale fitted_scale() {
    const double span = static_cast<double>(run_step_count() * static_cast<long double>(model_parameters.dt));
    return ChartScale{0, span, 0, round_up_to_1_2_5(largest_drawn_value())};
}
