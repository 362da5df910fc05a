// The main window: its procedure and the command dispatch.
#pragma once

#include "platform/win32.h"

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
