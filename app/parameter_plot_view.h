// The Parameter plot in the main window: the sweep's plot shown instead of
// the run chart until a command returns to the chart; printed and saved (as
// the sweep's CSV) while it is shown.
#pragma once

#include <string>

#include "chart/chart_overlays.h"
#include "dialogs/parameter_plot_dialog.h"
#include "chart/parameter_plot.h"
#include "platform/win32.h"

struct ShownParameterPlot {
    bool shown = false;
    SweepJob job;
    std::string csv;  // the sweep's rows, as quorvane-run sweep writes them
    ParameterPlot plot;
};

extern ShownParameterPlot shown_parameter_plot;

inline bool parameter_plot_shown() { return shown_parameter_plot.shown; }

// View / Parameter plot: the dialog, then the sweep. True when the window
// now shows a new plot; a cancelled dialog or sweep changes nothing.
bool open_parameter_plot(HWND window);

// The sweep of the request on the current settings, on worker threads while
// this thread shows the wait cursor and watches for Escape; then its plot is
// shown. False when it was stopped or failed (failures are reported).
bool make_parameter_plot(HWND window, const ParameterPlotRequest& request);

// Back to the run chart.
void leave_parameter_plot();

// Whether a command leaves the plot for the run chart: everything but
// printing, saving, help, exit and the two tool windows.
bool command_leaves_parameter_plot(unsigned id);

// What the window and the printed page show: the plot while it is shown,
// else the title page or the run chart with the overlays. *frame, when
// given and the plot is drawn, becomes its frame in the logical units left
// on the context.
void render_window_view(HDC dc, int left, int top, int right, int bottom, const ChartOverlays& overlays,
                        RECT* plot_frame = nullptr);

// File / Save data as while the plot is shown: its CSV under a name the
// user gives, reported and asked again when it cannot be written.
void save_parameter_plot_as(HWND window);
bool save_parameter_plot_csv(const std::string& path, std::string* reason);
