// "Change Scale of Axis": the chart's ranges, stored as typed in any order.
#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialogs.h"
#include "model/parameters.h"

namespace {

enum : int {
    kXMinField = 201,
    kXMaxField = 202,
    kYMinField = 203,
    kYMaxField = 204,
};

constexpr const char* kScaleFormat = "%12.5g";

void show_axis_scale(HWND dialog) {
    show_field(dialog, kXMinField, chart_scale.xmin, kScaleFormat);
    show_field(dialog, kXMaxField, chart_scale.xmax, kScaleFormat);
    show_field(dialog, kYMinField, chart_scale.ymin, kScaleFormat);
    show_field(dialog, kYMaxField, chart_scale.ymax, kScaleFormat);
}

bool confirm_axis_scale(HWND dialog) {
    return read_field(dialog, kXMinField, &chart_scale.xmin) && read_field(dialog, kXMaxField, &chart_scale.xmax) &&
           read_field(dialog, kYMinField, &chart_scale.ymin) && read_field(dialog, kYMaxField, &chart_scale.ymax);
}

}  // namespace

INT_PTR CALLBACK axis_scale_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, show_axis_scale, confirm_axis_scale);
}

int edit_axis_scale(HWND owner) { return run_parameter_dialog(owner, "Cng_Scale", axis_scale_proc); }
