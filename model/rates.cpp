// Rates of one run, derived from the settings at its start.
//
// Each formula is held in long double and rounded once when stored, so the
// rates do not depend on how the compiler would otherwise round the product.
#include "model/parameters.h"

namespace {

// 1 / kPopulationScale as the double 0.00001, widened for the product: the
// nearest long double to 0.00001 would give a beta0 one ulp lower
// (1.0416666666666666e-05 instead of 1.0416666666666668e-05 by default).
constexpr long double kPerPerson = 0.00001;

}  // namespace

void derive_rates(const ModelParameters& parameters, RateSet* rates) {
    // A period of 0 gives an infinite rate: IEEE division, never a trap.
    rates->sigma = static_cast<double>(1.0L / parameters.latent_period);
    rates->gamma = static_cast<double>(1.0L / parameters.infectious_period);
    const long double r0 = parameters.r0;
    rates->beta0 = static_cast<double>((r0 * rates->gamma) * kPerPerson);
}

void derive_rates() { derive_rates(model_parameters, &rate_set); }
