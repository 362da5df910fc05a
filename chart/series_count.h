// What a drawing reads of a run: how many series (equation_count + 1, held
// to the five styles and the five columns of a result row whatever the
// setting says), how many rows, and each value as drawn.
#pragma once

#include <algorithm>

#include "chart/chart.h"
#include "model/parameters.h"
#include "model/run.h"

inline int drawn_series_count() { return std::clamp(model_parameters.equation_count, -1, kSeriesCount - 1) + 1; }

// The rows a drawing reads, 0 .. step_count - 1, held to the table.
inline int drawn_row_count() { return std::clamp(model_parameters.step_count, 0, kResultRows); }

// A series' value as the chart draws it: B ten times enlarged, formed in
// extended precision and rounded once.
inline double drawn_value(const ResultTable& table, int row, int series) {
    const double value = table.rows[row][series];
    if (series != kEnlargedSeries) return value;
    return static_cast<double>(10 * static_cast<long double>(value));
}
