// The three header lines of temp.dat: the settings at the start of a run.
#pragma once

#include <cstddef>

#include "model/parameters.h"

// Enough for the header even when every value printed is DBL_MAX.
constexpr std::size_t kMaxHeaderText = 8192;

// Writes the header for a run of the scheme mode into out (size bytes, at
// least kMaxHeaderText) and returns its length.
std::size_t format_temp_header(char* out, std::size_t size, InterventionMode mode);
