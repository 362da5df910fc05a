// One complete run of the model and the table it fills.
#pragma once

#include <cstdio>

#include "model/parameters.h"
#include "model/run_steps.h"

constexpr int kResultColumns = 5;           // S, E, I, R, B
constexpr int kResultRows = kMaxSteps + 1;  // rows 0 .. kMaxSteps: a longest run keeps every step

// Row r holds the state at time r * dt and, in column equation_count, B: the
// daily new infections over the step that ended there (0 in row 0).
struct ResultTable {
    double rows[kResultRows][kResultColumns];
};

extern ResultTable result_table;

// Runs the model with the given scheme from initial_state, fills rows
// 0 .. step_count of result_table and rewrites temp.dat in the working
// directory. Returns 0 on success, 1 when temp.dat could not be opened or
// written completely.
int run_simulation(InterventionMode mode);
// The same, showing every row also to `observer` (which may be null), after
// temp.dat's writer: what a caller gathers from the rows, without a second run.
int run_simulation(InterventionMode mode, RowObserver observer, void* context);

// The text a run can be written as: temp.dat's lines, or CSV.
enum class RunText { TempDat, Csv };

// Makes the steps of a run begun by start_run (model/run_steps.h) and writes
// the run's text to an open stream as it goes. The stream then holds, for
// RunText::TempDat, exactly what run_simulation writes to temp.dat. Returns
// false when any write failed; the table is complete either way.
bool write_run(InterventionMode mode, std::FILE* file, RunText text);

// How the last run_simulation fared with temp.dat, for a caller that tells
// the user: whether the file could be opened (if not, the run stopped before
// its first step) and the system's words for the failure, empty when
// temp.dat was written.
struct RunFileStatus {
    bool opened;
    char reason[160];
};

extern RunFileStatus run_file_status;
