/*
 * Writes the fields in the header's order, each followed by a comma or the final newline; no
 * terminating NUL is written.
 */
#include "model/csv_line.h"

#include <charconv>

namespace {

template <typename Number>
char* put_number(char* out, Number value, char after) {
    // Without a format argument, to_chars gives the shortest text that reads back to the same
    // value.
    out = std::to_chars(out, out + kMaxCsvNumber, value).ptr;
    *out++ = after;
    return out;
}

}  // namespace

char* format_csv_line(char* out, const RunRow& row) {
    out = put_number(out, row.number, ',');
    out = put_number(out, row.time, ',');
    out = put_number(out, row.on_flag, ',');
    out = put_number(out, row.daily, ',');
    for (int j = 0; j < kCompartments; ++j)
        out = put_number(out, row.compartments[j], j + 1 < kCompartments ? ',' : '\n');
    return out;
}
