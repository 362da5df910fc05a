#include "fit/student_t.h"

#include <cmath>

namespace {

// Exact values where the expansion below is poor.
constexpr double kSmall[] = {12.706204736, 4.302652730, 3.182446305, 2.776445105, 2.570581836,
                             2.446911851,  2.364624252, 2.306004135, 2.262157163, 2.228138852};

}  // namespace

// Beyond ten degrees of freedom, the Cornish-Fisher expansion about the
// normal point (Abramowitz and Stegun 26.7.5), good to 1e-5 there.
double student_t_975(int degrees_of_freedom) {
    if (degrees_of_freedom < 1) return INFINITY;
    if (degrees_of_freedom <= 10) return kSmall[degrees_of_freedom - 1];
    const double z = 1.959963984540054, n = degrees_of_freedom;
    const double z2 = z * z;
    const double g1 = z * (z2 + 1) / 4;
    const double g2 = z * ((5 * z2 + 16) * z2 + 3) / 96;
    const double g3 = z * (((3 * z2 + 19) * z2 + 17) * z2 - 15) / 384;
    const double g4 = z * ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) / 92160;
    return z + g1 / n + g2 / (n * n) + g3 / (n * n * n) + g4 / (n * n * n * n);
}
