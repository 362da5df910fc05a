// A sweep as quorvane-run asks for it: the sweep engine on the command
// line's options.
#pragma once

#include <cstdio>
#include <string>

#include "cli/cli_options.h"
#include "sweep/sweep.h"

// check_sweep and run_sweep of the options' sweep.
bool check_sweep(const SweepOptions& options, std::string* error);
bool run_sweep(const SweepOptions& options, std::FILE* out, SweepReport* report, std::string* error);
