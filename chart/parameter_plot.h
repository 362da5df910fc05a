// The parameter plot: how a sweep's outcomes change with the swept settings.
// One swept setting gives a line with markers per chosen outcome (persons on
// the left axis, days on the right); two give a heat map of one outcome with
// a colour bar. Drawn on any device context, in the chart's frame and style.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/parameters.h"
#include "platform/win32.h"

// The outcomes of a sweep's rows, in the order of their columns.
enum PlotOutcome { kPeakI, kDayOfPeakI, kPeakB, kDayOfPeakB, kFinalS, kFinalR, kDaysReduced, kPlotOutcomes };

struct PlotOutcomeStyle {
    const char* name;  // the column's name
    COLORREF colour;
    bool in_days;  // on the right axis; persons on the left
};

extern const PlotOutcomeStyle plot_outcome_styles[kPlotOutcomes];

// The outcome with the column name, or -1.
int plot_outcome_named(std::string_view name);

struct SweptSetting {
    std::string name;            // "r0"
    std::string from, to, step;  // as typed
    std::vector<double> values;  // FROM, FROM + STEP, ... as run
};

// A sweep's results as the plot reads them.
struct ParameterPlot {
    InterventionMode scheme = NoIntervention;
    std::vector<std::string> fixed;               // "r0=3": the settings that differ from the defaults
    std::vector<SweptSetting> swept;              // one or two, the first outermost in the grid
    std::vector<double> outcomes[kPlotOutcomes];  // one value per scenario, in grid order
    std::vector<int> shown;                       // the outcomes drawn; a heat map shows the first
};

// The plot fitted into the device area as the chart is; a plot with no
// swept setting, more than two, or too few values draws its header only.
// *frame, when given, becomes the frame the values are drawn in, in the
// logical units the plot leaves the context mapped to (left 0, bottom 0).
void draw_parameter_plot(HDC dc, int left, int top, int right, int bottom, const ParameterPlot& plot,
                         RECT* frame = nullptr);

// The heat map's colour of a value at `share` (0 .. 1) of the way from the
// smallest value drawn to the largest; grey for a value that is no number.
COLORREF heat_colour(double share);
