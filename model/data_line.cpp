/*
 * Builds the line from fixed-width fields joined by single blanks, ending in a newline and with no
 * terminating NUL.
 */
#include "model/data_line.h"

char* format_data_line(char* out, const RunRow& row) {
    out = format_int_5(out, row.number);
    *out++ = ' ';
    out = format_fixed_9_2(out, row.time);
    *out++ = ' ';
    out = format_int_5(out, row.on_flag);
    *out++ = ' ';
    out = format_fixed_9_2(out, row.daily);
    for (int j = 0; j < kCompartments; ++j) {
        *out++ = ' ';
        out = format_fixed_9_2(out, row.compartments[j]);
    }
    *out++ = '\n';
    return out;
}
