// How many series a drawing covers: equation_count + 1, held to the five
// styles and the five columns of a result row whatever the setting says.
#pragma once

#include <algorithm>

#include "chart/chart.h"
#include "model/parameters.h"
#include "model/run.h"

inline int drawn_series_count() { return std::clamp(model_parameters.equation_count, -1, kSeriesCount - 1) + 1; }

// The rows a drawing reads, 0 .. step_count - 1, held to the table.
inline int drawn_row_count() { return std::clamp(model_parameters.step_count, 0, kResultRows); }
