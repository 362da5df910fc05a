// What is asked of a run first: its peaks, its end and how long the
// intervention was on, gathered row by row as the run makes them. Sweeps
// write these columns; the window's summary box and quorvane-run --summary
// show the same figures.
#pragma once

#include <string>
#include <vector>

#include "model/run_steps.h"

struct RunSummary {
    double peak_I, day_of_peak_I;  // the first row with the largest I
    double peak_B, day_of_peak_B;
    double final_S, final_R;
    long long reduced_steps;  // steps with on_flag not 0
};

// A RowObserver filling the RunSummary given as context.
void summarize_row(void* summary, const RunRow& row);

constexpr const char kSummaryColumns[] = "peak_I,day_of_peak_I,peak_B,day_of_peak_B,final_S,final_R,days_reduced";

constexpr int kSummaryOutcomes = 7;  // the columns above

// The summary's values in the order of its columns (days_reduced: reduced
// steps times dt).
void summary_outcomes(const RunSummary& summary, double dt, double (&values)[kSummaryOutcomes]);

// Appends the summary's columns, in shortest round-trip form, to a CSV line.
void append_summary(std::string* line, const RunSummary& summary, double dt);

// Appends a number in the shortest text that reads back to the same double.
void append_number(std::string* line, double value);

// Reduced steps times dt, as the column days_reduced shows it.
double days_reduced(const RunSummary& summary, double dt);
// Final R as a percentage of the population.
double attack_rate_percent(const RunSummary& summary);

// Steps first_step .. last_step of a run, in a row, with the reduction on;
// step i leads from row i to row i + 1, from day i * dt to (i + 1) * dt.
struct OnPeriod {
    int first_step;
    int last_step;
};

// What a run's rows give: its summary and, when `periods` is given, its
// on-periods in order. gather_summary_row, a RowObserver, fills it from the
// run being made, so a run made anyway need not be made again for these.
struct SummaryGathering {
    RunSummary summary{};
    std::vector<OnPeriod>* periods = nullptr;  // cleared by the caller first
};
void gather_summary_row(void* gathering, const RunRow& row);

// Makes the run of the settings under the scheme again, row by row without a
// table (the process-wide table and temp.dat are left alone), and returns its
// summary; `periods`, when given, receives its on-periods in order.
RunSummary summarize_run(const ModelParameters& parameters, InterventionMode mode, std::vector<OnPeriod>* periods);
