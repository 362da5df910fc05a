// What the window and the printed page show: the title page before the
// first run, the chart after it.
#pragma once

#include "platform/win32.h"

struct ChartOverlays;

// The three title lines, placed by the height of the selected font.
void draw_title_page(HDC dc);

// The title page or the chart, by the current mode; the area is in device
// units and only the chart uses it. The first draws the plain chart.
void render_view(HDC dc, int left, int top, int right, int bottom);
void render_view(HDC dc, int left, int top, int right, int bottom, const ChartOverlays& overlays);
