/*
 * Turns a SummaryBox into text lines and draws them in a bordered white box on the chart. Each
 * line is a 15-character label from kRows followed by one right-aligned figure per run, with a
 * header line first when a previous run is compared. Before drawing, place_box tries two spots and
 * keeps the one that covers fewer drawn points of the shown series. It counts the current run from
 * the global result table and the previous one from the compared table. Both the box's size and
 * its place come from the layout's line height and character width, so the box follows the font.
 */
#include "chart/summary_box.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "chart/chart_overlays.h"
#include "chart/series_count.h"
#include "chart/text_buffer.h"

namespace {

// Keeps the text off the border on all four sides and is counted twice in each of the box's
// dimensions.
constexpr int kPadding = 10;  // logical units inside the border

// One figure of a run, as its column shows it.
using Figure = double (*)(const RunSummary&, double dt);

// format must turn one double into text; append_figure cuts whatever it produces to nine
// characters.
struct SummaryRow {
    const char* label;
    const char* format;
    Figure figure;
};

// The lambdas capture nothing, so each converts to the Figure pointer. The order here is the order
// of the drawn lines, and only Days reduced reads dt.
const SummaryRow kRows[] = {
    {"Peak I", "%9.1f", [](const RunSummary& s, double) { return s.peak_I; }},
    {"  on day", "%9.2f", [](const RunSummary& s, double) { return s.day_of_peak_I; }},
    {"Peak daily inf.", "%9.1f", [](const RunSummary& s, double) { return s.peak_B; }},
    {"  on day", "%9.2f", [](const RunSummary& s, double) { return s.day_of_peak_B; }},
    {"Final S", "%9.1f", [](const RunSummary& s, double) { return s.final_S; }},
    {"Final R", "%9.1f", [](const RunSummary& s, double) { return s.final_R; }},
    {"Attack rate %", "%9.2f", [](const RunSummary& s, double) { return attack_rate_percent(s); }},
    {"Days reduced", "%9.2f", [](const RunSummary& s, double dt) { return days_reduced(s, dt); }},
};
// Adding an entry to kRows adds a line and makes the box taller by one line height.
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// A figure in at most nine characters; one too wide is cut rather than
// pushing the box out of the frame.
void append_figure(char* text, int size, const char* format, double value) {
    // The figure is formatted on its own first, so it can be cut before it is appended: %9.1f of
    // 1234567890.0 gives 1234567890.0, which is kept as 123456789.
    char figure[64];
    std::snprintf(figure, sizeof figure, format, value);
    figure[9] = '\0';
    // Appended after what text already holds, as a space and nine right-aligned characters, so
    // each column takes ten; snprintf stops at size.
    const std::size_t used = std::strlen(text);
    std::snprintf(text + used, static_cast<std::size_t>(size) - used, " %9s", figure);
}

}  // namespace

// One line per kRows entry, plus a header line when there is a second column; summary_line's index
// runs from 0 to this count minus 1.
int summary_line_count(const SummaryBox& summary_box) { return kRowCount + (summary_box.has_previous ? 1 : 0); }

void summary_line(const SummaryBox& summary_box, int index, char* text, int size) {
    // With a previous run, index 0 is the column header and every later index shifts down by one,
    // so index 3 then shows kRows[2], Peak daily inf.
    if (summary_box.has_previous) {
        if (index == 0) {
            std::snprintf(text, static_cast<std::size_t>(size), "%-15s %9s %9s", "", "this run", "previous");
            return;
        }
        --index;
    }
    const SummaryRow& row = kRows[index];
    // Padding the label to 15 characters lines its figures up under the header's columns.
    std::snprintf(text, static_cast<std::size_t>(size), "%-15s", row.label);
    append_figure(text, size, row.format, row.figure(summary_box.current, summary_box.current_dt));
    if (summary_box.has_previous)
        append_figure(text, size, row.format, row.figure(summary_box.previous, summary_box.previous_dt));
}

