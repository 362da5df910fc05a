// The legend in the frame's upper right corner: a sample line and the name
// of each series, one line height apart.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "chart/chart.h"
#include "chart/chart_parts.h"
#include "chart/compared_run.h"
#include "chart/series_count.h"
#include "chart/text_buffer.h"

namespace {

int clamp_to_int(long long value) { return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX)); }

// One row: a sample line in the pen, the text beside it.
void draw_legend_row(HDC dc, const ChartLayout& layout, int y, int style, COLORREF colour, const char* text) {
    const int half_line = layout.line_height / 2;
    HPEN pen = CreatePen(style, 0, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, layout.width - layout.legend_left, y - half_line, nullptr);
    LineTo(dc, layout.width - layout.legend_right, y - half_line);
    TextBuffer name;
    format_text(name, "%s", text);
    draw_text(dc, layout.width - layout.legend_right + layout.label_drop, y, name);
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace

void draw_legend(HDC dc, const ChartLayout& layout) {
    int y = layout.height - layout.line_height / 2;
    for (int s = 0; s < drawn_series_count(); ++s) {
        draw_legend_row(dc, layout, y, PS_SOLID, series_styles[s].colour, series_styles[s].name);
        y -= layout.line_height;
    }
}

// From a tick above the first row to a tick below the last, from a tick left
// of the sample lines to a tick past the longest name, short of the frame's
// right edge, which stays drawn (a name reaching past it has its own white
// cell, as on the linear chart).
void draw_legend_backdrop(HDC dc, const ChartLayout& layout) {
    const int rows = drawn_series_count() + (compared_run.table ? 1 : 0);
    if (rows == 0) return;
    int longest = compared_run.table ? static_cast<int>(std::strlen(kComparedLegendText)) : 0;
    for (int s = 0; s < drawn_series_count(); ++s) {
        // The multiplication sign is two bytes and one character.
        const char* name = series_styles[s].name;
        int characters = 0;
        for (const char* c = name; *c; ++c) characters += static_cast<unsigned char>(*c) != 0x81;
        longest = std::max(longest, characters);
    }
    const long long text_left = static_cast<long long>(layout.width) - layout.legend_right + layout.label_drop;
    const long long first_row = layout.height - layout.line_height / 2;
    RECT box{};
    box.left = clamp_to_int(static_cast<long long>(layout.width) - layout.legend_left - layout.tick);
    box.right = clamp_to_int(std::min(text_left + static_cast<long long>(longest) * layout.char_width + layout.tick,
                                      static_cast<long long>(layout.width)));
    box.top = clamp_to_int(static_cast<long long>(layout.height) - layout.tick);
    box.bottom = clamp_to_int(first_row - static_cast<long long>(rows) * layout.line_height - layout.tick);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

// Below the series' rows, in black: the dots stand for every colour.
void draw_compared_legend(HDC dc, const ChartLayout& layout) {
    const int y = layout.height - layout.line_height / 2 - drawn_series_count() * layout.line_height;
    draw_legend_row(dc, layout, y, PS_DOT, RGB(0, 0, 0), kComparedLegendText);
}
