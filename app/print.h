// Printing the current view, and the printer set-up.
#pragma once

#include "platform/win32.h"

// The printable page in device units: 8.2 inches wide from the left edge,
// 11.6 inches high, given as a negative bottom.
RECT page_rectangle(int pixels_per_inch_x, int pixels_per_inch_y);

void print_view(HWND main_window);
void setup_printer();
