#include "app/window_run.h"

#include <cstdio>

#include "model/run.h"
#include "model/run_steps.h"

bool run_for_window(InterventionMode mode) {
    if (run_simulation(mode) == 0) return true;
    // A run that could not open its file stopped before its first step.
    if (!run_file_status.opened) step_run(mode, nullptr, nullptr);
    return false;
}

void report_run_failure(HWND window) {
    char text[256];
    std::snprintf(text, sizeof text, "Cannot write temp.dat: %s", run_file_status.reason);
    MessageBoxA(window, text, "Error", MB_ICONERROR);
}
