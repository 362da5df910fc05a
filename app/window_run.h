// A run of the model for the main window.
#pragma once

#include "model/parameters.h"
#include "platform/win32.h"

// Runs the model. When temp.dat cannot be written the table still gets the
// whole run, so the chart shows it, and the user is told once, in a message
// box naming the file and the system's reason.
void run_for_window(HWND window, InterventionMode mode);
