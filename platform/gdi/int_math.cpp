#include "platform/gdi/int_math.h"

#include <climits>

int clamp_int(__int128 value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int mul_div_round(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return 0;
    __int128 n = static_cast<__int128>(a) * b;
    __int128 d = c;
    if (d < 0) {
        n = -n;
        d = -d;
    }
    return clamp_int(n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d)));
}
