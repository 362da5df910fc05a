// File / Open scenario... and Save scenario as...: the settings of the four
// dialogs and the scheme kept in a file.
#pragma once

#include "model/parameters.h"
#include "platform/win32.h"

// Asks for a scenario file and applies it; a faulty file changes nothing and
// says why. True with the scheme to run (the file's, else the current one)
// when the settings were applied.
bool open_scenario(HWND main_window, InterventionMode* scheme);

// Asks for a name and writes every setting with the scheme the chart shows.
void save_scenario_as(HWND main_window);
