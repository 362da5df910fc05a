// A run of the model for the main window.
#pragma once

#include "model/parameters.h"
#include "model/run_steps.h"
#include "platform/win32.h"

// Runs the model, showing each row also to `observer` (which may be null).
// When temp.dat cannot be written the table and the observer still get the
// whole run, so the chart shows it; the result is false.
bool run_for_window(InterventionMode mode, RowObserver observer, void* context);

// Deletes temp.dat at the end, but only the very file this process's last
// run wrote: a temp.dat of the user's, or of another instance in the same
// folder, or one written over since, is not ours to delete.
void remove_run_file();

// Tells the user, once, in a message box naming the file and the system's
// reason, that the last run could not write temp.dat.
void report_run_failure(HWND window);

// Tells the user, once for the run, when the last run left the numbers (the
// chart then shows only its finite part): from which day, and the likely
// cause among the settings. True when it told.
bool report_non_finite_run(HWND window);
