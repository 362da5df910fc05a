// "Save data as...": the current run written to a file the user names, as
// temp.dat's bytes or, for a name ending in ".csv", as CSV.
#pragma once

#include <string>

#include "platform/win32.h"

// Nothing before the first run.
void save_data_as(HWND main_window);

// Writes the current run to `path`; false with the reason when it could not.
bool save_current_run(const std::string& path, std::string* reason);

// Whether the name ends in ".csv", in any case.
bool names_csv(const std::string& path);
