#include "model/run_steps.h"

#include <algorithm>

#include "model/intervention.h"
#include "model/run.h"
#include "model/seir.h"

namespace {

void show_row(RowObserver observer, void* context, const RunRow& row)
{
    if (observer != nullptr) observer(context, row);
}

}  // namespace

int run_step_count()
{
    return std::clamp(model_parameters.step_count, 0, kMaxSteps);
}

// The columns of B and of the compartments must stay inside a row.
int run_equation_count()
{
    return std::clamp(model_parameters.equation_count, 1, kResultColumns - 1);
}

void start_run()
{
    derive_rates();
    const StateVector& initial = model_parameters.initial_state;
    double* row = result_table.rows[0];
    const double values[kCompartments] = {initial.S, initial.E, initial.I, initial.R};
    const int count = run_equation_count();
    std::copy_n(values, count, row);
    row[count] = 0;
}

void step_run(InterventionMode mode, RowObserver observer, void* context)
{
    const StateVector& initial = model_parameters.initial_state;
    const int count = run_equation_count();
    const int steps = run_step_count();
    const double dt = model_parameters.dt;
    double state[kMaxEquations] = {initial.S, initial.E, initial.I, initial.R};
    double time = 0;
    int on_flag = 0;
    show_row(observer, context, RunRow{0, time, on_flag, result_table.rows[0][count], state});

    for (int i = 0; i < steps; ++i) {
        rate_set.beta = step_beta(mode, time, state[2], on_flag);
        rk4_step(time, state, dt, count, seir_rhs);
        const double* before = result_table.rows[i];
        double* after = result_table.rows[i + 1];
        std::copy_n(state, count, after);
        after[count] = static_cast<double>((static_cast<long double>(before[0]) - after[0]) / dt);
        show_row(observer, context, RunRow{i + 1, time, on_flag, after[count], state});
    }
}
