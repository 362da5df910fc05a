// One number per dialog field: shown in the field's display format, read back
// with "%lf".
#pragma once

#include "platform/win32.h"

constexpr int kFieldTextSize = 64;  // a field's text and its terminator

// Shows a value in a control. A value whose fixed-point text would not fit the
// field buffer is shown in exponent form instead, which reads back to nearly
// the same value.
void show_field(HWND dialog, int id, double value, const char* format);

// Reads a control into a setting. Refuses (returns false, setting unchanged) an
// empty field or one that does not start with a number; text after the number
// is ignored.
bool read_field(HWND dialog, int id, double* setting);
