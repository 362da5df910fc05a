// How every parameter dialog is shown.
#pragma once

#include "platform/win32.h"

// Shows the named dialog modally over the owner and returns its result, 0
// after OK and 1 after Cancel. A dialog that cannot be shown is reported to
// the user, the program is asked to quit, and the result is 1.
int run_parameter_dialog(HWND owner, LPCSTR template_name, DLGPROC procedure);
