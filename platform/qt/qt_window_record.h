// The layer's own windows: top-level windows made by CreateWindowExA from a
// registered class, with a menu bar and a client area that the window
// procedure paints.
#pragma once

#include <QImage>
#include <QRect>
#include <string>

#include "platform/qt/qt_window.h"

class QMainWindow;
class QMenuBar;
class QPainter;

// A class registered with RegisterClassA.
struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::string menu_name;
};

struct QtWindow;

// GetMenu's handle: the menu bar of one window.
struct HMENU__ {
    QtWindow* window = nullptr;
};

struct QtWindow : HWND__ {
    const WindowClass* window_class = nullptr;
    QMainWindow* frame = nullptr;  // also `widget`
    QWidget* client = nullptr;     // the client area, below the menu bar
    QMenuBar* menu_bar = nullptr;  // the class menu; on the frame from the first show
    bool destroyed = false;
    // Between BeginPaint and EndPaint: the painter and the device context on it.
    QPainter* painter = nullptr;
    HDC paint_dc = nullptr;
    bool in_paint_event = false;  // Qt's paint event is running for the client area
    QRect update_rect;            // what that paint event asks for
    QImage offscreen;             // where a paint outside a paint event goes
    HMENU__ menu{this};           // what GetMenu hands out
    bool track_leave = false;     // TrackMouseEvent asked for WM_MOUSELEAVE
};

// The record of one of this layer's windows; null for another kind of HWND
// (a dialog) or a window that has been destroyed.
QtWindow* qt_window_record(HWND window);

// A registered class by name, without regard to case; null if none.
const WindowClass* qt_find_window_class(const char* name);
