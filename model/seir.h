// The SEIR right-hand side and the classical fourth-order Runge-Kutta step.
#pragma once

#include "model/parameters.h"

// A right-hand side: derivatives of `count` equations at `state` and `time`.
using RhsFunction = void (*)(const double* state, double time, double* derivative, int count);

// S' = -beta S I,  E' = beta S I - sigma E,  I' = sigma E - gamma I,  R' = gamma I
// under the given rates; writes four values. Each is formed in long double
// and rounded once.
inline void seir_derivatives(const RateSet& rates, const double* state, double* derivative) {
    const long double beta = rates.beta;
    const long double sigma = rates.sigma;
    const long double gamma = rates.gamma;
    const long double s = state[0];
    const long double e = state[1];
    const long double i = state[2];

    derivative[0] = static_cast<double>((-beta * s) * i);
    derivative[1] = static_cast<double>((beta * s) * i - sigma * e);
    derivative[2] = static_cast<double>(sigma * e - gamma * i);
    derivative[3] = static_cast<double>(gamma * i);
}

// Derivatives of S, E, I, R under the rates of the current step in rate_set.
// Always writes four values; time and count are not used (the model is autonomous).
void seir_rhs(const double* state, double time, double* derivative, int count);

// Advances `state` (count equations, at most kMaxEquations) by one step of dt
// and `time` to the end of the step. A larger count is refused with a line on
// standard output and leaves time and state unchanged.
void rk4_step(double& time, double* state, double dt, int count, RhsFunction rhs);
