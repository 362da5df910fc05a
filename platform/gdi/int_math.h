// Integer arithmetic shared by the mapping modes and the dialog units:
// results that cannot leave the 32-bit range.
#pragma once

#include <cstdint>

// The value held to the 32-bit int range.
int clamp_int(__int128 value);

// a * b / c rounded to nearest, halves away from zero, clamped to 32 bits;
// 0 when c is 0.
int mul_div_round(int64_t a, int64_t b, int64_t c);
