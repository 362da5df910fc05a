// Turning extended-precision values into integer coordinates.
#pragma once

// Truncates toward zero into *out when the value is a number that fits in
// 32 bits (kNoCoordinate excluded); otherwise false and *out untouched.
bool integer_coordinate(long double value, int* out);
