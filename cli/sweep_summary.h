// What a sweep keeps of each run: its peaks, its end and how long the
// intervention was on, gathered row by row as the run makes them.
#pragma once

#include <string>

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

// Appends the summary's columns, in shortest round-trip form, to a CSV line
// (days_reduced: reduced steps times dt).
void append_summary(std::string* line, const RunSummary& summary, double dt);

// Appends a number in the shortest text that reads back to the same double.
void append_number(std::string* line, double value);
