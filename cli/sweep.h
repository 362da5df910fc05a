// A sweep: every scenario of the grid run on worker threads, each worker with
// its own settings, rates and result table, the rows written in grid order.
#pragma once

#include <cstdio>
#include <string>

#include "cli/cli_options.h"

// Checks before anything runs that the dialogs take the fixed values and
// both ends of every range; false with the message.
bool check_sweep(const SweepOptions& options, std::string* error);

struct SweepReport {
    bool show_progress = false;  // a progress line on standard error
    bool write_failed = false;   // the error is the system's reason
    long long non_finite = 0;    // scenarios whose run left the numbers
};

// Runs the sweep (or its shard) and writes the CSV to the stream. False with
// the message when a scenario is refused, or with the system's reason when a
// write failed.
bool run_sweep(const SweepOptions& options, std::FILE* out, SweepReport* report, std::string* error);
