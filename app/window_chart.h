// What the window's chart shows besides the current run: the view options,
// the previous and kept runs and the observed data, handed to the chart as
// one record for the window, its readout and the printed page alike.
#pragma once

#include "chart/chart_request.h"

// Names what differs between the previous and kept runs and the current one
// for their legend rows; after every run and change of view.
void label_compared_runs();

ChartRequest window_chart_request();
ChartOverlays window_chart_overlays();
