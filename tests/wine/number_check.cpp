// Run under Wine by smoke.sh: checks that the Windows build computes and
// writes numbers as the Linux build does, where the two C runtimes could part.
//
// - Long double must keep its 64-bit significand at run time. The x87's
//   precision is a setting of the C runtime's start-up code: with the 53 bits
//   that Windows itself starts threads with, the chart header would sit at
//   1150 and a 40-unit font would give a line height of 48.
// - printf and scanf must be the C99 ones glibc has (mingw-w64's, not
//   msvcrt's): msvcrt rounds halves away from zero, writes three exponent
//   digits and "1.#QO" for NaN, and reads neither "inf" nor "nan".
//
// The program's own functions are called where they need no window; the
// scanf cases stand for the dialogs, which are built with the same flags.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "chart/chart_parts.h"
#include "chart/text_buffer.h"

namespace {

int failures = 0;
int cases = 0;

void expect(bool ok, const char* what) {
    ++cases;
    if (ok) return;
    ++failures;
    std::printf("FAIL: %s\n", what);
}

void check_extended_precision() {
    const ChartLayout layout = chart_layout();
    char what[128];
    std::snprintf(what, sizeof what, "header at 1149 for a frame 1000 high, got %d", layout.header_top);
    expect(layout.header_top == 1149, what);

    struct LineHeight {
        long tm_height;
        int line_height;
    };
    for (const LineHeight& c : {LineHeight{39, 46}, LineHeight{40, 47}, LineHeight{41, 49}}) {
        const int got = line_height_for(c.tm_height);
        std::snprintf(what, sizeof what, "line height for tmHeight %ld is %d, got %d", c.tm_height, c.line_height, got);
        expect(got == c.line_height, what);
    }
}

void check_formatting() {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Format {
        const char* format;
        double value;
        const char* text;
    };
    const Format formats[] = {
        {"%.0f", 0.5, "0"},          // halves round to even
        {"%.0f", 2.5, "2"},          //
        {"%.0f", -0.5, "-0"},        //
        {"%6.2f", 2.675, "  2.67"},  // the binary value, just below the half
        {"%.6g", 1e20, "1e+20"},     // two exponent digits
        {"%.6g", 1.5e-7, "1.5e-07"},  {"%6.2f", std::nan(""), "   nan"},
        {"%9.2f", kInf, "      inf"}, {"%6.2f", -kInf, "  -inf"},
    };
    for (const Format& c : formats) {
        TextBuffer buffer{};
        format_text(buffer, c.format, c.value);
        char what[160];
        std::snprintf(what, sizeof what, "\"%s\" gives \"%s\", got \"%s\"", c.format, c.text, buffer.text);
        expect(std::strcmp(buffer.text, c.text) == 0 && buffer.length == static_cast<int>(std::strlen(c.text)), what);
    }
}

void check_parsing() {
    struct Parse {
        const char* text;
        double value;  // NaN: any NaN
    };
    const Parse parses[] = {
        {"inf", std::numeric_limits<double>::infinity()},
        {"-infinity", -std::numeric_limits<double>::infinity()},
        {"nan", std::nan("")},
        {"0x1p3", 8.0},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"  2.40", 2.4},
        {"7.5abc", 7.5},
    };
    for (const Parse& c : parses) {
        double value = 0;
        const int count = std::sscanf(c.text, "%lf", &value);
        const bool ok = count == 1 && (std::isnan(c.value) ? std::isnan(value) : value == c.value);
        char what[160];
        std::snprintf(what, sizeof what, "\"%%lf\" reads \"%s\" as %g, got %d field(s), %g", c.text, c.value, count,
                      value);
        expect(ok, what);
    }
}

}  // namespace

int main() {
    check_extended_precision();
    check_formatting();
    check_parsing();
    std::printf("number check: %d of %d cases as on Linux\n", cases - failures, cases);
    return failures == 0 ? 0 : 1;
}
