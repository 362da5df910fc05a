// S' = -beta S I,  E' = beta S I - sigma E,  I' = sigma E - gamma I,  R' = gamma I
#include "model/parameters.h"
#include "model/seir.h"

void seir_rhs(const double* state, double, double* derivative, int)
{
    const long double beta = rate_set.beta;
    const long double sigma = rate_set.sigma;
    const long double gamma = rate_set.gamma;
    const long double s = state[0];
    const long double e = state[1];
    const long double i = state[2];

    derivative[0] = static_cast<double>((-beta * s) * i);
    derivative[1] = static_cast<double>((beta * s) * i - sigma * e);
    derivative[2] = static_cast<double>(sigma * e - gamma * i);
    derivative[3] = static_cast<double>(gamma * i);
}
