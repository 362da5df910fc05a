// The stepping part of a run, apart from where its rows are written, so that
// the run can be measured and checked with or without temp.dat.
#pragma once

#include "model/parameters.h"

struct ResultTable;

// One stored row of a run as temp.dat shows it.
struct RunRow {
    int number;
    double time;
    int on_flag;
    double daily;                // B
    const double* compartments;  // S, E, I, R
};

// Sees each row of a run right after it is stored, row 0 first.
using RowObserver = void (*)(void* context, const RunRow& row);

// The records one run reads and fills: its settings, its rates and its
// table. The window program's run is the process-wide records'; a sweep's
// workers each have their own.
struct RunInstance {
    const ModelParameters* parameters;
    RateSet* rates;
    ResultTable* table;
};

// The process-wide records: model_parameters, rate_set and result_table.
RunInstance process_run();

// Derives the rates and fills row 0 of result_table from initial_state.
void start_run();
void start_run(const RunInstance& run);

// Makes the steps of a run started by start_run, storing rows 1 .. the step
// count (clamped to 0 .. kMaxSteps) and showing rows 0 .. to the observer,
// which may be null.
void step_run(InterventionMode mode, RowObserver observer, void* context);
void step_run(const RunInstance& run, InterventionMode mode, RowObserver observer, void* context);

// The number of steps a run makes and the number of equations it integrates:
// the settings, held to what the result table has room for.
int run_step_count();
int run_equation_count();
int run_step_count(const ModelParameters& parameters);
int run_equation_count(const ModelParameters& parameters);
