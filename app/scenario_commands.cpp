#include "app/scenario_commands.h"

#include <string>

#include "dialogs/scenario_file.h"

namespace {

constexpr char kFilter[] = "Scenarios (*.scenario)\0*.scenario\0All files (*.*)\0*.*\0";

// The file dialog's record for a scenario in the working directory.
OPENFILENAMEA scenario_dialog(HWND owner, char* path, DWORD size, const char* title) {
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = size;
    dialog.lpstrTitle = title;
    dialog.lpstrDefExt = "scenario";
    // The working directory stays where temp.dat is written and deleted.
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    return dialog;
}

void report(HWND owner, const std::string& what, const std::string& error) {
    const std::string text = what + "\n" + error;
    MessageBoxA(owner, text.c_str(), "Error", MB_ICONERROR);
}

}  // namespace

bool open_scenario(HWND main_window, InterventionMode* scheme) {
    char path[MAX_PATH] = "";
    OPENFILENAMEA dialog = scenario_dialog(main_window, path, sizeof path, "Open scenario");
    dialog.Flags |= OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameA(&dialog)) return false;
    *scheme = model_parameters.mode < 0 ? NoIntervention : model_parameters.mode;
    std::string error;
    if (apply_scenario_file(path, scheme, &error)) return true;
    report(main_window, "The scenario was not opened:", error);
    return false;
}

void save_scenario_as(HWND main_window) {
    char path[MAX_PATH] = "quorvane.scenario";
    OPENFILENAMEA dialog = scenario_dialog(main_window, path, sizeof path, "Save scenario as");
    dialog.Flags |= OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameA(&dialog)) return;
    const InterventionMode scheme = model_parameters.mode < 0 ? NoIntervention : model_parameters.mode;
    std::string error;
    if (!write_scenario_file(path, scheme, &error)) report(main_window, "The scenario was not saved:", error);
}
