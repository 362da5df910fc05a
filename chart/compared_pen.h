// The pens of compared runs. On a screen, a cosmetic pen in the GDI style
// (PS_DOT ...), whose pattern is counted in device pixels. On a printer or
// another high-resolution context those pixels would be a fraction of a
// millimetre apart and the curve would print solid, so there a geometric
// pen carries the same pattern in logical units, as long as a 96 dpi screen
// shows it.
#pragma once

#include "chart/chart_parts.h"

struct ComparedPen {
    int style;       // PS_DOT, PS_DASH, PS_DASHDOT or PS_DASHDOTDOT
    bool geometric;  // a high-resolution context
    double unit;     // logical units to one pixel of a 96 dpi screen
};

struct ComparedPens {
    bool geometric;
    double unit;
    ComparedPen with_style(int style) const { return {style, geometric, unit}; }
};

// Asks the context for its resolution.
ComparedPens compared_pens(HDC dc, const ChartLayout& layout);
HPEN make_compared_pen(const ComparedPen& pen, COLORREF colour);
