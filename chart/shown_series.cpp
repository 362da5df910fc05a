#include "chart/shown_series.h"

#include <algorithm>
#include <iterator>

bool series_shown[kSeriesCount] = {true, true, true, true, true};

bool every_series_shown() {
    return std::all_of(std::begin(series_shown), std::end(series_shown), [](bool on) { return on; });
}

void show_every_series() { std::fill(std::begin(series_shown), std::end(series_shown), true); }
