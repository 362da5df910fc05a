#include "app/main_window.h"

#include <string>

#include "app/commands.h"
#include "app/fit_observed_command.h"
#include "dialogs/fit_to_run.h"
#include "app/kept_chart.h"
#include "app/kept_runs.h"
#include "app/legend_click.h"
#include "app/observed_commands.h"
#include "app/parameter_plot_view.h"
#include "app/plot_readout.h"
#include "app/print.h"
#include "app/readout.h"
#include "app/run_history.h"
#include "app/save_data.h"
#include "app/scenario_commands.h"
#include "app/view_options.h"
#include "app/window_chart.h"
#include "app/window_run.h"
#include "dialogs/dialogs.h"
#include "dialogs/sliders_dialog.h"
#include "model/run.h"
#include "settings/scheme.h"

namespace {

// Save data, Fit to run and Keep this run are greyed until there is a run; the check marks
// show the scheme the chart shows and the view options.
void update_menu(HWND window) {
    HMENU menu = GetMenu(window);
    if (!menu) return;
    for (unsigned id : {IDM_SAVE_DATA, IDM_FIT_TO_RUN, IDM_KEEP_RUN})
        EnableMenuItem(menu, id, MF_BYCOMMAND | (current_run.made ? MF_ENABLED : MF_GRAYED));
    // The shown parameter plot saves its sweep's rows.
    if (parameter_plot_shown()) EnableMenuItem(menu, IDM_SAVE_DATA, MF_BYCOMMAND | MF_ENABLED);
    const struct {
        unsigned id;
        InterventionMode mode;
    } schemes[] = {{IDM_CALCULATE, NoIntervention}, {IDM_ONE_TIME, OneTime}, {IDM_INTERMITTENT, Intermittent}};
    for (const auto& scheme : schemes)
        CheckMenuItem(menu, scheme.id,
                      MF_BYCOMMAND | (model_parameters.mode == scheme.mode ? MF_CHECKED : MF_UNCHECKED));
    check_view_options(menu);
    enable_observed_items(menu);
}

// The compared runs' legend rows, the menu and a repaint of the whole view,
// after anything that changes what the chart shows.
void show_changed_view(HWND window) {
    label_compared_runs();
    update_menu(window);
    discard_kept_chart();
    InvalidateRect(window, nullptr, TRUE);
}

// Runs the model with the scheme just chosen and has the window show the
// result, behind the message when temp.dat could not be written. The run it
// replaces is kept for comparing, unless it is the same run or keep_previous
// is false. False when a message was shown.
bool run_and_show(HWND window, InterventionMode mode, bool keep_previous, bool report) {
    ModelParameters next = model_parameters;
    next.mode = mode;
    if (keep_previous) keep_current_run_as_previous(next);
    model_parameters.mode = mode;
    SummaryGathering gathering = start_current_run();
    const bool written = run_for_window(model_parameters.mode, gather_summary_row, &gathering);
    record_current_run(gathering.summary);
    show_changed_view(window);
    if (!report) return true;
    if (!written) report_run_failure(window);
    const bool warned = report_non_finite_run(window);
    return written && !warned;
}

// The sliders follow every run made from the menus and the dialogs.
void run_and_repaint(HWND window, InterventionMode mode) {
    run_and_show(window, mode, true, true);
    sync_sliders();
}

InterventionMode current_scheme();

// A slider's move reruns the scheme the chart shows. Compare keeps the run
// from before the move, one previous run per drag rather than per position,
// and a failure is told once per move, not at every position of a drag.
void run_for_sliders(HWND window, bool first_of_move) {
    static bool reported_in_move = false;
    if (first_of_move) reported_in_move = false;
    if (parameter_plot_shown()) leave_parameter_plot();  // the chart shows the run the slider made
    if (!run_and_show(window, current_scheme(), first_of_move, !reported_in_move)) reported_in_move = true;
}

const SlidersHost sliders_host = {run_for_sliders};

// A scenario's settings take effect as the dialogs' would: with a new run.
void open_scenario_and_run(HWND window) {
    InterventionMode scheme;
    if (open_scenario(window, &scheme)) run_and_repaint(window, scheme);
}

InterventionMode current_scheme() { return scheme_of(model_parameters.mode); }

// Fitted values take effect as typed ones would: with a new run, then the
// fit's report over it.
void fit_observed_and_run(HWND window) {
    std::string report;
    if (!fit_to_observed_data(window, current_scheme(), &report)) return;
    run_and_repaint(window, current_scheme());
    if (!report.empty()) MessageBoxA(window, report.c_str(), "Fitted values", MB_ICONINFORMATION);
}

// The chart comes from its kept picture with the readout over it; the title
// page, or a chart that cannot be kept, is drawn straight on the window.
void paint(HWND window) {
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    if (parameter_plot_shown() && paint_kept_chart(dc, client)) {
        draw_plot_readout(dc, client);
    } else if (!parameter_plot_shown() && model_parameters.mode >= 0 && paint_kept_chart(dc, client)) {
        draw_readout(dc, client);
    } else {
        render_window_view(dc, client.left, client.top, client.right, client.bottom, window_chart_overlays());
    }
    EndPaint(window, &paint_info);
}

// Whatever the dialogs return, the command goes on: a cancelled dialog
// still switches to its scheme.
void dispatch_command(HWND window, unsigned id) {
    if (parameter_plot_shown() && command_leaves_parameter_plot(id)) {
        leave_parameter_plot();
        show_changed_view(window);
    }
    switch (id) {
        case IDM_PRINT: print_view(window); break;
        case IDM_PRINTER_SETUP: setup_printer(); break;
        case IDM_EXIT: DestroyWindow(window); break;
        case IDM_HELP: MessageBoxA(window, "Help menu is selected!", "Message", MB_ICONINFORMATION); break;
        case IDM_CALCULATE: run_and_repaint(window, NoIntervention); break;
        case IDM_MAIN_PARAMETERS:
            edit_main_parameters(window);
            run_and_repaint(window, scheme_of(model_parameters.mode));
            break;
        case IDM_ONE_TIME:
            edit_one_time_interventions(window);
            run_and_repaint(window, OneTime);
            break;
        case IDM_INTERMITTENT:
            edit_intermittent_intervention(window);
            run_and_repaint(window, Intermittent);
            break;
        case IDM_SCALE:
            edit_axis_scale(window);
            show_changed_view(window);
            break;
        case IDM_SAVE_DATA: save_data_as(window); break;
        case IDM_OPEN_SCENARIO: open_scenario_and_run(window); break;
        case IDM_SAVE_SCENARIO: save_scenario_as(window); break;
        case IDM_OPEN_OBSERVED:
            open_observed_data(window);
            show_changed_view(window);
            break;
        case IDM_FIT_OBSERVED: fit_observed_and_run(window); break;
        case IDM_PARAMETER_PLOT:
            if (open_parameter_plot(window)) show_changed_view(window);
            break;
        case IDM_FIT_TO_RUN:
            fit_chart_to_run(view_options.series_shown, view_options.log_y_axis);
            show_changed_view(window);
            break;
        case IDM_KEEP_RUN:
            keep_current_run();
            show_changed_view(window);
            break;
        case IDM_SLIDERS: show_sliders(window, &sliders_host); break;
        case IDM_CLEAR_KEPT_RUNS:
            clear_kept_runs();
            show_changed_view(window);
            break;
        default:
            if (is_view_option(id)) {
                toggle_view_option(id);
                show_changed_view(window);
            }
            break;  // 109, 113 and unknown ids: nothing
    }
}

}  // namespace

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: update_menu(window); return 0;
        case WM_DESTROY:
            close_sliders();
            release_kept_chart();
            PostQuitMessage(0);
            return 0;
        case WM_MOUSEMOVE:
            // Client coordinates, signed: a captured pointer can be left of or above the window.
            if (parameter_plot_shown())
                plot_readout_pointer_moved(window, static_cast<short>(LOWORD(lparam)),
                                           static_cast<short>(HIWORD(lparam)));
            else readout_pointer_moved(window, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
            return 0;
        case WM_LBUTTONDOWN:
            if (!parameter_plot_shown() &&
                toggle_series_at(window, static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))))
                show_changed_view(window);
            return 0;
        case WM_MOUSELEAVE:
            readout_pointer_left(window);
            plot_readout_pointer_left(window);
            return 0;
        case WM_PAINT: paint(window); return 0;
        case WM_COMMAND: dispatch_command(window, LOWORD(wparam)); return 0;
        default: return DefWindowProcA(window, message, wparam, lparam);
    }
}
