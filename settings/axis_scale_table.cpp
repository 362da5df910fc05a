// "Change Scale of Axis": the chart's ranges, stored as typed in any order.
#include "resources/resource.h"
#include "settings/dialog_table.h"

namespace {

// Yields one accessor per ChartScale member, each pointing into the scale that the DialogState
// holds.
template <double ChartScale::*range>
double* scale_setting(DialogState& state) {
    return &(state.scale->*range);
}

constexpr const char* kScaleFormat = "%12.5g";

// No row has a check, and the table has no rules, so xmin above xmax is stored just as typed.
constexpr DialogField kFields[] = {
    {"xmin", IDC_XMIN, scale_setting<&ChartScale::xmin>, kScaleFormat, false, nullptr},
    {"xmax", IDC_XMAX, scale_setting<&ChartScale::xmax>, kScaleFormat, false, nullptr},
    {"ymin", IDC_YMIN, scale_setting<&ChartScale::ymin>, kScaleFormat, false, nullptr},
    {"ymax", IDC_YMAX, scale_setting<&ChartScale::ymax>, kScaleFormat, false, nullptr},
};

}  // namespace

const DialogTable axis_scale_table = {"Cng_Scale", kFields, nullptr, nullptr};
