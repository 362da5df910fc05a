// The classical fourth-order Runge-Kutta step: one stage loop for a single
// run and for runs stepped side by side in lanes.
//
// The loop is generic in the way the runs' arithmetic is held: the products
// of dt with the stages' fractions come as long double (any dt) or as
// doubles (when each product is exact, so no extended value has to live from
// one statement to the next), and each run's right-hand side is handed in.
// Either way every update is formed in long double from the same values and
// rounded once, so results are reproducible to the last bit of the double.
#pragma once

#include <bit>
#include <cstdint>

#include "model/parameters.h"

namespace rk4 {

constexpr int kStages = 4;

// Where every update is formed before it is rounded once to double.
using Wide = long double;

// Fraction of dt added to the running time before each stage (cumulative).
constexpr double kTimeIncrement[kStages] = {0.0, 0.5, 0.0, 0.5};
// The weights are the doubles nearest to the decimals 0.1666666666666667 and
// 0.3333333333333333, not 1/6 and 1/3: the first sits two ulps above 1/6.
constexpr double kWeight[kStages] = {0x1.5555555555557p-3, 0x1.5555555555555p-2, 0x1.5555555555555p-2,
                                     0x1.5555555555557p-3};
// Fraction of dt times the stage's derivative that forms the next argument.
constexpr double kOffset[kStages] = {0.5, 0.5, 1.0, 0.0};

static_assert(std::bit_cast<uint64_t>(kWeight[0]) == 0x3FC5555555555557);
static_assert(std::bit_cast<uint64_t>(kWeight[1]) == 0x3FD5555555555555);
static_assert(std::bit_cast<uint64_t>(kWeight[2]) == 0x3FD5555555555555);
static_assert(std::bit_cast<uint64_t>(kWeight[3]) == 0x3FC5555555555557);
static_assert(kWeight[0] == 0.1666666666666667 && kWeight[1] == 0.3333333333333333);

}  // namespace rk4

// dt's products with the stages' time fractions, weights and offsets, in the
// two forms the stage loop takes alike. FormedFactors forms each product in
// long double where a stage needs it, from two doubles, which suits any dt.
// ExactFactors holds the products as doubles, for a dt that makes every one
// exact: no extended value then lives from one statement to the next, and
// none has to be loaded whole from memory, both of which the x87 does slowly.
struct FormedFactors {
    double dt;
};

struct ExactFactors {
    double increment[rk4::kStages];
    double weight[rk4::kStages];
    double offset[rk4::kStages];
};

inline long double increment_of(const FormedFactors& f, int s) { return rk4::kTimeIncrement[s] * rk4::Wide{f.dt}; }
inline long double weight_of(const FormedFactors& f, int s) { return rk4::kWeight[s] * rk4::Wide{f.dt}; }
inline long double offset_of(const FormedFactors& f, int s) { return rk4::kOffset[s] * rk4::Wide{f.dt}; }
inline double increment_of(const ExactFactors& f, int s) { return f.increment[s]; }
inline double weight_of(const ExactFactors& f, int s) { return f.weight[s]; }
inline double offset_of(const ExactFactors& f, int s) { return f.offset[s]; }

// Stores the products as doubles and says whether every one is exact (as for
// a quarter day); the stages then give the same bits from either factors.
bool exact_factors(double dt, ExactFactors* factors);

// One run's values through a step: time and state advance in place; start,
// argument and derivative are the step's working values.
struct Rk4Run {
    double time;
    int count;  // equations, 1 .. kMaxEquations
    double state[kMaxEquations];
    double start[kMaxEquations];
    double argument[kMaxEquations];
    double derivative[kMaxEquations];
};

// The stage loop: one step of runs[0 .. Count), each with its factors, where
// derive(r, run) writes run r's derivatives at run.argument and run.time into
// run.derivative. Each stage is taken for every run before the next stage, so
// that side-by-side runs give the core independent chains to overlap.
//
// Stage by stage, from y0 = y at time t:
//   k1 = f(t,        y0)             y += w1 dt k1   next = y0 + dt/2 k1
//   k2 = f(t + dt/2, next)           y += w2 dt k2   next = y0 + dt/2 k2
//   k3 = f(t + dt/2, next)           y += w3 dt k3   next = y0 + dt   k3
//   k4 = f(t + dt,   next)           y += w4 dt k4
// y is accumulated in place after every stage, in this order.
template <int Count, typename Factors, typename Derive>
inline void rk4_stages(Rk4Run* runs, const Factors* factors, Derive&& derive) {
    using rk4::Wide;
    // All of the state, not only `count` equations: a copy of fixed length
    // stays a few moves, where a call would spill the x87 stack around it.
    for (int r = 0; r < Count; ++r) {
        Rk4Run& run = runs[r];
        for (int j = 0; j < kMaxEquations; ++j) {
            run.start[j] = run.state[j];
            run.argument[j] = run.state[j];
        }
    }
    for (int stage = 0; stage < rk4::kStages; ++stage) {
        for (int r = 0; r < Count; ++r) {
            Rk4Run& run = runs[r];
            // t += c dt;  k = f(t, next)
            run.time = static_cast<double>(Wide{increment_of(factors[r], stage)} + run.time);
            derive(r, run);
            // A double product stays a double between statements.
            const auto weight = weight_of(factors[r], stage);
            const auto offset = offset_of(factors[r], stage);
            // y += w dt k;  next = y0 + a dt k
            for (int j = 0; j < run.count; ++j) {
                run.state[j] = static_cast<double>(Wide{weight} * run.derivative[j] + run.state[j]);
                run.argument[j] = static_cast<double>(Wide{offset} * run.derivative[j] + run.start[j]);
            }
        }
    }
}
