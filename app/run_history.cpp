#include "app/run_history.h"

#include <algorithm>
#include <cstring>

RunRecord current_run;
RunRecord previous_run;
ResultTable previous_table;

// Only the rows the run filled are copied: up to 1.6 MB for a longest run.
void keep_current_run_as_previous() {
    if (!current_run.made) return;
    const int rows = std::clamp(current_run.settings.step_count, 0, kMaxSteps) + 1;
    std::memcpy(previous_table.rows, result_table.rows, sizeof(result_table.rows[0]) * static_cast<size_t>(rows));
    previous_run = current_run;
}

void record_current_run() {
    current_run.made = true;
    current_run.settings = model_parameters;
}

void forget_runs() {
    current_run = {};
    previous_run = {};
}
