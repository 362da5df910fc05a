// Turning extended-precision values into integer coordinates.
#pragma once

#include <cstdint>

// Truncates toward zero into *out when the value is a number that fits in
// 32 bits (kNoCoordinate excluded); otherwise false and *out untouched.
inline bool integer_coordinate(long double value, int* out) {
    // NaN fails both comparisons; the open lower bound keeps INT32_MIN
    // (kNoCoordinate) for values that are not coordinates.
    constexpr long double kLowest = static_cast<long double>(INT32_MIN);
    constexpr long double kBeyondHighest = static_cast<long double>(INT32_MAX) + 1.0L;
    if (!(value > kLowest && value < kBeyondHighest)) return false;
    *out = static_cast<int>(value);
    return true;
}

// trunc((value - min) * scale + 0.5) in extended precision, or kNoCoordinate
// (INT32_MIN) for a value that is no coordinate: the linear axes' conversion,
// inline for loops over every row.
inline int to_logical_linear(double value, double min, double scale) {
    const long double position = (static_cast<long double>(value) - min) * scale + 0.5L;
    int coordinate = INT32_MIN;
    integer_coordinate(position, &coordinate);
    return coordinate;
}
