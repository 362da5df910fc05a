// Observed data in the window: opening a file of them, showing them on the
// chart, and fitting the settings to them.
#pragma once

#include "chart/observed_points.h"
#include "fit/observed_data.h"
#include "platform/win32.h"

// The data last opened; none at start. View / Observed data turns on once
// data are opened.
extern ObservedData window_observed;

bool has_observed_data();

// Asks for a file and reads it; a faulty file changes nothing and says
// what is wrong. True when new data were opened.
bool open_observed_data(HWND main_window);

// Takes data read elsewhere (a scenario's `observed =`) as if opened.
void use_observed_data(ObservedData data);

// The chart's points of the data opened; none before any are.
ObservedPoints window_observed_points();

// Greys the items that need data.
void enable_observed_items(HMENU menu);
