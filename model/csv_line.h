// One row of a run as CSV: i,t,on_flag,B,S,E,I,R with every number in the
// shortest text that reads back to the same double, '.' as the decimal point
// whatever the locale.
#pragma once

#include <cstddef>

#include "model/run_steps.h"

constexpr const char kCsvHeader[] = "i,t,on_flag,B,S,E,I,R\n";

// The longest shortest-round-trip double ("-2.2250738585072014e-308") is 24
// characters; an int is at most 11.
constexpr std::size_t kMaxCsvNumber = 32;
constexpr std::size_t kMaxCsvLine = 8 * kMaxCsvNumber + 8;

// Writes the line of row at out (room for kMaxCsvLine) and returns its end.
char* format_csv_line(char* out, const RunRow& row);
