// The View menu: options that change what the chart shows, each a command
// that toggles it and a check mark that shows it.
#pragma once

#include "chart/chart_request.h"
#include "platform/win32.h"

// The window's choices; as at start until toggled.
extern ChartViewOptions view_options;

// Whether the command id toggles a view option.
bool is_view_option(unsigned id);
void toggle_view_option(unsigned id);
// Sets the menu's check marks from the options.
void check_view_options(HMENU menu);
// Resets every option to what it is at start.
void reset_view_options();
