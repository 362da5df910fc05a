// The Parameter plot's dialog: the setting to sweep and its range, an
// optional second one for a heat map, and the outcomes to draw. What was
// chosen last is offered again while the program runs.
#pragma once

#include <vector>

#include "platform/win32.h"
#include "resources/resource.h"
#include "sweep/sweep_job.h"

// The control ids of its template.
enum ParameterPlotControl {
    kPlotSettingId = IDC_PLOT_SETTING,  // + kPlotSecondOffset for the second setting
    kPlotFromId = IDC_PLOT_FROM,
    kPlotToId = IDC_PLOT_TO,
    kPlotStepId = IDC_PLOT_STEP,
    kPlotSecondOffset = IDC_PLOT_SETTING2 - IDC_PLOT_SETTING,
    kPlotOutcomeId = IDC_PLOT_OUTCOME,  // + the outcome's column
    kPlotReasonId = IDC_PLOT_REASON,
};

// What OK takes: the sweep, started from the current settings, of the
// scheme, and the outcomes to draw in column order (a heat map shows the
// first).
struct ParameterPlotRequest {
    SweepJob job;
    std::vector<int> outcomes;
};

// Shows the dialog over the owner for the scheme. True after OK with every
// field taken; *request then holds the sweep.
bool ask_parameter_plot(HWND owner, InterventionMode scheme, ParameterPlotRequest* request);

// The dialog's procedure, for tests that drive it; the scheme and the record
// OK fills are set by ask_parameter_plot, or by prepare_parameter_plot_dialog.
INT_PTR CALLBACK parameter_plot_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
void prepare_parameter_plot_dialog(InterventionMode scheme, ParameterPlotRequest* request);

// Forgets the remembered choice (tests start from the defaults).
void reset_parameter_plot_choice();
