/*
 * Moves a double between a dialog control and a setting as text, with format_field and
 * parse_field; an empty control is refused.
 */
#include "dialogs/dialog_fields.h"

void show_field(HWND dialog, int id, double value, const char* format) {
    char text[kFieldTextSize];
    format_field(value, format, text);
    SetDlgItemTextA(dialog, id, text);
}

bool read_field(HWND dialog, int id, double* setting) {
    char text[kFieldTextSize];
    if (GetDlgItemTextA(dialog, id, text, kFieldTextSize) == 0) return false;
    return parse_field(text, setting);
}
