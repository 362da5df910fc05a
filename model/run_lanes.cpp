#include "model/run_lanes.h"

#include <algorithm>

#include "model/intervention.h"
#include "model/rk4.h"
#include "model/seir.h"

namespace {

// One lane's run: what step_run keeps in locals, here side by side.
struct Lane {
    const LaneRun* run;
    RateSet rates;
    int count, steps;
    int on_flag;
    double time;
    double state[kMaxEquations];
    double start[kMaxEquations];
    double argument[kMaxEquations];
    double derivative[kMaxEquations];
    double previous_S;  // the stored S before the step, as B reads it
    // The products of dt with the stages' time fractions, weights and
    // offsets, when every one is a double (as for the quarter day): the
    // stages then need no extended-precision value from one statement to the
    // next, which spares the core the slow spills of such values.
    bool products_exact;
    double increment[rk4::kStages], weight[rk4::kStages], offset[rk4::kStages];
};

void show_row(const Lane& lane, int number, double daily) {
    if (lane.run->observer != nullptr)
        lane.run->observer(lane.run->context, RunRow{number, lane.time, lane.on_flag, daily, lane.state});
}

// Stores the product in *stored and says whether the double holds it exactly.
bool exact_product(double factor, long double step, double* stored) {
    const long double product = factor * step;
    *stored = static_cast<double>(product);
    return static_cast<long double>(*stored) == product;
}

void find_products(Lane* lane) {
    const long double step = lane->run->parameters->dt;
    lane->products_exact = true;
    for (int s = 0; s < rk4::kStages; ++s) {
        lane->products_exact &= exact_product(rk4::kTimeIncrement[s], step, &lane->increment[s]);
        lane->products_exact &= exact_product(rk4::kWeight[s], step, &lane->weight[s]);
        lane->products_exact &= exact_product(rk4::kOffset[s], step, &lane->offset[s]);
    }
}

void start_lane(const LaneRun* run, Lane* lane) {
    const ModelParameters& parameters = *run->parameters;
    lane->run = run;
    derive_rates(parameters, &lane->rates);
    lane->count = run_equation_count(parameters);
    lane->steps = run_step_count(parameters);
    lane->on_flag = 0;
    lane->time = 0;
    const StateVector& initial = parameters.initial_state;
    const double values[kMaxEquations] = {initial.S, initial.E, initial.I, initial.R, 0};
    std::copy_n(values, kMaxEquations, lane->state);
    std::fill_n(lane->derivative, kMaxEquations, 0.0);
    find_products(lane);
    // Row 0 holds the first `count` compartments and B = 0 after them.
    show_row(*lane, 0, 0);
}

// What rk4_advance does before its stages, and the step's beta.
void begin_step(Lane& lane, InterventionMode mode) {
    lane.rates.beta = step_beta(*lane.run->parameters, lane.rates, mode, lane.time, lane.state[2], lane.on_flag);
    lane.previous_S = lane.state[0];
    for (int j = 0; j < lane.count; ++j) {
        lane.start[j] = lane.state[j];
        lane.argument[j] = lane.state[j];
    }
}

// One stage of rk4_advance, with its running time kept in lane.time (stored
// back as the step's end there too).
void stage(Lane& lane, int stage, long double step) {
    lane.time = static_cast<double>(rk4::kTimeIncrement[stage] * step + lane.time);
    seir_derivatives(lane.rates, lane.argument, lane.derivative);
    const long double weight = rk4::kWeight[stage] * step;
    const long double offset = rk4::kOffset[stage] * step;
    for (int j = 0; j < lane.count; ++j) {
        lane.state[j] = static_cast<double>(weight * lane.derivative[j] + lane.state[j]);
        lane.argument[j] = static_cast<double>(offset * lane.derivative[j] + lane.start[j]);
    }
}

// stage() when the products are exact doubles: the same operations on the
// same values, each statement starting from doubles.
inline void exact_stage(Lane& lane, int stage) {
    using Wide = long double;
    lane.time = static_cast<double>(Wide{lane.increment[stage]} + lane.time);
    seir_derivatives(lane.rates, lane.argument, lane.derivative);
    const double weight = lane.weight[stage], offset = lane.offset[stage];
    for (int j = 0; j < lane.count; ++j) {
        lane.state[j] = static_cast<double>(Wide{weight} * lane.derivative[j] + lane.state[j]);
        lane.argument[j] = static_cast<double>(Wide{offset} * lane.derivative[j] + lane.start[j]);
    }
}

void end_step(Lane& lane, int number) {
    const double dt = lane.run->parameters->dt;
    const double daily = static_cast<double>((static_cast<long double>(lane.previous_S) - lane.state[0]) / dt);
    show_row(lane, number, daily);
}

// One stage of every lane, lane after lane, so that the core overlaps the
// lanes' independent chains.
template <int Count>
void step_lanes(Lane* lanes, InterventionMode mode, int common_steps) {
    for (int i = 0; i < common_steps; ++i) {
        for (int l = 0; l < Count; ++l) begin_step(lanes[l], mode);
        for (int s = 0; s < rk4::kStages; ++s)
            for (int l = 0; l < Count; ++l) exact_stage(lanes[l], s);
        for (int l = 0; l < Count; ++l) end_step(lanes[l], i + 1);
    }
}

// The steps a lane makes beyond the others', or all of a lane's that cannot
// go side by side, one lane at a time.
void finish_lane(Lane& lane, InterventionMode mode, int from) {
    const long double step = lane.run->parameters->dt;
    for (int i = from; i < lane.steps; ++i) {
        begin_step(lane, mode);
        for (int s = 0; s < rk4::kStages; ++s) stage(lane, s, step);
        end_step(lane, i + 1);
    }
}

}  // namespace

void run_lanes(const LaneRun* runs, int count, InterventionMode mode) {
    count = std::clamp(count, 0, kRunLanes);
    Lane lanes[kRunLanes];
    int common = kMaxSteps;
    for (int l = 0; l < count; ++l) {
        start_lane(&runs[l], &lanes[l]);
        common = std::min(common, lanes[l].steps);
        if (lanes[l].count != kCompartments || !lanes[l].products_exact) common = 0;
    }
    switch (count) {
        case 4: step_lanes<4>(lanes, mode, common); break;
        case 3: step_lanes<3>(lanes, mode, common); break;
        case 2: step_lanes<2>(lanes, mode, common); break;
        case 1: step_lanes<1>(lanes, mode, common); break;
        default: return;
    }
    for (int l = 0; l < count; ++l) finish_lane(lanes[l], mode, common);
}
