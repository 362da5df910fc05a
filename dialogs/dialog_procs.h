// The procedures of the four parameter dialogs. Each shows the settings it
// edits at WM_INITDIALOG; OK stores the fields in order and stops at the first
// one that is refused, leaving the dialog open; Cancel ends the dialog with 1;
// Help does nothing.
#pragma once

#include "platform/win32.h"

INT_PTR CALLBACK main_parameters_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK one_time_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK intermittent_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK axis_scale_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
