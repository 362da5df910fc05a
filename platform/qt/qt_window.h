// What the Qt layer's windows share: every HWND, the main window or a dialog,
// is one of these records, so that owners and message boxes can reach the
// Qt widget behind any handle.
#pragma once

#include "platform/win32.h"

class QWidget;

struct HWND__ {
    virtual ~HWND__() = default;
    QWidget* widget = nullptr;  // the widget that shows this window; null once destroyed
};

// The widget of a window handle, or null for no window.
inline QWidget* qt_widget_of(HWND window) { return window ? window->widget : nullptr; }
