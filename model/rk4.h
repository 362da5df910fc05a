// The classical fourth-order Runge-Kutta step as a template on its right-hand
// side, so that a run can hand it the rates of its own instance.
//
// Stage by stage:
//   k1 = f(t,        y0)             y += w1 dt k1   next = y0 + dt/2 k1
//   k2 = f(t + dt/2, next)           y += w2 dt k2   next = y0 + dt/2 k2
//   k3 = f(t + dt/2, next)           y += w3 dt k3   next = y0 + dt   k3
//   k4 = f(t + dt,   next)           y += w4 dt k4
// The state is accumulated in place after every stage, and each update is
// formed in long double and rounded once, so results are reproducible to the
// last bit of the double.
#pragma once

#include <bit>
#include <cstdint>

#include "model/parameters.h"

namespace rk4 {

constexpr int kStages = 4;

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

// Advances `state` (count equations, 1 .. kMaxEquations) by one step of dt and
// `time` to the end of the step; rhs(argument, time, derivative, count) gives
// the derivatives.
template <typename Rhs>
void rk4_advance(double& time, double* state, double dt, int count, Rhs&& rhs)
{
    double start[kMaxEquations];
    double argument[kMaxEquations];
    double derivative[kMaxEquations] = {};
    for (int j = 0; j < count; ++j) {
        start[j] = state[j];
        argument[j] = state[j];
    }

    double running = time;
    const long double step = dt;
    for (int stage = 0; stage < rk4::kStages; ++stage) {
        running = static_cast<double>(rk4::kTimeIncrement[stage] * step + running);
        rhs(argument, running, derivative, count);
        const long double weight = rk4::kWeight[stage] * step;
        const long double offset = rk4::kOffset[stage] * step;
        for (int j = 0; j < count; ++j) {
            state[j] = static_cast<double>(weight * derivative[j] + state[j]);
            argument[j] = static_cast<double>(offset * derivative[j] + start[j]);
        }
    }
    time = running;
}
