// LoadCursorA and SetCursor. The platform's cursors are Qt's standard
// shapes; a cursor other than the arrow is shown over the whole program, as
// the wait cursor during a print job must be.
#include <QCursor>
#include <QGuiApplication>

#include "platform/qt/qt_misc.h"

namespace {

HCURSOR__ arrow_cursor{Qt::ArrowCursor};
HCURSOR__ wait_cursor_shape{Qt::WaitCursor};
HCURSOR current_cursor = &arrow_cursor;
bool overriding = false;

}  // namespace

HCURSOR qt_current_cursor() { return current_cursor; }

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
    // Our resource scripts hold no cursors, so only the system's own exist.
    if (instance || !IS_INTRESOURCE(name)) return nullptr;
    if (name == IDC_ARROW) return &arrow_cursor;
    if (name == IDC_WAIT) return &wait_cursor_shape;
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR previous = current_cursor;
    current_cursor = cursor;
    if (!qGuiApp) return previous;
    if (cursor == &arrow_cursor) {
        // Back to the arrow: each window shows its class cursor again.
        if (overriding) QGuiApplication::restoreOverrideCursor();
        overriding = false;
        return previous;
    }
    QCursor shape(cursor ? cursor->shape : Qt::BlankCursor);
    if (overriding) QGuiApplication::changeOverrideCursor(shape);
    else QGuiApplication::setOverrideCursor(shape);
    overriding = true;
    return previous;
}

HICON LoadIconA(HINSTANCE, LPCSTR) {
    // Our resource scripts hold no icons: the window shows the platform's
    // default one.
    return nullptr;
}
