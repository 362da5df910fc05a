// dt's products with the stage fractions held as doubles, for the stages
// that need no extended value from one statement to the next.
#include "model/rk4.h"

namespace {

// Stores the product in *stored and says whether the double holds it exactly.
bool exact_product(double fraction, long double step, double* stored) {
    const long double product = fraction * step;
    *stored = static_cast<double>(product);
    return static_cast<long double>(*stored) == product;
}

}  // namespace

bool exact_factors(double dt, ExactFactors* factors) {
    const long double step = dt;
    bool exact = true;
    for (int s = 0; s < rk4::kStages; ++s) {
        exact &= exact_product(rk4::kTimeIncrement[s], step, &factors->increment[s]);
        exact &= exact_product(rk4::kWeight[s], step, &factors->weight[s]);
        exact &= exact_product(rk4::kOffset[s], step, &factors->offset[s]);
    }
    return exact;
}
