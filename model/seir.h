// The SEIR right-hand side and the classical fourth-order Runge-Kutta step.
#pragma once

// A right-hand side: derivatives of `count` equations at `state` and `time`.
using RhsFunction = void (*)(const double* state, double time, double* derivative, int count);

// Derivatives of S, E, I, R under the rates of the current step in rate_set.
// Always writes four values; time and count are not used (the model is autonomous).
void seir_rhs(const double* state, double time, double* derivative, int count);

// Advances `state` (count equations, at most kMaxEquations) by one step of dt
// and `time` to the end of the step. A larger count is refused with a line on
// standard output and leaves time and state unchanged.
void rk4_step(double& time, double* state, double dt, int count, RhsFunction rhs);
