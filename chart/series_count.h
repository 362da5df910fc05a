// How many series a drawing covers: equation_count + 1, held to the five
// styles and the five columns of a result row whatever the setting says.
#pragma once

#include "chart/chart.h"
#include "model/parameters.h"
#include "model/run.h"

inline int drawn_series_count() {
    const int count = model_parameters.equation_count + 1;
    if (count < 0) return 0;
    return count < kSeriesCount ? count : kSeriesCount;
}

// The rows a drawing reads, 0 .. step_count - 1, held to the table.
inline int drawn_row_count() {
    const int rows = model_parameters.step_count;
    if (rows < 0) return 0;
    return rows < kResultRows ? rows : kResultRows;
}
