// Sets of the five series as text: `series = E,I,B` in a scenario and
// --series on the command line.
#pragma once

#include <string>
#include <string_view>

#include "model/run.h"

// The letters naming the series in sets: S, E, I, R and B for the daily
// infected, in the order of a result row's columns.
constexpr char kSeriesLetters[kResultColumns + 1] = "SEIRB";

// A set such as "E,I,B" (letters in any order and case, blanks around them
// allowed, each at most once, at least one) into shown[]; false, with shown
// untouched, for anything else.
bool read_series_set(std::string_view text, bool shown[kResultColumns]);
// The set as read_series_set takes it: "S,E,I,R,B" with every series shown.
std::string series_set_text(const bool shown[kResultColumns]);