namespace {

// How many points of a run's shown series fall in the box.
long long hidden_points(const RECT& box, const ResultTable& table, int rows, double dt,
                        const bool series_shown[kSeriesCount], const ValueAxis& axis) {
    // A point counts when its x lies within left..right and its y within bottom..top. Logical y
    // grows upward here, so top holds the larger value.
    long long count = 0;
    const int series = drawn_series_count();
    for (int row = 0; row < rows; ++row) {
        // The row's day is formed as row times dt in long double and rounded once.
        const int x = to_logical_x(static_cast<double>(row * static_cast<long double>(dt)));
        // A row outside the box's x span is skipped before any of its series is looked at.
        if (x < box.left || x > box.right) continue;
        for (int s = 0; s < series; ++s) {
            if (!series_shown[s]) continue;
            // drawn_value applies the tenfold enlargement of B, so the count sees each value where
            // its curve is drawn.
            const int y = to_logical_y(drawn_value(table, row, s), axis);
            count += y <= box.top && y >= box.bottom;
        }
    }
    return count;
}

// The current run's points in the box, and the previous run's.
long long hidden_points(const RECT& box, const ChartOverlays& overlays, const ValueAxis& axis) {
    // The previous run's rows are held to the table size, as drawn_row_count holds the current
    // run's. Both runs use the same shown flags and axis.
    long long count =
        hidden_points(box, result_table, drawn_row_count(), model_parameters.dt, overlays.series_shown, axis);
    const ComparedRun& previous = overlays.compared_run;
    if (previous.table)
        count += hidden_points(box, *previous.table, std::clamp(previous.step_count, 0, kResultRows), previous.dt,
                               overlays.series_shown, axis);
    return count;
}

// Below the legend, where the runs have mostly ended, unless curves pass
// there and the frame's upper left corner hides fewer of their points.
RECT place_box(const ChartLayout& layout, int legend_rows, int width, int height, const ChartOverlays& overlays) {
    const int line = layout.line_height, margin = layout.label_drop;
    // The legend's last text starts at this y and runs a line height down.
    const int below_legend = layout.height - line / 2 - legend_rows * line;
    // places[0] is right-aligned under the legend and places[1] sits in the frame's upper left
    // corner, margin in from both edges. For example, a height of 1000, a line height of 20 and
    // five legend rows give below_legend 890.
    const RECT places[] = {
        {layout.width - margin - width, below_legend, layout.width - margin, below_legend - height},
        {margin, layout.height - margin, margin + width, layout.height - margin - height},
    };
    // The spot below the legend is the default. Another spot replaces it only when it hides
    // strictly fewer points, so a tie keeps the default, and the search stops as soon as the best
    // spot hides none.
    RECT best = places[0];
    long long fewest = hidden_points(best, overlays, layout.y_axis);
    for (const RECT& place : places) {
        if (fewest == 0) break;
        const long long hidden = hidden_points(place, overlays, layout.y_axis);
        if (hidden < fewest) {
            fewest = hidden;
            best = place;
        }
    }
    return best;
}

}  // namespace

void draw_summary_box(HDC dc, const ChartLayout& layout, int legend_rows, const ChartOverlays& overlays) {
    const SummaryBox& summary_box = overlays.summary_box;
    const int lines = summary_line_count(summary_box);
    // A line holds 25 characters (the 15-wide label and one ten-wide figure), or 35 with the
    // previous column; the width allows one more.
    const int columns = summary_box.has_previous ? 36 : 26;
    const int line = layout.line_height;
    // The box's size is worked out before it is placed, so place_box tests each candidate spot at
    // the final size.
    const RECT box = place_box(layout, legend_rows, columns * layout.char_width + 2 * kPadding,
                               lines * line + 2 * kPadding, overlays);
    const int left = box.left, top = box.top, right = box.right, bottom = box.bottom;
    // Filled white first so curves under the box do not show through the text, then outlined with
    // the context's current pen.
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    MoveToEx(dc, left, top, nullptr);
    LineTo(dc, right, top);
    LineTo(dc, right, bottom);
    LineTo(dc, left, bottom);
    LineTo(dc, left, top);
    for (int i = 0; i < lines; ++i) {
        TextBuffer text;
        summary_line(summary_box, i, text.text, kTextBufferSize);
        text.length = static_cast<int>(std::strlen(text.text));
        // The lines step down one line height at a time from the top, inside the padding.
        draw_text(dc, left + kPadding, top - kPadding - i * line, text);
    }
}
