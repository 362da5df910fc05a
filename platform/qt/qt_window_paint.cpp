// BeginPaint / EndPaint and the default window procedure.
//
// WM_PAINT reaches the window procedure from the client area's paint event,
// where a painter on the widget is allowed. A BeginPaint outside that event
// has nothing invalid to paint, as on Windows: its drawing goes to an
// off-screen image of the client area's size and is not shown.
#include <QMainWindow>
#include <QPainter>

#include "platform/gdi/gdi_handles.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

namespace {

QPainter* begin_painter(QtWindow* window) {
    if (window->in_paint_event) return new QPainter(window->client);
    QSize size = window->client->size().expandedTo(QSize(1, 1));
    if (window->offscreen.size() != size) window->offscreen = QImage(size, QImage::Format_RGB32);
    return new QPainter(&window->offscreen);
}

QRect client_rect(const QtWindow* window) { return QRect(QPoint(0, 0), window->client->size()); }

// WM_ERASEBKGND: the class brush over the client area. Without a brush
// nothing is erased and the window procedure is told so.
LRESULT erase_background(QtWindow* window) {
    HBRUSH brush = window->window_class ? window->window_class->background : nullptr;
    GdiSlot* slot = gdi_lookup(handle_value(brush), GdiKind::Brush);
    if (!window->painter || !slot) return 0;
    COLORREF colour = slot->brush.colour;
    window->painter->fillRect(client_rect(window), QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    return 1;
}

}  // namespace

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    QtWindow* window = qt_window_record(handle);
    if (!window || !paint || window->painter) return nullptr;
    window->painter = begin_painter(window);
    window->paint_dc = qt_dc_create(window->painter);
    *paint = {};
    paint->hdc = window->paint_dc;
    QRect area = window->in_paint_event ? window->update_rect : QRect();
    paint->rcPaint = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    // As on Windows, the background is erased through the window procedure.
    paint->fErase =
        qt_send_message(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(window->paint_dc), 0) ? FALSE : TRUE;
    return window->paint_dc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
    QtWindow* window = qt_window_record(handle);
    if (!window || !window->painter || !paint || paint->hdc != window->paint_dc) return FALSE;
    qt_dc_destroy(window->paint_dc);
    window->painter->end();
    delete window->painter;
    window->painter = nullptr;
    window->paint_dc = nullptr;
    return TRUE;
}

LRESULT DefWindowProcA(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    QtWindow* window = qt_window_record(handle);
    if (!window) return 0;
    switch (message) {
        case WM_CLOSE: DestroyWindow(handle); return 0;
        case WM_ERASEBKGND: return erase_background(window);
        case WM_PAINT: {
            PAINTSTRUCT paint;
            if (BeginPaint(handle, &paint)) EndPaint(handle, &paint);
            return 0;
        }
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the window, as the system menu's Close does;
            // F10 alone takes the keyboard to the menu bar.
            if (wparam == 0x73 && (lparam & (LPARAM(1) << 29))) qt_send_message(handle, WM_CLOSE, 0, 0);
            if (wparam == VK_F1 + 9 && !(lparam & (LPARAM(1) << 29)) && window->frame)
                qt_activate_menu_bar(window->menu_bar);
            return 0;
        default: return 0;
    }
}
