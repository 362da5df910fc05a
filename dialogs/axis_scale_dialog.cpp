// "Change Scale of Axis": the chart's ranges, stored as typed in any order.
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialog_table.h"
#include "dialogs/dialogs.h"

namespace {

// One instance per ChartScale member returns that range's address in the state's scale, so each
// table row needs no function of its own.
template <double ChartScale::*range>
double* scale_setting(DialogState& state) {
    return &(state.scale->*range);
}

constexpr const char* kScaleFormat = "%12.5g";

// Rows in the order OK stores them, with control ids 201 to 204, all shown with kScaleFormat.
constexpr DialogField kFields[] = {
    {"xmin", 201, scale_setting<&ChartScale::xmin>, kScaleFormat, false, nullptr},
    {"xmax", 202, scale_setting<&ChartScale::xmax>, kScaleFormat, false, nullptr},
    {"ymin", 203, scale_setting<&ChartScale::ymin>, kScaleFormat, false, nullptr},
    {"ymax", 204, scale_setting<&ChartScale::ymax>, kScaleFormat, false, nullptr},
};

}  // namespace

// Template "Cng_Scale" with the four fields; the remaining two entries are null.
const DialogTable axis_scale_table = {"Cng_Scale", kFields, nullptr, nullptr};

INT_PTR CALLBACK axis_scale_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, axis_scale_table);
}

// Returns 0 after OK and 1 after Cancel.
int edit_axis_scale(HWND owner) { return run_parameter_dialog(owner, axis_scale_table.template_name, axis_scale_proc); }
