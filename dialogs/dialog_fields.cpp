#include "dialogs/dialog_fields.h"

#include <cstdio>

namespace {

// Six significant digits in the shortest form: huge values stay readable and
// within the buffer.
constexpr const char* kOverflowFormat = "%.6g";

}  // namespace

void show_field(HWND dialog, int id, double value, const char* format) {
    char text[kFieldTextSize];
    int length = std::snprintf(text, sizeof text, format, value);
    if (length < 0 || length >= kFieldTextSize) std::snprintf(text, sizeof text, kOverflowFormat, value);
    SetDlgItemTextA(dialog, id, text);
}

bool read_field(HWND dialog, int id, double* setting) {
    char text[kFieldTextSize];
    if (GetDlgItemTextA(dialog, id, text, kFieldTextSize) == 0) return false;
    return std::sscanf(text, "%lf", setting) == 1;
}
