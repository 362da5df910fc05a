// Cursors, icons and message boxes of the layer.
#pragma once

#include <Qt>

#include "platform/win32.h"

// A cursor is one of Qt's standard shapes.
struct HCURSOR__ {
    Qt::CursorShape shape;
};

// The cursor SetCursor last made current; the arrow before any call.
HCURSOR qt_current_cursor();
