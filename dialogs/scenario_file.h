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

// The scenario of the current settings with the given scheme: every setting.
std::string scenario_text(InterventionMode scheme);

// Applies a scenario's settings as the command line does, through the
// dialogs' reading, checks and rules, with one difference: a setting of the
// one-time, intermittent or scale dialogs that the file names keeps the
// file's value; the rules that order the windows and fit slot 1 to the run
// adjust only those it leaves out. So a saved scenario reopens to the very
// settings it was saved from, whatever the settings before. All or nothing: on a malformed line, an unknown
// name or a value the dialogs refuse nothing changes and *error says which
// line and what is wrong. *scheme is set only when the text names one. A
// scenario that sets tmax but neither xmin nor xmax also sets x to 0 .. T_max.
bool apply_scenario_text(std::string_view text, InterventionMode* scheme, std::string* error);

// The same for files; errors name the file too. Writing goes through a
// temporary file beside it.
bool apply_scenario_file(const std::string& path, InterventionMode* scheme, std::string* error);
bool write_scenario_file(const std::string& path, InterventionMode scheme, std::string* error);
