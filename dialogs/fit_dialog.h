// The dialog of a fit to observed data: a check box and two bounds for each
// setting that may be fitted with the scheme.
#pragma once

#include <vector>

#include "fit/fit.h"
#include "platform/win32.h"

// The dialog's template for the scheme.
const char* fit_dialog_template(InterventionMode scheme);

// Shows it over the owner. True after Fit with at least one setting checked
// and every checked setting's bounds taken; *fitted then holds them. The
// checks are remembered for the next time.
bool ask_fit_settings(HWND owner, InterventionMode scheme, std::vector<FitSetting>* fitted);

// The dialog's procedure, for tests that drive it.
INT_PTR CALLBACK fit_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
