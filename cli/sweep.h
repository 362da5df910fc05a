// A sweep: every scenario of the grid run on worker threads, each worker with
// its own settings, rates and result table, the rows written in grid order.
#pragma once

#include <cstdio>
#include <string>

#include "cli/cli_options.h"

// Checks before anything runs that the dialogs take the fixed values and
// both ends of every range; false with the message.
bool check_sweep(const SweepOptions& options, std::string* error);

// Runs the sweep (or its shard) and writes the CSV to the stream. False with
// the message when a scenario is refused or a write failed.
bool run_sweep(const SweepOptions& options, std::FILE* out, std::string* error);
