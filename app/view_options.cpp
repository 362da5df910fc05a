/*
 * Keeps the window's view choices in one record and ties each View menu check item to one of its
 * flags through a table of command id, flag address and starting value. Toggling, checking the
 * menu and resetting all walk that table, so a command reaches a flag only through its row.
 */
#include "app/view_options.h"

#include "app/commands.h"

ChartViewOptions view_options;

namespace {

struct ViewOption {
    unsigned id;
    bool* on;
    bool at_start;
};

// One row per check item of the View menu and its Series popup.
const ViewOption kViewOptions[] = {
    {IDM_COMPARE, &view_options.compare_runs, false},
    {IDM_LOG_AXIS, &view_options.log_y_axis, false},
    {IDM_RUN_SUMMARY, &view_options.run_summary, false},
    {IDM_SHADE_PERIODS, &view_options.shade_periods, false},
    {IDM_SHOW_SUSCEPTIBLE + 0, &view_options.series_shown[0], true},
    {IDM_SHOW_SUSCEPTIBLE + 1, &view_options.series_shown[1], true},
    {IDM_SHOW_SUSCEPTIBLE + 2, &view_options.series_shown[2], true},
    {IDM_SHOW_SUSCEPTIBLE + 3, &view_options.series_shown[3], true},
    {IDM_SHOW_SUSCEPTIBLE + 4, &view_options.series_shown[4], true},
    {IDM_SHOW_OBSERVED, &view_options.show_observed, false},
};
// The series rows step the id up from IDM_SHOW_SUSCEPTIBLE, so the build stops unless those ids
// run on without gaps to IDM_SHOW_DAILY_INFECTED.
static_assert(IDM_SHOW_SUSCEPTIBLE + kSeriesCount - 1 == IDM_SHOW_DAILY_INFECTED);

// Linear search over the table; an id with no row gives null, which is_view_option and
// toggle_view_option rely on.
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
    for (const ViewOption& option : kViewOptions) *option.on = option.at_start;
}
