// One data line of temp.dat:
// "%5d %9.2f %5d %9.2f %9.2f %9.2f %9.2f %9.2f\n" with number, time, on_flag, B, S, E, I, R.
#pragma once

#include <cstddef>

#include "model/number_format.h"
#include "model/run_steps.h"

constexpr std::size_t kMaxDataLine = 2 * kMaxIntText + 6 * kMaxFixedText + 8;

// Writes the line of row at out (room for kMaxDataLine) and returns its end.
char* format_data_line(char* out, const RunRow& row);
