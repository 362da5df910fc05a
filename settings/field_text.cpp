#include "settings/field_text.h"

#include <cmath>
#include <cstdio>

namespace {

// Six significant digits in the shortest form: huge values stay readable and
// within the buffer.
constexpr const char* kOverflowFormat = "%.6g";

}  // namespace

void format_field(double value, const char* format, char (&text)[kFieldTextSize]) {
    int length = std::snprintf(text, sizeof text, format, value);
    if (length < 0 || length >= kFieldTextSize) std::snprintf(text, sizeof text, kOverflowFormat, value);
}

// No run means anything with an infinite or undefined setting, so such a text
// is refused like one with no number at all.
bool parse_field(const char* text, double* setting, const char** reason) {
    double value = 0;
    const char* refusal = nullptr;
    if (std::sscanf(text, "%lf", &value) != 1) refusal = "not a number";
    else if (!std::isfinite(value)) refusal = "not a finite number";
    if (reason) *reason = refusal;
    if (refusal) return false;
    *setting = value;
    return true;
}
