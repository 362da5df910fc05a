// A sweep: every scenario of the grid run on worker threads, each worker with
// its own settings, rates and result table, the rows written in grid order.
// The scenarios start from the program's current settings.
#pragma once

#include <cstdio>
#include <string>

#include "sweep/sweep_job.h"

// Checks before anything runs that the dialogs take the fixed values and
// both ends of every range; false with the message.
bool check_sweep(const SweepJob& job, std::string* error);

struct SweepReport {
    bool show_progress = false;  // a progress line on standard error
    bool write_failed = false;   // the error is the system's reason
    bool stopped = false;        // the stop test asked the sweep to end
    long long non_finite = 0;    // scenarios whose run left the numbers
};

// Where the rows go, in grid order, header first: false when they could not
// be taken (errno holds the reason).
struct SweepSink {
    bool (*write)(void* context, const std::string& text);
    void* context;
};

// Asked now and then by the thread that called run_sweep while the workers
// run (it may look at the user's keys); true ends the sweep early.
struct SweepStop {
    bool (*stop)(void* context) = nullptr;
    void* context = nullptr;
};

// Runs the sweep (or its shard) and writes the CSV to the stream. False with
// the message when a scenario is refused, or with the system's reason when a
// write failed.
bool run_sweep(const SweepJob& job, std::FILE* out, SweepReport* report, std::string* error);

// The same rows to a sink; false as above, or with report->stopped when the
// stop test ended it.
bool run_sweep(const SweepJob& job, const SweepSink& sink, const SweepStop& stop, SweepReport* report,
               std::string* error);

// The whole CSV of the sweep in one text, as run_sweep writes it to a stream.
bool sweep_csv(const SweepJob& job, const SweepStop& stop, std::string* csv, SweepReport* report,
               std::string* error);
