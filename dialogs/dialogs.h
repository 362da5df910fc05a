// The four parameter dialogs. Each shows its modal dialog owned by the given
// window and returns 0 after OK, 1 after Cancel or when the dialog cannot be
// shown (then it has told the user and asked the program to quit).
#pragma once

#include "platform/win32.h"

int edit_main_parameters(HWND owner);            // "Cng_Para0"
int edit_one_time_interventions(HWND owner);     // "Cng_Para1"
int edit_intermittent_intervention(HWND owner);  // "Cng_Para2"
int edit_axis_scale(HWND owner);                 // "Cng_Scale"
