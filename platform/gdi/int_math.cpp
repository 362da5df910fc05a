#include "platform/gdi/int_math.h"

#include <climits>

int clamp_int(__int128 value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

namespace {

// Rounded to nearest, halves away from zero, with a positive divisor.
template <typename Wide>
Wide rounded_quotient(Wide n, Wide d) {
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

bool fits_31_bits(int64_t value) { return value > -(int64_t{1} << 31) && value < (int64_t{1} << 31); }

}  // namespace

// Every mapped coordinate comes through here, so the usual case of 32-bit
// operands stays in 64 bits, where it cannot overflow and where the
// division is several times cheaper than in 128.
int mul_div_round(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return 0;
    if (fits_31_bits(a) && fits_31_bits(b) && fits_31_bits(c)) return clamp_int(rounded_quotient<int64_t>(a * b, c));
    return clamp_int(rounded_quotient<__int128>(static_cast<__int128>(a) * b, c));
}
