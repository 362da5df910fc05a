/*
 * Keeps the window's current run and the one before it. keep_current_run_as_previous copies rows
 * from result_table, so it must come before a new run overwrites that table. start_current_run
 * clears the periods and points the gathering into current_run, and record_current_run then fixes
 * the settings and the summary.
 */
#include "app/run_history.h"

#include <algorithm>
#include <cstring>

#include "app/kept_runs.h"

RunRecord current_run;
RunRecord previous_run;
ResultTable previous_table;

namespace {

bool same_state(const StateVector& a, const StateVector& b) {
    return a.S == b.S && a.E == b.E && a.I == b.I && a.R == b.R;
}

bool same_one_time(const OneTimeIntervention& a, const OneTimeIntervention& b) {
    return a.redct == b.redct && a.t_srt == b.t_srt && a.t_stp == b.t_stp;
}

}  // namespace

bool same_run_settings(const ModelParameters& a, const ModelParameters& b) {
    if (a.equation_count != b.equation_count || a.step_count != b.step_count || a.mode != b.mode || a.r0 != b.r0 ||
        a.latent_period != b.latent_period || a.infectious_period != b.infectious_period || a.dt != b.dt ||
        !same_state(a.initial_state, b.initial_state))
        return false;
    for (int i = 0; i < kOneTimeSlots; ++i)
        if (!same_one_time(a.one_time[i], b.one_time[i])) return false;
    return a.intermittent.reduction == b.intermittent.reduction &&
           a.intermittent.on_threshold == b.intermittent.on_threshold &&
           a.intermittent.off_threshold == b.intermittent.off_threshold;
}

// Only the rows the run filled are copied: up to 1.6 MB for a longest run.
void keep_current_run_as_previous(const ModelParameters& next) {
    // With no run yet, or a repeat of this run, the previous run stays as it was.
    if (!current_run.made || same_run_settings(current_run.settings, next)) return;
    // Rows 0 to step_count inclusive, hence the +1; the clamp keeps the copy within the table.
    const int rows = std::clamp(current_run.settings.step_count, 0, kMaxSteps) + 1;
    std::memcpy(previous_table.rows, result_table.rows, sizeof(result_table.rows[0]) * static_cast<size_t>(rows));
    previous_run = current_run;
}

SummaryGathering start_current_run() {
    current_run.periods.clear();
    return {{}, &current_run.periods};
}

void record_current_run(const RunSummary& summary) {
    current_run.made = true;
    // Read from model_parameters at this call, so it must follow the run before any dialog changes
    // them.
    current_run.settings = model_parameters;
    current_run.summary = summary;
}

void forget_runs() {
    current_run = {};
    previous_run = {};
    clear_kept_runs();
}
