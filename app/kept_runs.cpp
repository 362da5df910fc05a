/*
 * Holds up to kMostKeptRuns copies of past results in a fixed array, oldest first.
 * Keep_current_run fills the next slot, label_kept_runs names each slot against the current run,
 * and kept_runs_for_chart hands the slots to the chart.
 */
#include "app/kept_runs.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "app/compare_label.h"
#include "app/run_history.h"

namespace {

struct KeptRun {
    std::unique_ptr<ResultTable> table;
    ModelParameters settings;
    std::string label;
};

KeptRun kept[kMostKeptRuns];
int count = 0;

}  // namespace

void keep_current_run() {
    if (!current_run.made) return;
    for (int i = 0; i < count; ++i)
        if (same_run_settings(kept[i].settings, current_run.settings)) return;
    if (count == kMostKeptRuns) {
        // When the array is full, the oldest slot is rotated to the end together with its table.
        // That table is then overwritten and reused.
        std::rotate(kept, kept + 1, kept + kMostKeptRuns);
        --count;
    }
    KeptRun& run = kept[count];
    // A slot's table is allocated only once, or again after clear_kept_runs has freed it.
    if (!run.table) run.table = std::make_unique<ResultTable>();
    // The number of rows is the step count clamped to 0..kMaxSteps, plus one; for example, 100
    // steps gives 101 rows.
    const int rows = std::clamp(current_run.settings.step_count, 0, kMaxSteps) + 1;
    std::memcpy(run.table->rows, result_table.rows, sizeof(result_table.rows[0]) * static_cast<size_t>(rows));
    run.settings = current_run.settings;
    ++count;
}

void clear_kept_runs() {
    for (KeptRun& run : kept) run.table.reset();
    count = 0;
}

void label_kept_runs() {
    for (int i = 0; i < count; ++i)
        kept[i].label = comparison_label("Kept: ", kept[i].settings, current_run.settings, "Kept run");
}

int kept_runs_for_chart(ChartRun runs[kMostKeptRuns]) {
    for (int i = 0; i < count; ++i)
        runs[i] = {kept[i].table.get(), kept[i].settings.step_count, kept[i].settings.dt, {}, kept[i].label.c_str()};
    return count;
}
