// The parameter plot of one swept setting: a line with markers for each
// chosen outcome, persons against the left axis and days against the right,
// both from 0 to their largest value rounded up to 1, 2 or 5 times a power
// of ten, as View / Fit to run rounds.
#include <algorithm>
#include <cmath>
#include <string>

#include "chart/chart.h"
#include "chart/fit_scale.h"
#include "chart/plot_parts.h"
#include "chart/text_buffer.h"
#include "model/shortest_text.h"

namespace {

// Full rows lie at 0, 1/5, ... 5/5 of the height, which makes six labels on each labelled side.
constexpr int kLabelledRows = 5;  // the grid's full rows, labelled on both sides

// The x axis is shared; each outcome takes the persons or the days axis by its in_days flag, and
// the has_ flags decide which sides get labels.
struct LineAxes {
    PlotAxis x, persons, days;
    bool has_persons = false, has_days = false;
};

// The swept values' span; a single value stands in the middle of a span of 2.
PlotAxis swept_axis(const std::vector<double>& values, int width) {
    // When no value is finite, low stays infinite above high, so plot_axis meets a span that is
    // not finite and leaves the scale NaN.
    double low = INFINITY, high = -INFINITY;
    for (double value : values) {
        if (!std::isfinite(value)) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A single swept value of 3 gives the axis 2 .. 4, which puts its points at half the width.
    if (low == high) return plot_axis(low - 1, high + 1, width);
    return plot_axis(low, high, width);
}

LineAxes line_axes(const ParameterPlot& plot, const ChartLayout& layout) {
    LineAxes axes;
    axes.x = swept_axis(plot.swept[0].values, layout.width);
    // Both largest values start at 0, so the axes always begin at 0 and negative values never
    // raise them.
    double largest_persons = 0, largest_days = 0;
    for (int o : plot.shown) {
        const bool days = plot_outcome_styles[o].in_days;
        (days ? axes.has_days : axes.has_persons) = true;
        double& largest = days ? largest_days : largest_persons;
        for (double value : plot.outcomes[o])
            if (std::isfinite(value)) largest = std::max(largest, value);
    }
    // The largest value is rounded up to 1, 2 or 5 times a power of ten, so a peak of 3700 gives
    // an axis up to 5000.
    axes.persons = plot_axis(0, round_up_to_1_2_5(largest_persons), layout.height);
    axes.days = plot_axis(0, round_up_to_1_2_5(largest_days), layout.height);
    return axes;
}

// The value of every full grid row, left of the frame or right of it.
void draw_row_labels(HDC dc, const ChartLayout& layout, const PlotAxis& axis, bool right) {
    for (int j = 0; j <= kLabelledRows; ++j) {
        // Text is drawn downward from y, so half a line height above the row centres the label on
        // it: height 1000 and line height 48 put row 2's label at 424.
        const int y = j * layout.height / kLabelledRows + layout.line_height / 2;
        // An axis max of 5000 gives the labels 0, 1000, ... 5000.
        const double value = static_cast<double>(static_cast<long double>(axis.max) * j / kLabelledRows);
        TextBuffer label;
        format_text(label, "%.6g", value);
        if (right) {
            draw_text(dc, layout.width + layout.tick, y, label);
        } else {
            draw_text_right_at(dc, layout, -layout.tick, y, label.text);
        }
    }
}

void draw_line_labels(HDC dc, const ChartLayout& layout, const LineAxes& axes, const std::string& swept) {
    const int w = layout.width, h = layout.height;
    TextBuffer label;
    // The x labels show the axis ends, which for a single swept value are that value minus and
    // plus one, not the value itself.
    format_text(label, "%s", shortest_text(axes.x.min).c_str());
    draw_text(dc, 0, -layout.label_drop, label);
    format_text(label, "%s", shortest_text(axes.x.max).c_str());
    draw_text(dc, w, -layout.label_drop, label);
    format_text(label, "%s", swept.c_str());
    draw_text(dc, w / 2 - layout.value_label, -layout.label_drop, label);
    // The units between the middle rows' labels.
    if (axes.has_persons) {
        draw_row_labels(dc, layout, axes.persons, false);
        // "persons" and "  /100K" sit at h/2 + zero_label and h/2, between the labels of the rows
        // at 0.4 and 0.6 of the height.
        format_text(label, "persons");
        draw_text(dc, -layout.unit_label, h / 2 + layout.zero_label, label);
        format_text(label, "  /100K");
        draw_text(dc, -layout.unit_label, h / 2, label);
    }
    if (axes.has_days) {
        draw_row_labels(dc, layout, axes.days, true);
        format_text(label, "days");
        draw_text(dc, w + layout.tick, h / 2 + layout.zero_label, label);
    }
}

// The half width is three fifths of a tick, at least 1: a tick of 10 gives a square 12 units wide.
int marker_half(const ChartLayout& layout) { return std::max(1, layout.tick * 3 / 5); }

void draw_marker(HDC dc, const ChartLayout& layout, HBRUSH brush, int x, int y) {
    const int m = marker_half(layout);
    // Top is y + m and bottom y - m because logical y grows upward here.
    const RECT box{x - m, y + m, x + m, y - m};
    FillRect(dc, &box, brush);
}

// Edges count as inside, as for the run chart's curves; kNoCoordinate marks a value that could not
// be placed.
bool in_frame(const ChartLayout& layout, int x, int y) {
    return x != kNoCoordinate && y != kNoCoordinate && x >= 0 && x <= layout.width && y >= 0 && y <= layout.height;
}

// One chain of segments through the points inside the frame, broken where a
// point is not, then a marker on each.
void draw_outcome(HDC dc, const ChartLayout& layout, const LineAxes& axes, const ParameterPlot& plot, int outcome) {
    const PlotOutcomeStyle& style = plot_outcome_styles[outcome];
    const PlotAxis& y_axis = style.in_days ? axes.days : axes.persons;
    const std::vector<double>& xs = plot.swept[0].values;
    const std::vector<double>& ys = plot.outcomes[outcome];
    HPEN pen = CreatePen(PS_SOLID, 0, style.colour);
    HGDIOBJ old = SelectObject(dc, pen);
    // joined says whether the pen rests on the previous point; a point outside the frame clears
    // it, so no segment bridges the gap.
    bool joined = false;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int x = plot_coordinate(axes.x, xs[i]), y = plot_coordinate(y_axis, ys[i]);
        if (!in_frame(layout, x, y)) {
            joined = false;
            continue;
        }
        if (joined) LineTo(dc, x, y);
        else MoveToEx(dc, x, y, nullptr);
        joined = true;
    }
    // The markers go in a second pass, after all of the outcome's segments, so its lines never
    // cross its own markers.
    HBRUSH brush = CreateSolidBrush(style.colour);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const int x = plot_coordinate(axes.x, xs[i]), y = plot_coordinate(y_axis, ys[i]);
        if (in_frame(layout, x, y)) draw_marker(dc, layout, brush, x, y);
    }
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteObject(pen);
}

