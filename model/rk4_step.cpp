// The integrator's entry for a right-hand side given as a function.
#include <algorithm>
#include <cstdio>

#include "model/parameters.h"
#include "model/rk4.h"
#include "model/seir.h"

// Makes one step of dt from time with the shared stage loop on a single run, with FormedFactors so
// any dt works; rhs gets the stage argument, time, derivative array and count.
void rk4_step(double& time, double* state, double dt, int count, RhsFunction rhs) {
    // With too many equations it only prints a notice: time and state stay as they were.
    if (count > kMaxEquations) {
        std::printf("m exceed %d !\n", kMaxEquations);
        return;
    }
    Rk4Run run = {};
    run.time = time;
    run.count = count;
    std::copy_n(state, count, run.state);
    const FormedFactors factors = {dt};
    rk4_stages<1>(&run, &factors, [rhs](int, Rk4Run& r) { rhs(r.argument, r.time, r.derivative, r.count); });
    time = run.time;
    std::copy_n(run.state, count, state);
}
