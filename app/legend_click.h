// A click on a series' legend row shows or hides that series, as its item
// in View / Series does.
#pragma once

#include "platform/win32.h"

// A click at a point of the window's client area; true when it toggled a
// series. The rows are where a chart of the client area's size has them.
bool toggle_series_at(HWND window, int x, int y);