std::string legend_name(int outcome) {
    const PlotOutcomeStyle& style = plot_outcome_styles[outcome];
    // Right-axis outcomes gain " (days)", e.g. "day_of_peak_I (days)"; this longer name is what
    // sizes the legend box.
    return std::string(style.name) + (style.in_days ? " (days)" : "");
}

// Where the legend goes: its sample lines' left end, its names' left end and
// its first row's top.
struct LegendPlace {
    int line_left, text_left, first_row;
};

LegendPlace legend_place(const ChartLayout& layout, const ParameterPlot& plot, bool right, bool top) {
    std::size_t longest = 0;
    for (int o : plot.shown) longest = std::max(longest, legend_name(o).size());
    // The sample line runs from line_left to text_left - label_drop, so it is legend_left -
    // legend_right long, the same as on the run chart's legend.
    const int sample = layout.legend_left - layout.legend_right + layout.label_drop;
    LegendPlace place{};
    if (right) {
        // On the right the longest name ends a tick inside the frame; on the left the sample lines
        // start two ticks in.
        place.text_left = layout.width - layout.tick - static_cast<int>(longest) * layout.char_width;
        place.line_left = place.text_left - sample;
    } else {
        place.line_left = 2 * layout.tick;
        place.text_left = place.line_left + sample;
    }
    const int rows = static_cast<int>(plot.shown.size());
    // At the top the first row starts half a line below the frame's top, as on the run chart; at
    // the bottom the rows are placed so that the last one ends two ticks above 0.
    place.first_row = top ? layout.height - layout.line_height / 2 : rows * layout.line_height + 2 * layout.tick;
    return place;
}

