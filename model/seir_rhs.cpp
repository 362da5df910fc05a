/*
 * Adapts the shared rate_set to the RhsFunction signature rk4_step takes.
 */
#include "model/parameters.h"
#include "model/seir.h"

void seir_rhs(const double* state, double, double* derivative, int) { seir_derivatives(rate_set, state, derivative); }
