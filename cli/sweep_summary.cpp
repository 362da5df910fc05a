/*
 * Folds the rows of one run into a RunSummary and writes it as the kSummaryColumns fields of a CSV
 * line. summarize_row must see row 0 first, because that row resets the whole summary.
 */
#include "cli/sweep_summary.h"

#include <charconv>

void summarize_row(void* context, const RunRow& row) {
    RunSummary& summary = *static_cast<RunSummary*>(context);
    const double* c = row.compartments;
    if (row.number == 0) {
        // Row 0 starts over: compartment 2 is the first peak I, 0 and 3 give S and R, and the peak
        // days are that row's time.
        summary = {c[2], row.time, row.daily, row.time, c[0], c[3], 0};
        return;
    }
    // A strict comparison keeps the earliest row among equal peaks.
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
    if (row.on_flag != 0) ++summary.reduced_steps;
}

void append_number(std::string* line, double value) {
    char text[32];
    auto result = std::to_chars(text, text + sizeof text, value);
    line->append(text, result.ptr);
}

void append_summary(std::string* line, const RunSummary& summary, double dt) {
    const double values[] = {summary.peak_I, summary.day_of_peak_I, summary.peak_B, summary.day_of_peak_B,
                             summary.final_S, summary.final_R,
                             static_cast<double>(static_cast<long double>(summary.reduced_steps) * dt)};
    for (double value : values) {
        append_number(line, value);
        line->push_back(',');
    }
    // Turns the trailing comma after the last value into the line's end.
    line->back() = '\n';
}
