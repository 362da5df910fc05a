#include "model/run_lanes.h"

#include <algorithm>

#include "model/intervention.h"
#include "model/rk4.h"
#include "model/seir.h"

namespace {

// One lane's run apart from its values through a step: what step_run keeps
// in locals besides those.
struct Lane {
    const LaneRun* run;
    RateSet rates;
    int steps;
    int on_flag;
    double previous_S;  // the stored S before the step, as B reads it
    // Whether dt's products with the stage fractions are exact doubles (as
    // for the quarter day), so the lane can take the stages on doubles.
    bool products_exact;
};

// The lanes of one call, side by side: the stage loop steps values[0 ..).
struct Lanes {
    Lane lane[kRunLanes];
    Rk4Run values[kRunLanes];
    ExactFactors exact[kRunLanes];
};

void show_row(const Lane& lane, const Rk4Run& values, int number, double daily) {
    if (lane.run->observer != nullptr)
        lane.run->observer(lane.run->context, RunRow{number, values.time, lane.on_flag, daily, values.state});
}

void start_lane(const LaneRun* run, Lanes& lanes, int l) {
    const ModelParameters& parameters = *run->parameters;
    Lane& lane = lanes.lane[l];
    lane.run = run;
    derive_rates(parameters, &lane.rates);
    lane.steps = run_step_count(parameters);
    lane.on_flag = 0;
    lane.products_exact = exact_factors(parameters.dt, &lanes.exact[l]);
    const StateVector& initial = parameters.initial_state;
    lanes.values[l] = {0, run_equation_count(parameters), {initial.S, initial.E, initial.I, initial.R}, {}, {}, {}};
    // Row 0 holds the first `count` compartments and B = 0 after them.
    show_row(lane, lanes.values[l], 0, 0);
}

// The step's beta, and S before the step for B.
void begin_step(Lane& lane, const Rk4Run& values, InterventionMode mode) {
    lane.rates.beta = step_beta(*lane.run->parameters, lane.rates, mode, values.time, values.state[2], lane.on_flag);
    lane.previous_S = values.state[0];
}

void end_step(const Lane& lane, const Rk4Run& values, int number) {
    const double dt = lane.run->parameters->dt;
    const double daily = static_cast<double>((static_cast<long double>(lane.previous_S) - values.state[0]) / dt);
    show_row(lane, values, number, daily);
}

// The steps all lanes make, on exact products, with the stage loop taking one
// stage of every lane, lane after lane.
template <int Count>
void step_lanes(Lanes& lanes, InterventionMode mode, int common_steps) {
    const auto derive = [&lanes](int l, Rk4Run& values) {
        seir_derivatives(lanes.lane[l].rates, values.argument, values.derivative);
    };
    for (int i = 0; i < common_steps; ++i) {
        for (int l = 0; l < Count; ++l) begin_step(lanes.lane[l], lanes.values[l], mode);
        rk4_stages<Count>(lanes.values, lanes.exact, derive);
        for (int l = 0; l < Count; ++l) end_step(lanes.lane[l], lanes.values[l], i + 1);
    }
}

// The steps a lane makes beyond the others', or all of a lane's that cannot
// go side by side, one lane at a time.
void finish_lane(Lanes& lanes, int l, InterventionMode mode, int from) {
    Lane& lane = lanes.lane[l];
    Rk4Run& values = lanes.values[l];
    const FormedFactors factors = {lane.run->parameters->dt};
    for (int i = from; i < lane.steps; ++i) {
        begin_step(lane, values, mode);
        // A local copy, which no store of the stages can reach: the compiler
        // keeps it at hand where it would reload lane.rates after each store.
        const RateSet rates = lane.rates;
        const auto derive = [&rates](int, Rk4Run& v) { seir_derivatives(rates, v.argument, v.derivative); };
        rk4_stages<1>(&values, &factors, derive);
        end_step(lane, values, i + 1);
    }
}

}  // namespace

void run_lanes(const LaneRun* runs, int count, InterventionMode mode) {
    count = std::clamp(count, 0, kRunLanes);
    Lanes lanes;
    int common = kMaxSteps;
    for (int l = 0; l < count; ++l) {
        start_lane(&runs[l], lanes, l);
        common = std::min(common, lanes.lane[l].steps);
        if (lanes.values[l].count != kCompartments || !lanes.lane[l].products_exact) common = 0;
    }
    switch (count) {
        case 4: step_lanes<4>(lanes, mode, common); break;
        case 3: step_lanes<3>(lanes, mode, common); break;
        case 2: step_lanes<2>(lanes, mode, common); break;
        case 1: step_lanes<1>(lanes, mode, common); break;
        default: return;
    }
    for (int l = 0; l < count; ++l) finish_lane(lanes, l, mode, common);
}
