// How every parameter dialog is shown.
#pragma once

#include "settings/dialog_table.h"
#include "platform/win32.h"

// Shows the named dialog modally over the owner and returns its result, 0
// after OK and 1 after Cancel. A dialog that cannot be shown is reported to
// the user, the program is asked to quit, and the result is 1.
int run_parameter_dialog(HWND owner, LPCSTR template_name, DLGPROC procedure);

// What Windows programs do when a field is refused: a beep, the field
// focused with its text selected, ready to be typed over, and the reason in
// a balloon tip at the field until the next key.
void point_at_refused_field(HWND dialog, int id, const char* reason);

// The message handling every parameter dialog shares: WM_INITDIALOG shows the
// table's fields and asks for the focus on the first one; OK reads them and
// applies the dialog's rules, and ends the dialog with 0 when every field was
// taken, else leaves it open; Cancel ends it with 1; Help and every other
// message do nothing.
INT_PTR handle_parameter_dialog(HWND dialog, UINT message, WPARAM wparam, const DialogTable& table);
