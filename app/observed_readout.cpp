/*
 * Builds readout lines for the observations that fall on the step under the pointer.
 */
#include "app/observed_readout.h"

#include <cmath>
#include <cstdio>

std::vector<ObservedReadoutLine> observed_readout_lines(int row, double dt, const ObservedPoints& observed_points) {
    static const char* const kLabels[kSeriesCount] = {"Observed S", "Observed E", "Observed I", "Observed R",
                                                      "Obs. daily"};
    std::vector<ObservedReadoutLine> lines;
    // With no data, or a dt that is not positive (NaN included), there are no lines.
    if (!observed_points.days || !(dt > 0)) return lines;
    for (int k = 0; k < observed_points.count; ++k) {
        // With dt 0.5, day 3 rounds to step 6. All observations that round to the same step are
        // listed.
        if (std::round(observed_points.days[k] / dt) != row) continue;
        for (int s = 0; s < kSeriesCount; ++s) {
            // Absent series and NaN values are left out.
            if (!observed_points.values[s] || std::isnan(observed_points.values[s][k])) continue;
            char text[400];
            std::snprintf(text, sizeof text, "%-14s %10.2f", kLabels[s], observed_points.values[s][k]);
            lines.push_back({text, s});
        }
    }
    return lines;
}
