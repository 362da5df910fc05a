/*
 * Makes a run step by step. start_run derives the rates and fills row 0 of a table, then step_run
 * integrates with rk4_stages. It stores each new state and B, the daily new infections, in the
 * next row and shows every row to an optional observer. A RunInstance bundles settings, rates and
 * table, so the same code serves the process-wide records or a worker's own. step_run reads row
 * 0's B and each earlier row's S back from the table and uses the rates as derived, so start_run
 * must come first on the same instance.
 */
#include "model/run_steps.h"

#include <algorithm>

#include "model/intervention.h"
#include "model/rk4.h"
#include "model/run.h"
#include "model/seir.h"

namespace {

void show_row(RowObserver observer, void* context, const RunRow& row) {
    if (observer != nullptr) observer(context, row);
}

}  // namespace

RunInstance process_run() { return {&model_parameters, &rate_set, &result_table}; }

// A negative step count makes no steps; anything above kMaxSteps is cut so row i + 1 stays inside
// kResultRows.
int run_step_count(const ModelParameters& parameters) { return std::clamp(parameters.step_count, 0, kMaxSteps); }

// The columns of B and of the compartments must stay inside a row.
int run_equation_count(const ModelParameters& parameters) {
    // For example 5 becomes 4, so B lands in column 4, and 0 becomes 1.
    return std::clamp(parameters.equation_count, 1, kResultColumns - 1);
}

int run_step_count() { return run_step_count(model_parameters); }

int run_equation_count() { return run_equation_count(model_parameters); }

void start_run(const RunInstance& run) {
    derive_rates(*run.parameters, run.rates);
    const StateVector& initial = run.parameters->initial_state;
    double* row = run.table->rows[0];
    const double values[kCompartments] = {initial.S, initial.E, initial.I, initial.R};
    const int count = run_equation_count(*run.parameters);
    // With count 4 row 0 becomes {S, E, I, R, 0}; with count 2 it becomes {S, E, 0}.
    std::copy_n(values, count, row);
    row[count] = 0;
}

void start_run() { start_run(process_run()); }

void step_run(const RunInstance& run, InterventionMode mode, RowObserver observer, void* context) {
    const ModelParameters& parameters = *run.parameters;
    RateSet& rates = *run.rates;
    ResultTable& table = *run.table;
    const StateVector& initial = parameters.initial_state;
    const int count = run_equation_count(parameters);
    const int steps = run_step_count(parameters);
    const double dt = parameters.dt;
    // Time starts at 0 and all four compartments are loaded whatever count is, since the stage
    // loop copies the full fixed-length state.
    Rk4Run values = {0, count, {initial.S, initial.E, initial.I, initial.R}, {}, {}, {}};
    int on_flag = 0;
    show_row(observer, context, RunRow{0, values.time, on_flag, table.rows[0][count], values.state});

    const FormedFactors factors = {dt};
    const auto derive = [&rates](int, Rk4Run& r) { seir_derivatives(rates, r.argument, r.derivative); };
    for (int i = 0; i < steps; ++i) {
        rates.beta = step_beta(parameters, rates, mode, values.time, values.state[2], on_flag);
        rk4_stages<1>(&values, &factors, derive);
        const double* before = table.rows[i];
        double* after = table.rows[i + 1];
        std::copy_n(values.state, count, after);
        // B is the drop in S per day, formed in long double and rounded once; S 99999 to 99998.5
        // with dt 0.25 gives 2.
        after[count] = static_cast<double>((static_cast<long double>(before[0]) - after[0]) / dt);
        show_row(observer, context, RunRow{i + 1, values.time, on_flag, after[count], values.state});
    }
}

void step_run(InterventionMode mode, RowObserver observer, void* context) {
    step_run(process_run(), mode, observer, context);
}
