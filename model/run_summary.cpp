/*
 * Reduces a run's rows to a RunSummary of peaks, final compartments and the number of reduced
 * steps, and turns it into outcome values and a comma-separated line. summarize_row is a
 * RowObserver: row 0 resets the summary and each later row updates the maxima and the finals.
 * gather_summary_row wraps it and also merges consecutive reduced steps into OnPeriod ranges.
 * summarize_run makes one lane through run_lanes with that observer, so no result table is filled.
 */
#include "model/run_summary.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "model/run.h"
#include "model/run_lanes.h"

void summarize_row(void* context, const RunRow& row) {
    RunSummary& summary = *static_cast<RunSummary*>(context);
    const double* c = row.compartments;
    if (row.number == 0) {
        summary = {c[2], row.time, row.daily, row.time, c[0], c[3], 0};
        return;
    }
    // A strict comparison keeps the earliest time among equal peaks.
    if (c[2] > summary.peak_I) {
        summary.peak_I = c[2];
        summary.day_of_peak_I = row.time;
    }
    if (row.daily > summary.peak_B) {
        summary.peak_B = row.daily;
        summary.day_of_peak_B = row.time;
    }
    summary.final_S = c[0];
    summary.final_R = c[3];
    // Since row k carries the flag of step k - 1, this counts the steps taken with reduction.
    if (row.on_flag != 0) ++summary.reduced_steps;
}

void append_number(std::string* line, double value) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same double, which fits in 32
    // characters.
    auto result = std::to_chars(text, text + sizeof text, value);
    line->append(text, result.ptr);
}

// For example 40 reduced steps with dt 0.25 give 10 days.
double days_reduced(const RunSummary& summary, double dt) {
    return static_cast<double>(static_cast<long double>(summary.reduced_steps) * dt);
}

double attack_rate_percent(const RunSummary& summary) {
    // final_R is per 100,000, so 60000 gives 60 percent.
    return static_cast<double>(static_cast<long double>(summary.final_R) * 100 / kPopulationScale);
}

namespace {

constexpr int column_count(const char* names) {
    int count = 1;
    // One more than the commas: "a,b,c" gives 3, and the static_assert ties the header's names to
    // kSummaryOutcomes.
    for (; *names != '\0'; ++names) count += *names == ',';
    return count;
}
static_assert(column_count(kSummaryColumns) == kSummaryOutcomes);

}  // namespace

void summary_outcomes(const RunSummary& summary, double dt, double (&values)[kSummaryOutcomes]) {
    // The order here has to match the names in kSummaryColumns.
    const double outcomes[kSummaryOutcomes] = {summary.peak_I,           summary.day_of_peak_I, summary.peak_B,
                                               summary.day_of_peak_B,    summary.final_S,       summary.final_R,
                                               days_reduced(summary, dt)};
    std::copy(std::begin(outcomes), std::end(outcomes), values);
}

void append_summary(std::string* line, const RunSummary& summary, double dt) {
    double values[kSummaryOutcomes];
    summary_outcomes(summary, dt, values);
    for (double value : values) {
        append_number(line, value);
        line->push_back(',');
    }
    // The last comma becomes the newline; there is always at least one, since kSummaryOutcomes is
    // at least 1.
    line->back() = '\n';
}

// Row k carries the flag of step k - 1, the step that led to it.
void gather_summary_row(void* context, const RunRow& row) {
    SummaryGathering& gathering = *static_cast<SummaryGathering*>(context);
    summarize_row(&gathering.summary, row);
    // Row 0 follows no step, so it never opens a period.
    if (!gathering.periods || row.number == 0 || row.on_flag == 0) return;
    const int step = row.number - 1;
    std::vector<OnPeriod>& periods = *gathering.periods;
    // Steps 3, 4, 5 and then 9 give the periods {3, 5} and {9, 9}.
    if (!periods.empty() && periods.back().last_step == step - 1) {
        periods.back().last_step = step;
    } else {
        periods.push_back({step, step});
    }
}

RunSummary summarize_run(const ModelParameters& parameters, InterventionMode mode, std::vector<OnPeriod>* periods) {
    // Cleared first, so the periods describe this run alone.
    if (periods) periods->clear();
    SummaryGathering gathering{{}, periods};
    const LaneRun run = {&parameters, gather_summary_row, &gathering};
    run_lanes(&run, 1, mode);
    return gathering.summary;
}
