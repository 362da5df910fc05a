// The values under the mouse: while the pointer is inside the plot frame, a
// thin vertical line at the nearest step and a box with that row's day, S,
// E, I, R and daily infected. Drawn over the copy of the kept chart, on the
// window only.
#pragma once

#include <string>
#include <vector>

#include "platform/win32.h"

// WM_MOUSEMOVE at a client point; WM_MOUSELEAVE.
void readout_pointer_moved(HWND window, int x, int y);
// A readout box of width x height beside x = anchor_x, on the side with room,
// below the pointer, inside the client area as far as it goes; drawn white
// with a black border.
RECT place_readout_box(int anchor_x, int pointer_y, int width, int height, const RECT& client);
void draw_readout_box(HDC dc, const RECT& box);
// The readout's grey line at x from the frame's top to its bottom.
void draw_readout_line(HDC dc, int x, const RECT& frame);
// Asks once for the WM_MOUSELEAVE that takes a readout away; *tracking
// notes that it was asked for until that message comes.
void track_pointer_leave(HWND window, bool* tracking);
void readout_pointer_left(HWND window);

// Draws the readout, if one is shown, on the paint context (pixels).
void draw_readout(HDC dc, const RECT& client);

// The row the readout shows, or -1.
int readout_row();

// The box's lines for a row of the current run, as printf writes them.
std::vector<std::string> readout_lines(int row);
