/*
 * Asks which settings to fit, fits them to window_observed under a wait cursor, and applies the
 * fitted values.
 */
#include "app/fit_observed_command.h"

#include "app/escape_watch.h"
#include "dialogs/fit_dialog.h"
#include "app/observed_commands.h"
#include "app/shell_state.h"
#include "fit/fit_report.h"

bool fit_to_observed_data(HWND main_window, InterventionMode scheme, std::string* report) {
    // Without observed data the command quietly does nothing.
    if (!has_observed_data()) return false;
    std::vector<FitSetting> fitted;
    if (!ask_fit_settings(main_window, scheme, &fitted)) return false;

    HCURSOR previous_cursor = SetCursor(wait_cursor);
    EscapeWatch watch;
    FitResult result;
    std::string error;
    const bool fitted_ok =
        fit_observed(current_settings(), scheme, fitted, window_observed, &result, &error, escape_pressed, &watch);
    // The cursor is restored before any message box appears.
    SetCursor(previous_cursor);
    if (!fitted_ok) {
        const std::string text = "The fit did not run:\n" + error;
        MessageBoxA(main_window, text.c_str(), "Error", MB_ICONERROR);
        return false;
    }
    *report = fit_message(result, fitted);
    // A fit stopped with Escape is applied only after the user says yes. The report is then
    // cleared, because the question box has already shown it.
    if (result.stopped) {
        const std::string question = *report + "\n\nApply these values?";
        if (MessageBoxA(main_window, question.c_str(), "Fit stopped", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        report->clear();
    }
    // Storage stays alive until apply_named_settings returns.
    std::vector<std::string> storage;
    return apply_named_settings(fitted_setting_texts(result, &storage), &error);
}
