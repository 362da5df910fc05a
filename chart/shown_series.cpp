/*
 * Answers true only when every one of the kSeriesCount shown flags is set.
 */
#include "chart/shown_series.h"

#include <algorithm>
#include <iterator>

bool every_series_shown(const bool shown[kSeriesCount]) {
    return std::all_of(shown, shown + kSeriesCount, [](bool on) { return on; });
}
