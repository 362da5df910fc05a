// Drop-down lists (COMBOBOX with CBS_DROPDOWNLIST) in dialogs: a QComboBox
// behind the control, its items and selection through the CB_ messages.
#pragma once

#include "platform/qt/qt_dialog.h"

class QWidget;

// The control of a template; its choice by the user reaches the procedure
// as WM_COMMAND with CBN_SELCHANGE in the high word.
QWidget* make_combo_box(const rc::DialogControl& control, DialogWindow* dialog, DialogBaseUnits units);

// Answers a CB_ message sent to a combo box: true with *result when the
// widget is one and the message is known.
bool combo_box_message(QWidget* widget, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
