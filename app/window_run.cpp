/*
 * Runs the model for the window and records the identity of temp.dat whenever a run opened it, so
 * that remove_run_file deletes only that very file and then forgets it. The two report functions
 * read what the last run left behind.
 */
#include "app/window_run.h"

#include <cstdio>
#include <string>

#include "model/finite_run.h"
#include "model/replace_file.h"
#include "model/run.h"
#include "model/run_steps.h"

namespace {

constexpr char kRunFile[] = "temp.dat";

// The temp.dat as this process last left it.
FileIdentity written_run_file = {};

}  // namespace

bool run_for_window(InterventionMode mode, RowObserver observer, void* context) {
    const int failed = run_simulation(mode, observer, context);
    if (run_file_status.opened) written_run_file = file_identity(kRunFile);
    if (failed == 0) return true;
    // A run that could not open its file stopped before its first step.
    if (!run_file_status.opened) step_run(mode, observer, context);
    return false;
}

void report_run_failure(HWND window) {
    char text[256];
    std::snprintf(text, sizeof text, "Cannot write temp.dat: %s", run_file_status.reason);
    MessageBoxA(window, text, "Error", MB_ICONERROR);
}

void remove_run_file() {
    if (same_file(file_identity(kRunFile), written_run_file)) std::remove(kRunFile);
    written_run_file = {};
}

bool report_non_finite_run(HWND window) {
    const int row = first_non_finite_row(model_parameters, result_table);
    // A negative row means every row is finite, so no message is shown.
    if (row < 0) return false;
    const std::string text = non_finite_message(model_parameters, row) + ".";
    MessageBoxA(window, text.c_str(), "Warning", MB_ICONWARNING);
    return true;
}
