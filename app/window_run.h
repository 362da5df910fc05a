// A run of the model for the main window.
#pragma once

#include "model/parameters.h"
#include "platform/win32.h"

// Runs the model. When temp.dat cannot be written the table still gets the
// whole run, so the chart shows it; the result is false.
bool run_for_window(InterventionMode mode);

// Tells the user, once, in a message box naming the file and the system's
// reason, that the last run could not write temp.dat.
void report_run_failure(HWND window);
