// The painted chart kept in a memory device context: a paint copies it to
// the window instead of drawing the chart's thousands of segments again,
// and the readout is drawn over the copy.
#pragma once

#include "chart/chart_parts.h"
#include "platform/win32.h"

// Copies the kept chart onto the paint context, drawing it first when it is
// stale or of another size than the client area. False when no memory
// context can be had: then the caller draws the view itself.
bool paint_kept_chart(HDC dc, const RECT& client);

// The chart must be drawn again at the next paint (a run, a scale, a view
// option).
void discard_kept_chart();

// Frees the memory context and its bitmap.
void release_kept_chart();

// The run chart's layout for the client area, and its frame in client
// pixels, measured on the kept chart's context as a drawing there would
// measure it; false before there is one.
bool window_chart_layout(const RECT& client, ChartLayout* layout, RECT* frame);

// The plot frame in client pixels as the kept chart shows it; false while
// nothing is kept.
bool kept_chart_frame(RECT* frame);
