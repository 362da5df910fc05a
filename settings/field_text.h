// One number per dialog field: shown in the field's display format, read back
// with "%lf".
#pragma once

constexpr int kFieldTextSize = 64;  // a field's text and its terminator

// The text a field shows for a value, in the field's display format. A value
// whose fixed-point text would not fit the field buffer is written in exponent
// form instead, which reads back to nearly the same value.
void format_field(double value, const char* format, char (&text)[kFieldTextSize]);

// Parses a field's text into a setting as OK reads it. Refuses (returns false,
// setting unchanged, and the reason in *reason when given) an empty text, one
// that does not start with a number, and a number that is infinite or NaN
// (also one too large for a double, which reads as infinite); text after the
// number is ignored.
bool parse_field(const char* text, double* setting, const char** reason = nullptr);
