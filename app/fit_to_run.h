// View / Fit to run: the axis ranges that show the whole current run.
#pragma once

#include "platform/win32.h"

// Sets the chart scale as typing the fitted ranges into the Scale dialog and
// pressing OK would, and repaints; never reruns. Before the first run there
// is nothing to fit and nothing changes.
void fit_chart_to_run(HWND window);