RECT legend_box(const ChartLayout& layout, const ParameterPlot& plot, const LegendPlace& place) {
    std::size_t longest = 0;
    for (int o : plot.shown) longest = std::max(longest, legend_name(o).size());
    const int rows = static_cast<int>(plot.shown.size());
    // The box reaches a tick beyond the rows and sample lines on every side but the right, which
    // is capped at the frame's edge.
    const int right =
        std::min(layout.width, place.text_left + static_cast<int>(longest) * layout.char_width + layout.tick);
    return RECT{place.line_left - layout.tick, place.first_row + layout.line_height / 2 - layout.tick, right,
                place.first_row - rows * layout.line_height - layout.tick};
}

// The corner whose box hides the fewest points: upper right first, then
// upper left, lower right, lower left.
LegendPlace legend_corner(const ChartLayout& layout, const LineAxes& axes, const ParameterPlot& plot) {
    // Each pair is {right, top}, listed in order of preference.
    const bool corners[][2] = {{true, true}, {false, true}, {true, false}, {false, false}};
    LegendPlace best{};
    // -1 marks that no corner has been counted yet; only a strictly smaller count replaces the
    // best, so among equal counts the earlier corner wins and the upper right wins when all are
    // equal.
    long long fewest = -1;
    for (const auto& corner : corners) {
        const LegendPlace place = legend_place(layout, plot, corner[0], corner[1]);
        const RECT box = legend_box(layout, plot, place);
        long long hidden = 0;
        for (int o : plot.shown) {
            const PlotAxis& y_axis = plot_outcome_styles[o].in_days ? axes.days : axes.persons;
            for (std::size_t i = 0; i < plot.swept[0].values.size(); ++i) {
                const int x = plot_coordinate(axes.x, plot.swept[0].values[i]);
                const int y = plot_coordinate(y_axis, plot.outcomes[o][i]);
                // Each point of each shown outcome counts once; only points inside the frame can
                // be hidden, and the box's top is its larger y.
                hidden += in_frame(layout, x, y) && x >= box.left && x <= box.right && y <= box.top && y >= box.bottom;
            }
        }
        if (fewest < 0 || hidden < fewest) {
            fewest = hidden;
            best = place;
        }
    }
    return best;
}

// On white over the lines, in the corner where it hides the fewest points:
// a sample line with a marker and the name of each outcome.
void draw_plot_legend(HDC dc, const ChartLayout& layout, const LineAxes& axes, const ParameterPlot& plot) {
    const LegendPlace place = legend_corner(layout, axes, plot);
    const RECT box = legend_box(layout, plot, place);
    // The white box is filled after the curves, so the points it covers are hidden behind the
    // legend.
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const int line_right = place.text_left - layout.label_drop;
    int y = place.first_row;
    for (int o : plot.shown) {
        const COLORREF colour = plot_outcome_styles[o].colour;
        const int middle = y - layout.line_height / 2;
        HPEN pen = CreatePen(PS_SOLID, 0, colour);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, place.line_left, middle, nullptr);
        LineTo(dc, line_right, middle);
        HBRUSH brush = CreateSolidBrush(colour);
        // The marker sits at the middle of the sample line, as it does on the curve.
        draw_marker(dc, layout, brush, (place.line_left + line_right) / 2, middle);
        DeleteObject(brush);
        SelectObject(dc, old);
        DeleteObject(pen);
        TextBuffer name;
        format_text(name, "%s", legend_name(o).c_str());
        draw_text(dc, place.text_left, y, name);
        y -= layout.line_height;
    }
}

}  // namespace

// The axes come first because the labels, the curves and the legend all place by them; outcomes
// are drawn in shown order, later ones over earlier, and the legend is drawn last, over
// everything.
void draw_plot_lines(HDC dc, const ChartLayout& layout, const ParameterPlot& plot) {
    const LineAxes axes = line_axes(plot, layout);
    draw_frame(dc, layout);
    draw_grid_columns(dc, layout);
    draw_grid_rows(dc, layout);
    draw_line_labels(dc, layout, axes, plot.swept[0].name);
    for (int o : plot.shown) draw_outcome(dc, layout, axes, plot, o);
    draw_plot_legend(dc, layout, axes, plot);
}
