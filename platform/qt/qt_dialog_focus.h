// Dialog controls as window handles (GetDlgItem), their focus and selection,
// and the beep of a refused OK.
#pragma once

#include "platform/qt/qt_dialog.h"

// A dialog control reached through GetDlgItem.
struct ControlWindow : HWND__ {
    DialogWindow* dialog = nullptr;
    int id = 0;
};

// How many times MessageBeep has sounded; the offscreen platform makes no
// sound a test could hear.
int qt_beep_count();
