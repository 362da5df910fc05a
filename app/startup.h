// The start-up steps of the program entry that set up state and the main
// window, apart from the message loop.
#pragma once

#include "platform/win32.h"

// Instance, wait cursor, print settings and series colours, in this order.
void init_shell_state(HINSTANCE instance);
// Registers the "Quorvane" class; false when the platform refuses it.
bool register_main_class();
// The main window of the class, or null.
HWND create_main_window();
