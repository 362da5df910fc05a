// The title page and the choice between it and the chart.
#include "chart/view.h"

#include <iterator>

#include "chart/chart.h"
#include "chart/chart_overlays.h"
#include "chart/coordinates.h"
#include "chart/text_buffer.h"
#include "model/parameters.h"

namespace {

const char* const kTitleLines[] = {
    "--- Simulation for Transmission Dynamics of Quorvane (v.3b) ---",
    "       Simple SEIR model",
    "       2020.07.26   Quorvane developers",
};
constexpr int kTitleRows[] = {6, 9, 12};  // in text heights from the top
constexpr int kTitleColumn = 3;           // in text heights from the left
static_assert(std::size(kTitleRows) == std::size(kTitleLines));

}  // namespace

// Placed in the context's current units by the selected font's height, so
// the page is never rescaled: a small window cuts it off.
void draw_title_page(HDC dc) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const long double h = metrics.tmHeight;
    int x;
    if (!integer_coordinate(kTitleColumn * h, &x)) return;
    for (std::size_t line = 0; line < std::size(kTitleLines); ++line) {
        int y;
        if (!integer_coordinate(kTitleRows[line] * h, &y)) continue;
        TextBuffer text;
        format_text(text, "%s", kTitleLines[line]);
        draw_text(dc, x, y, text);
    }
}

void render_view(HDC dc, int left, int top, int right, int bottom) {
    render_view(dc, left, top, right, bottom, ChartOverlays{});
}

void render_view(HDC dc, int left, int top, int right, int bottom, const ChartOverlays& overlays) {
    if (model_parameters.mode < 0) {
        draw_title_page(dc);
    } else {
        draw_chart(dc, left, top, right, bottom, overlays);
    }
}
