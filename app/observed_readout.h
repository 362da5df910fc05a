// The readout's lines for observed values: at the step nearest to an
// observed day, each series observed that day, in the series' colour.
#pragma once

#include <string>
#include <vector>

#include "chart/observed_points.h"

struct ObservedReadoutLine {
    std::string text;
    int series;  // the chart's series number, for the colour
};

// The observations the chart shows that fall on the step (day / dt rounded).
std::vector<ObservedReadoutLine> observed_readout_lines(int row, double dt, const ObservedPoints& observed_points);
