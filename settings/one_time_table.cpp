// "One-time intervention": the five scheduled reductions, three fields per
// slot (controls IDC_REDCT1 + 3(k - 1) + j for slot k). OK puts the windows
// in order.
#include "resources/resource.h"
#include "settings/dialog_rules.h"
#include "settings/dialog_table.h"

namespace {

// The slot is a 0-based index into one_time, while the field names count from 1.
template <int slot, double OneTimeIntervention::*value>
double* slot_setting(DialogState& state) {
    return &(state.parameters->one_time[slot].*value);
}

// The control is IDC_REDCT1 + 3 * slot, so slot 2 gives 220 + 6 = 226, which is IDC_REDCT3. The
// start and stop fields count the same way from IDC_TSRT1 and IDC_TSTP1.
template <int slot>
constexpr DialogField redct(std::string_view name) {
    return {name,  IDC_REDCT1 + 3 * slot, slot_setting<slot, &OneTimeIntervention::redct>, "%6.3f",
            false, reduction_at_most_one};
}
template <int slot>
constexpr DialogField start(std::string_view name) {
    return {name, IDC_TSRT1 + 3 * slot, slot_setting<slot, &OneTimeIntervention::t_srt>, "%6.2f", false, nullptr};
}
template <int slot>
constexpr DialogField stop(std::string_view name) {
    return {name, IDC_TSTP1 + 3 * slot, slot_setting<slot, &OneTimeIntervention::t_stp>, "%6.2f", false, nullptr};
}

// The fields run slot by slot in reduction, start and stop order, so a refusal's field index is 3
// * slot + j.
constexpr DialogField kFields[] = {
    redct<0>("redct1"), start<0>("start1"), stop<0>("stop1"),   redct<1>("redct2"), start<1>("start2"),
    stop<1>("stop2"),   redct<2>("redct3"), start<2>("start3"), stop<2>("stop3"),   redct<3>("redct4"),
    start<3>("start4"), stop<3>("stop4"),   redct<4>("redct5"), start<4>("start5"), stop<4>("stop5"),
};
// Fifteen fields is exactly kMaxDialogFields, so one more field per slot fails to compile.
static_assert(std::size(kFields) == kOneTimeSlots * 3 && std::size(kFields) <= kMaxDialogFields);

// order_one_time_windows only raises values, so these rules never refuse an OK.
DialogRefusal order_windows(DialogState& state) {
    order_one_time_windows(state.parameters->one_time);
    return {-1, nullptr};
}

}  // namespace

// With no prepare, the fields show the windows as stored.
const DialogTable one_time_table = {"Cng_Para1", kFields, nullptr, order_windows};
