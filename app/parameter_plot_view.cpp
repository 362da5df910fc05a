/*
 * Holds the parameter plot the window shows, in shown_parameter_plot. Open_parameter_plot asks for
 * a request and make_parameter_plot runs the sweep into both a plot and its CSV text.
 * Render_window_view then draws either that plot or the run chart, and the save functions write
 * the kept CSV. Leave_parameter_plot only lowers the shown flag, so the last plot's data stay
 * until the next sweep.
 */
#include "app/parameter_plot_view.h"

#include <cstring>

#include "app/commands.h"
#include "app/escape_watch.h"
#include "app/file_dialog.h"
#include "app/shell_state.h"
#include "chart/view.h"
#include "model/replace_file.h"
#include "model/run.h"
#include "settings/scheme.h"
#include "sweep/sweep.h"
#include "sweep/sweep_plot.h"

ShownParameterPlot shown_parameter_plot;

namespace {

InterventionMode shown_scheme() { return scheme_of(model_parameters.mode); }

// Replace_file's writer: it is true only when every byte of the text was written.
bool write_text(std::FILE* file, void* context) {
    const std::string& text = *static_cast<const std::string*>(context);
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

}  // namespace

bool open_parameter_plot(HWND window) {
    ParameterPlotRequest request;
    if (!ask_parameter_plot(window, shown_scheme(), &request)) return false;
    return make_parameter_plot(window, request);
}

bool make_parameter_plot(HWND window, const ParameterPlotRequest& request) {
    HCURSOR previous_cursor = SetCursor(wait_cursor);
    EscapeWatch watch;
    SweepReport report;
    SweepRows rows;
    std::string csv, error;
    // Escape can stop the sweep, with the keyboard polled through the watch at most every 50 ms.
    const bool made = sweep_csv(request.job, SweepStop{escape_pressed, &watch}, &csv, &rows, &report, &error);
    SetCursor(previous_cursor);
    // A sweep stopped with Escape ends quietly and leaves the shown plot as it was.
    if (report.stopped) return false;
    ParameterPlot plot;
    if (!made || !plot_of_sweep(request.job, rows, request.outcomes, &plot, &error)) {
        const std::string text = "The sweep did not run:\n" + error;
        MessageBoxA(window, text.c_str(), "Error", MB_ICONERROR);
        return false;
    }
    // The new plot replaces the old one and is shown before any warning appears.
    shown_parameter_plot = {true, request.job, std::move(csv), std::move(plot)};
    if (report.non_finite > 0) {
        // For example, "3 of 20 scenarios are not finite".
        const std::string text = std::to_string(report.non_finite) + " of " + std::to_string(request.job.scenarios) +
                                 " scenarios are not finite: their rows hold nan or inf";
        MessageBoxA(window, text.c_str(), "Warning", MB_ICONWARNING);
    }
    return true;
}

// Only the flag is cleared, so the plot and its CSV remain stored.
void leave_parameter_plot() { shown_parameter_plot.shown = false; }

bool command_leaves_parameter_plot(unsigned id) {
    // Printing, saving, help, exit, the sweep itself and the sliders keep the plot shown; every
    // other command leaves it.
    for (unsigned kept : {IDM_PRINT, IDM_PRINTER_SETUP, IDM_SAVE_DATA, IDM_SAVE_SCENARIO, IDM_HELP, IDM_EXIT,
                          IDM_PARAMETER_PLOT, IDM_SLIDERS})
        if (id == kept) return false;
    return true;
}

void render_window_view(HDC dc, int left, int top, int right, int bottom, const ChartOverlays& overlays,
                        RECT* plot_frame) {
    // The plot_frame argument is passed on only when the parameter plot is drawn.
    if (parameter_plot_shown())
        draw_parameter_plot(dc, left, top, right, bottom, shown_parameter_plot.plot, plot_frame);
    else render_view(dc, left, top, right, bottom, overlays);
}

bool save_parameter_plot_csv(const std::string& path, std::string* reason) {
    // The CSV is copied so that a non-const pointer can be handed to the writer.
    std::string text = shown_parameter_plot.csv;
    return replace_file(path, write_text, &text, reason);
}

void save_parameter_plot_as(HWND window) {
    constexpr char kFilter[] = "CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0";
    std::string name = "parameter_plot.csv";
    // After a failed save the dialog opens again and offers the failed path, until a save succeeds
    // or the dialog is cancelled.
    for (;;) {
        FileDialog dialog;
        prepare_file_dialog(&dialog, window, name.c_str(), "Save data as", kFilter, "csv", OFN_OVERWRITEPROMPT);
        if (!GetSaveFileNameA(&dialog.record)) return;
        std::string reason;
        if (save_parameter_plot_csv(dialog.path, &reason)) return;
        const std::string text = "Cannot save " + std::string(dialog.path) + ":\n" + reason;
        MessageBoxA(window, text.c_str(), "Error", MB_ICONERROR);
        name = dialog.path;
    }
}
