// "One-time intervention": the five scheduled reductions, three fields per
// slot. OK puts the windows in order.
#include "dialogs/dialog_fields.h"
#include "dialogs/dialog_procs.h"
#include "dialogs/dialog_rules.h"
#include "dialogs/dialog_runner.h"
#include "dialogs/dialogs.h"
#include "model/parameters.h"

namespace {

constexpr int kFirstField = 220;  // slot k, field j (redct, t_srt, t_stp): 220 + 3k + j

// Example: slot 2's t_srt (field 1) is 220 + 6 + 1 = 227.
int field_id(int slot, int field) { return kFirstField + 3 * slot + field; }

void show_one_time(HWND dialog) {
    // Five slots, each with redct, t_srt and t_stp shown in its own format.
    for (int k = 0; k < kOneTimeSlots; ++k) {
        const OneTimeIntervention& slot = model_parameters.one_time[k];
        show_field(dialog, field_id(k, 0), slot.redct, "%6.3f");
        show_field(dialog, field_id(k, 1), slot.t_srt, "%6.2f");
        show_field(dialog, field_id(k, 2), slot.t_stp, "%6.2f");
    }
}

bool read_one_time(HWND dialog) {
    for (int k = 0; k < kOneTimeSlots; ++k) {
        OneTimeIntervention& slot = model_parameters.one_time[k];
        // Stops at the first field that cannot be read; the fields before it are already stored in
        // model_parameters.
        if (!read_field(dialog, field_id(k, 0), &slot.redct) || !read_field(dialog, field_id(k, 1), &slot.t_srt) ||
            !read_field(dialog, field_id(k, 2), &slot.t_stp))
            return false;
    }
    return true;
}

bool confirm_one_time(HWND dialog) {
    if (!read_one_time(dialog)) return false;
    // The windows are ordered only after all slots have been read.
    order_one_time_windows(model_parameters.one_time);
    return true;
}

}  // namespace

// Uses the form of handle_parameter_dialog that takes a show function and a confirm function
// instead of a DialogTable.
INT_PTR CALLBACK one_time_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    return handle_parameter_dialog(dialog, message, wparam, show_one_time, confirm_one_time);
}

int edit_one_time_interventions(HWND owner) { return run_parameter_dialog(owner, "Cng_Para1", one_time_proc); }
