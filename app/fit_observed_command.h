// View, Fit to observed data: the dialog, the fit with the wait cursor and
// Escape to stop it, and its values applied as if typed and confirmed.
#pragma once

#include <string>

#include "model/parameters.h"
#include "platform/win32.h"

// True when fitted values were applied; the caller runs the scheme and
// then shows *report (empty when there is nothing more to say).
bool fit_to_observed_data(HWND main_window, InterventionMode scheme, std::string* report);
