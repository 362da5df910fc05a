// Which of the five series the chart shows: View / Series, a click on a
// legend row, `series = E,I,B` in a scenario and --series on the command
// line. A hidden series is neither drawn nor fitted; its legend row stays,
// greyed, so the legend keeps its place.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"
#include "chart/chart_parts.h"

// The letters naming the series in sets: S, E, I, R and B for the daily
// infected.
constexpr char kSeriesLetters[kSeriesCount + 1] = "SEIRB";

bool every_series_shown(const bool shown[kSeriesCount]);

// A set such as "E,I,B" (letters in any order and case, blanks around them
// allowed, each at most once, at least one) into shown[]; false, with shown
// untouched, for anything else.
bool read_series_set(std::string_view text, bool shown[kSeriesCount]);
// The set as read_series_set takes it: "S,E,I,R,B" with every series shown.
std::string series_set_text(const bool shown[kSeriesCount]);

// The series whose legend row holds a logical point of a chart drawn with
// the layout (chart_layout_for_area's for the area it fills), or -1: the
// row's sample line and name, a line height high.
int legend_series_at(const ChartLayout& layout, int x, int y);
