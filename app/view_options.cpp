#include "app/view_options.h"

#include "app/commands.h"
#include "app/observed_commands.h"
#include "chart/log_axis.h"

bool compare_runs = false;

namespace {

struct ViewOption {
    unsigned id;
    bool* on;
};

// One row per item of the View menu.
const ViewOption kViewOptions[] = {
    {IDM_COMPARE, &compare_runs},
    {IDM_LOG_AXIS, &log_y_axis},
    {IDM_SHOW_OBSERVED, &show_observed},
};

bool* option_of(unsigned id) {
    for (const ViewOption& option : kViewOptions)
        if (option.id == id) return option.on;
    return nullptr;
}

}  // namespace

bool is_view_option(unsigned id) { return option_of(id) != nullptr; }

void toggle_view_option(unsigned id) {
    if (bool* on = option_of(id)) *on = !*on;
}

void check_view_options(HMENU menu) {
    for (const ViewOption& option : kViewOptions)
        CheckMenuItem(menu, option.id, MF_BYCOMMAND | (*option.on ? MF_CHECKED : MF_UNCHECKED));
}

void reset_view_options() {
    for (const ViewOption& option : kViewOptions) *option.on = false;
}
