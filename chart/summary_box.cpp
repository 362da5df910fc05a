#include "chart/summary_box.h"

#include <cstdio>
#include <cstring>

#include "chart/text_buffer.h"

SummaryBox summary_box;

namespace {

constexpr int kPadding = 10;  // logical units inside the border

// One figure of a run, as its column shows it.
using Figure = double (*)(const RunSummary&, double dt);

struct SummaryRow {
    const char* label;
    const char* format;
    Figure figure;
};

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
constexpr int kRowCount = static_cast<int>(sizeof kRows / sizeof kRows[0]);

// A figure in at most nine characters; one too wide is cut rather than
// pushing the box out of the frame.
void append_figure(char* text, int size, const char* format, double value) {
    char figure[64];
    std::snprintf(figure, sizeof figure, format, value);
    figure[9] = '\0';
    const std::size_t used = std::strlen(text);
    std::snprintf(text + used, static_cast<std::size_t>(size) - used, " %9s", figure);
}

}  // namespace

int summary_line_count() { return kRowCount + (summary_box.has_previous ? 1 : 0); }

void summary_line(int index, char* text, int size) {
    if (summary_box.has_previous) {
        if (index == 0) {
            std::snprintf(text, static_cast<std::size_t>(size), "%-15s %9s %9s", "", "this run", "previous");
            return;
        }
        --index;
    }
    const SummaryRow& row = kRows[index];
    std::snprintf(text, static_cast<std::size_t>(size), "%-15s", row.label);
    append_figure(text, size, row.format, row.figure(summary_box.current, summary_box.current_dt));
    if (summary_box.has_previous)
        append_figure(text, size, row.format, row.figure(summary_box.previous, summary_box.previous_dt));
}

void draw_summary_box(HDC dc, const ChartLayout& layout, int legend_rows) {
    const int lines = summary_line_count();
    const int columns = summary_box.has_previous ? 36 : 26;
    const int line = layout.line_height;
    const int right = layout.width - layout.label_drop;
    const int left = right - columns * layout.char_width - 2 * kPadding;
    // The legend's last text starts at this y and runs a line height down.
    const int top = layout.height - line / 2 - legend_rows * line;
    const int bottom = top - lines * line - 2 * kPadding;
    const RECT box{left, top, right, bottom};
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    MoveToEx(dc, left, top, nullptr);
    LineTo(dc, right, top);
    LineTo(dc, right, bottom);
    LineTo(dc, left, bottom);
    LineTo(dc, left, top);
    for (int i = 0; i < lines; ++i) {
        TextBuffer text;
        summary_line(i, text.text, kTextBufferSize);
        text.length = static_cast<int>(std::strlen(text.text));
        draw_text(dc, left + kPadding, top - kPadding - i * line, text);
    }
}
