// A dialog's number fields: one setting per control, shown and read as text.
#pragma once

#include "platform/win32.h"
#include "settings/field_text.h"

// Shows a value in a control (format_field's text).
void show_field(HWND dialog, int id, double value, const char* format);

// Reads a control into a setting: at most kFieldTextSize - 1 characters of
// its text, parsed by parse_field.
bool read_field(HWND dialog, int id, double* setting);
