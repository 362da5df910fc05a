// The shell's process-wide state, set once at start and read by printing and
// the dialogs.
#pragma once

#include "platform/win32.h"

inline HINSTANCE app_instance = nullptr;  // the program's instance: its resources
inline HCURSOR wait_cursor = nullptr;     // shown while a print job runs
inline PRINTDLGA print_settings = {};     // carries the chosen printer between dialogs
