#include "app/main_window.h"

#include "app/commands.h"
#include "app/print.h"
#include "app/window_run.h"
#include "chart/view.h"
#include "dialogs/dialogs.h"
#include "model/run.h"

namespace {

// Runs the model with the scheme just chosen and has the window show the
// result.
void run_and_repaint(HWND window, InterventionMode mode) {
    model_parameters.mode = mode;
    run_for_window(window, model_parameters.mode);
    InvalidateRect(window, nullptr, TRUE);
}

void paint(HWND window) {
    PAINTSTRUCT paint_info;
    HDC dc = BeginPaint(window, &paint_info);
    RECT client;
    GetClientRect(window, &client);
    render_view(dc, client.left, client.top, client.right, client.bottom);
    EndPaint(window, &paint_info);
}

// Whatever the dialogs return, the command goes on: a cancelled dialog
// still switches to its scheme.
void dispatch_command(HWND window, unsigned id) {
    switch (id) {
        case IDM_PRINT: print_view(window); break;
        case IDM_PRINTER_SETUP: setup_printer(); break;
        case IDM_EXIT: DestroyWindow(window); break;
        case IDM_HELP:
            MessageBoxA(window, "Help menu is selected!", "Message", MB_ICONINFORMATION);
            break;
        case IDM_CALCULATE: run_and_repaint(window, NoIntervention); break;
        case IDM_MAIN_PARAMETERS:
            edit_main_parameters(window);
            run_and_repaint(window, model_parameters.mode < 0 ? NoIntervention : model_parameters.mode);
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
            InvalidateRect(window, nullptr, TRUE);
            break;
        default: break;  // 109, 113 and unknown ids: nothing
    }
}

}  // namespace

LRESULT CALLBACK main_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_CREATE: return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_PAINT:
            paint(window);
            return 0;
        case WM_COMMAND:
            dispatch_command(window, LOWORD(wparam));
            return 0;
        default: return DefWindowProcA(window, message, wparam, lparam);
    }
}
