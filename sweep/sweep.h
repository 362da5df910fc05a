// A sweep: every scenario of the grid run on worker threads, each worker with
// its own settings, rates and result table, the rows written in grid order.
// The scenarios start from the job's start settings.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "model/run_summary.h"
#include "sweep/sweep_job.h"

// Checks before anything runs that the dialogs take the fixed values and
// both ends of every range over the job's start; false with the message.
bool check_sweep(const SweepJob& job, std::string* error);

// Told on the thread that called run_sweep each time rows were written:
// scenarios done of the shard's total, and seconds since the workers began.
struct SweepProgress {
    void (*show)(void* context, long long done, long long total, double seconds) = nullptr;
    void* context = nullptr;
};

struct SweepReport {
    SweepProgress progress;
    bool write_failed = false;  // the error is the system's reason
    bool stopped = false;       // the stop test asked the sweep to end
    long long non_finite = 0;   // scenarios whose run left the numbers
};

// The outcome columns of the rows, kSummaryColumns in order: one value per
// scenario in grid order, the very doubles the CSV writes in shortest
// round-trip form.
constexpr int kSweepOutcomes = kSummaryOutcomes;
struct SweepRows {
    std::vector<double> outcomes[kSweepOutcomes];
};

// Where the rows go, in grid order, header first: false when they could not
// be taken (errno holds the reason). The rows' numbers go to *rows as well
// when it is given.
struct SweepSink {
    bool (*write)(void* context, const std::string& text);
    void* context;
    SweepRows* rows = nullptr;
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

// The whole CSV of the sweep in one text, as run_sweep writes it to a stream,
// and the rows' numbers in *rows.
bool sweep_csv(const SweepJob& job, const SweepStop& stop, std::string* csv, SweepRows* rows, SweepReport* report,
               std::string* error);
