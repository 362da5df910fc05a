// The parameter plot's frame of reference: the mapping, the axes, the header
// and the choice between lines and a heat map.
#include "chart/parameter_plot.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "chart/chart.h"
#include "chart/coordinates.h"
#include "chart/plot_parts.h"
#include "chart/text_buffer.h"

// Persons in the colours the run chart gives I, B, S and R; days in darker
// companions of their persons.
const PlotOutcomeStyle plot_outcome_styles[kPlotOutcomes] = {
    {"peak_I", 0x0000FF, false},       {"day_of_peak_I", 0x000080, true}, {"peak_B", 0x000000, false},
    {"day_of_peak_B", 0x808080, true}, {"final_S", 0xC0C000, false},      {"final_R", 0x00A000, false},
    {"days_reduced", 0xFF0000, true},
};

// Compares the name exactly against each column name in table order, so the index found is also
// the PlotOutcome of that column; a name matching none gives -1.
int plot_outcome_named(std::string_view name) {
    for (int o = 0; o < kPlotOutcomes; ++o)
        if (name == plot_outcome_styles[o].name) return o;
    return -1;
}

// The scale stays NaN when min and max are equal, when their difference is not finite, or when
// length divided by that difference comes out infinite or zero. For example, min 0, max 50 and
// length 1000 give a scale of 20 logical units per unit of value.
PlotAxis plot_axis(double min, double max, int length) {
    PlotAxis axis{min, max, std::numeric_limits<double>::quiet_NaN()};
    const long double range = static_cast<long double>(max) - min;
    if (range == 0 || !std::isfinite(range)) return axis;
    const double scale = static_cast<double>(length / range);
    if (std::isfinite(scale) && scale != 0) axis.scale = scale;
    return axis;
}

// Adds 0.5 before integer_coordinate truncates, so the value is rounded as the curves' values are.
// With min 0 and scale 20, the value 12.33 gives 247.1 and so coordinate 247. The start value
// kNoCoordinate is what in_frame tests against.
int plot_coordinate(const PlotAxis& axis, double value) {
    const long double position = (static_cast<long double>(value) - axis.min) * axis.scale + 0.5L;
    int coordinate = kNoCoordinate;
    integer_coordinate(position, &coordinate);
    return coordinate;
}

// The width is estimated as length times char_width, as if every character were equally wide, and
// the text then ends at x; five characters of width 20 start at x - 100.
void draw_text_right_at(HDC dc, const ChartLayout& layout, int x, int y, const char* text) {
    TextBuffer line;
    format_text(line, "%s", text);
    draw_text(dc, x - line.length * layout.char_width, y, line);
}

// The text starts half the estimated width left of x; five characters of width 20 start at x - 50.
void draw_text_centred_at(HDC dc, const ChartLayout& layout, int x, int y, const char* text) {
    TextBuffer line;
    format_text(line, "%s", text);
    draw_text(dc, x - line.length * layout.char_width / 2, y, line);
}

namespace {

// Every mode other than OneTime and Intermittent reads as no intervention.
const char* scheme_text(InterventionMode scheme) {
    switch (scheme) {
        case OneTime: return "One-time intervention";
        case Intermittent: return "Intermittent intervention";
        default: return "No intervention";
    }
}

// A separator goes before every part except the one joined while the text is still empty, so
// {"r0=3", "gamma=0.2"} with ", " gives "r0=3, gamma=0.2", and no parts give an empty string.
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// The bounds and step appear as typed, but the count is that of the values actually run, e.g. "r0
// from 1 to 3 by 0.5 (5 values)".
std::string sweep_text(const SweptSetting& swept) {
    return swept.name + " from " + swept.from + " to " + swept.to + " by " + swept.step + " (" +
           std::to_string(swept.values.size()) + " values)";
}

}  // namespace

// The scheme, what was set apart from the defaults, and what was swept.
void draw_plot_header(HDC dc, const ChartLayout& layout, const ParameterPlot& plot) {
    // The three header lines run downward from header_top, which chart_layout puts above the
    // frame, each a line height below the one before.
    int y = layout.header_top;
    TextBuffer line;
    format_text(line, "QUORVANE parameter plot : %s", scheme_text(plot.scheme));
    draw_text(dc, 0, y, line);
    y -= layout.line_height;
    const std::string fixed = plot.fixed.empty() ? "the defaults" : joined(plot.fixed, ", ");
    format_text(line, "Settings: %s", fixed.c_str());
    draw_text(dc, 0, y, line);
    y -= layout.line_height;
    std::vector<std::string> sweeps;
    for (const SweptSetting& swept : plot.swept) sweeps.push_back(sweep_text(swept));
    // Two sweeps read as "a from ... x b from ...", with " x " between them.
    format_text(line, "Sweep: %s", joined(sweeps, " x ").c_str());
    draw_text(dc, 0, y, line);
}

void draw_parameter_plot(HDC dc, int left, int top, int right, int bottom, const ParameterPlot& plot, RECT* frame) {
    // The run chart's logical window: the frame with a fifth of its height
    // around it.
    const long double h = plot_frame.plot_height;
    set_chart_mapping(dc, left, top, right, bottom, static_cast<double>(2.4 * h), static_cast<double>(1.4 * h),
                      static_cast<double>(0 - 0.2 * h), static_cast<double>(h + 0.2 * h));
    // The chart font has to be selected before measured_chart_layout reads the context, or line
    // height and character width would come from the stock font.
    HFONT font = create_chart_font();
    HGDIOBJ stock_font = SelectObject(dc, font);
    const ChartLayout layout = measured_chart_layout(dc);

    draw_plot_header(dc, layout, plot);
    // The scenario count is the product of the sweeps' value counts, e.g. 5 by 4 gives 20; any
    // empty sweep makes it 0.
    std::size_t scenarios = 1;
    for (const SweptSetting& swept : plot.swept) scenarios *= swept.values.size();
    // The lines or the heat map are drawn only when every shown outcome is a valid index holding
    // exactly one value per scenario; otherwise, or with three or more sweeps, the header alone is
    // drawn.
    bool complete = !plot.swept.empty() && scenarios > 0 && !plot.shown.empty();
    for (int o : plot.shown) complete = complete && o >= 0 && o < kPlotOutcomes && plot.outcomes[o].size() == scenarios;
    if (complete && plot.swept.size() == 1) draw_plot_lines(dc, layout, plot);
    if (complete && plot.swept.size() == 2) draw_heat_map(dc, layout, plot);
    // The frame is written even when only the header was drawn; the top is the layout height
    // because logical y grows upward.
    if (frame) *frame = {0, layout.height, plot.swept.size() == 2 ? heat_map_width(layout) : layout.width, 0};

    // The stock font goes back into the context before the created font is deleted, so the context
    // never holds a deleted font.
    SelectObject(dc, stock_font);
    DeleteObject(font);
}
