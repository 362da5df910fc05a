// Scenario files: every setting of the four dialogs, and the scheme, kept in
// a small text file a teacher can hand out and an analyst can keep beside a
// figure:
//   # comments
//   scheme = none | one-time | intermittent
//   r0 = 2.5
//   ...
//   series = E,I,B   (only when the chart hides a series)
// one `name = value` line per setting under the names the command line
// uses, values in the shortest form that reads back to the same double.
#pragma once

#include <string>
#include <string_view>

#include "model/parameters.h"

// The scenario of the current settings with the given scheme: every setting,
// and the observed data's file when one is given (`observed = FILE`).
// `series` is the set of series the chart shows (five flags, S E I R B);
// null or all five, and the scenario names none.
std::string scenario_text(InterventionMode scheme, const std::string& observed = "", const bool* series = nullptr);

// Applies a scenario's settings as the command line does, through the
// dialogs' reading, checks and rules, with one difference: a setting of the
// one-time, intermittent or scale dialogs that the file names keeps the
// file's value; the rules that order the windows and fit slot 1 to the run
// adjust only those it leaves out. So a saved scenario reopens to the very
// settings it was saved from, whatever the settings before. All or nothing: on a malformed line, an unknown
// name or a value the dialogs refuse nothing changes and *error says which
// line and what is wrong. *scheme is set only when the text names one;
// *observed, when given, to the `observed` file it names, else emptied;
// series[], when given, to the series it shows, if it names them. A
// scenario that sets tmax but neither xmin nor xmax also sets x to 0 .. T_max.
// *series (five flags), when given, is set only when the text names a set.
bool apply_scenario_text(std::string_view text, InterventionMode* scheme, std::string* error,
                         std::string* observed = nullptr, bool* series = nullptr);

// The same for files; errors name the file too. An observed file is
// relative to the scenario's folder: *observed comes back as a path to open,
// and one written is made relative to the folder when it lies within it.
// Writing goes through a temporary file beside it.
bool apply_scenario_file(const std::string& path, InterventionMode* scheme, std::string* error,
                         std::string* observed = nullptr, bool* series = nullptr);
bool write_scenario_file(const std::string& path, InterventionMode scheme, std::string* error,
                         const std::string& observed = "", const bool* series = nullptr);
