#include "app/save_data.h"

#include <cctype>

#include "app/file_dialog.h"
#include "app/parameter_plot_view.h"
#include "app/run_history.h"
#include "model/replace_file.h"
#include "model/run.h"
#include "model/run_steps.h"

namespace {

struct SavedRun {
    const ModelParameters* settings;
    RunText text;
};

// The run is made again from the settings it was made from, into the file:
// the same steps give the same rows, byte for byte, whatever the dialogs
// have changed since.
bool write_saved_run(std::FILE* file, void* context) {
    const SavedRun& run = *static_cast<const SavedRun*>(context);
    const ModelParameters today = model_parameters;
    model_parameters = *run.settings;
    start_run();
    const bool written = write_run(run.settings->mode, file, run.text);
    model_parameters = today;
    return written;
}

constexpr char kFilter[] = "Data files (*.dat)\0*.dat\0CSV files (*.csv)\0*.csv\0All files (*.*)\0*.*\0";
constexpr DWORD kCsvFilter = 2;

constexpr DWORD kDataFilter = 1;

// The type saved last is offered again, with a name of that type: the one
// the saved name says, else the one chosen in the dialog.
DWORD chosen_filter = kDataFilter;

}  // namespace

bool names_csv(const std::string& path) {
    constexpr char kSuffix[] = ".csv";
    constexpr size_t kLength = sizeof kSuffix - 1;
    if (path.size() < kLength) return false;
    for (size_t i = 0; i < kLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(path[path.size() - kLength + i]);
        if (std::tolower(c) != kSuffix[i]) return false;
    }
    return true;
}

bool save_current_run(const std::string& path, std::string* reason) {
    SavedRun run{&current_run.settings, names_csv(path) ? RunText::Csv : RunText::TempDat};
    return replace_file(path, write_saved_run, &run, reason);
}

// A save that fails is reported and the dialog comes back with the same
// name, so that the user can correct it or cancel.
void save_data_as(HWND main_window) {
    if (parameter_plot_shown()) return save_parameter_plot_as(main_window);
    if (!current_run.made) return;
    const bool csv = chosen_filter == kCsvFilter;
    std::string name = csv ? "quorvane.csv" : "quorvane.dat";
    for (;;) {
        FileDialog dialog;
        prepare_file_dialog(&dialog, main_window, name.c_str(), "Save data as", kFilter, csv ? "csv" : "dat",
                            OFN_OVERWRITEPROMPT);
        dialog.record.nFilterIndex = chosen_filter;
        if (!GetSaveFileNameA(&dialog.record)) return;
        std::string reason;
        if (save_current_run(dialog.path, &reason)) {
            const std::string path = dialog.path;
            const bool dat = path.size() > 4 && path.compare(path.size() - 4, 4, ".dat") == 0;
            chosen_filter = names_csv(path) ? kCsvFilter : dat ? kDataFilter : dialog.record.nFilterIndex;
            return;
        }
        const std::string text = "Cannot save " + std::string(dialog.path) + ":\n" + reason;
        MessageBoxA(main_window, text.c_str(), "Error", MB_ICONERROR);
        name = dialog.path;
    }
}
