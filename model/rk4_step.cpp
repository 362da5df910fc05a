// The integrator's entry for a right-hand side given as a function.
#include <cstdio>

#include "model/parameters.h"
#include "model/rk4.h"
#include "model/seir.h"

void rk4_step(double& time, double* state, double dt, int count, RhsFunction rhs)
{
    if (count > kMaxEquations) {
        std::printf("m exceed %d !\n", kMaxEquations);
        return;
    }
    rk4_advance(time, state, dt, count, rhs);
}
