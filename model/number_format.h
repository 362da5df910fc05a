// Formatters for the data lines of temp.dat that give exactly the text of
// printf("%9.2f") and printf("%5d"), several times faster.
#pragma once

#include <cstddef>

// The longest "%9.2f" text: the digits of DBL_MAX, a sign and ".00".
constexpr std::size_t kMaxFixedText = 320;
constexpr std::size_t kMaxIntText = 12;

// Writes value as "%9.2f" would at out and returns the end of the text.
// out must have room for kMaxFixedText characters.
char* format_fixed_9_2(char* out, double value);

// Writes value as "%5d" would at out and returns the end of the text.
// out must have room for kMaxIntText characters.
char* format_int_5(char* out, int value);
