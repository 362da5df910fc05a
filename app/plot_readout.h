// The values under the mouse on the parameter plot: the nearest point of
// the swept setting (a line across the frame there) or, on a heat map, the
// cell under the pointer, with a box of the swept values and the outcomes
// drawn. On the window only.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

void plot_readout_pointer_moved(HWND window, int x, int y);
void plot_readout_pointer_left(HWND window);

// The scenario (grid index) nearest a client point over the kept plot's
// frame, or -1.
long long plot_point_at(int x, int y);

// The box's lines for a scenario of the shown plot.
std::vector<std::string> plot_readout_lines(long long scenario);

// Draws the readout, if one is shown, on the paint context (pixels).
void draw_plot_readout(HDC dc, const RECT& client);
