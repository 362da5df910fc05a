// Several independent runs stepped side by side on one thread.
//
// A run is a chain of dependent extended-precision operations, so a core
// spends most of a step waiting for the previous result. Runs stepped in
// lanes give it independent work to overlap: each lane goes through the stage
// loop of step_run (model/rk4.h) and makes its operations in the same order,
// so every row is bit for bit the row of a single run; only the order in
// which lanes' rows are shown differs.
// No result table is filled: the observer sees each row as it is made.
#pragma once

#include "model/run_steps.h"

constexpr int kRunLanes = 4;

struct LaneRun {
    const ModelParameters* parameters;
    RowObserver observer;  // may be null
    void* context;
};

// Runs `count` (1 .. kRunLanes) runs from their initial states under `mode`,
// showing rows 0 .. each run's step count to its observer, rows of one run in
// order.
void run_lanes(const LaneRun* runs, int count, InterventionMode mode);
