#include "platform/qt/qt_window_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <cstdlib>

#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

namespace {

// Set for the start-up benchmark: the program ends after its first paint.
bool exit_after_first_paint() {
    static const bool wanted = std::getenv("QUORVANE_EXIT_AFTER_FIRST_PAINT") != nullptr;
    return wanted;
}

// The lParam of a key message: repeat count, scan code, the Alt bit and
// whether the key was already down.
LPARAM key_lparam(const QKeyEvent* event) {
    LPARAM lparam = 1;
    lparam |= static_cast<LPARAM>(event->nativeScanCode() & 0xFF) << 16;
    if (event->modifiers() & Qt::AltModifier) lparam |= LPARAM(1) << 29;
    if (event->isAutoRepeat()) lparam |= LPARAM(1) << 30;
    return lparam;
}

}  // namespace

ClientArea::ClientArea(QtWindow* window, QWidget* parent) : QWidget(parent), window_(window) {
    setFocusPolicy(Qt::StrongFocus);
    // The window procedure paints every pixel through BeginPaint, which
    // erases first; Qt need not fill the background as well.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // WM_MOUSEMOVE with no button held as well
}

void ClientArea::paintEvent(QPaintEvent* event) {
    if (window_->destroyed) return;
    window_->in_paint_event = true;
    window_->update_rect = event->rect();
    qt_send_message(window_, WM_PAINT, 0, 0);
    window_->in_paint_event = false;
    static bool first_paint_done = false;
    if (!first_paint_done && exit_after_first_paint()) PostQuitMessage(0);
    first_paint_done = true;
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // CS_HREDRAW / CS_VREDRAW: a change of width or height repaints it all.
    if (window_->window_class && (window_->window_class->style & (CS_HREDRAW | CS_VREDRAW))) update();
}

void ClientArea::keyPressEvent(QKeyEvent* event) {
    UINT key = qt_virtual_key(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    QString text = event->text();
    unsigned character = text.size() == 1 && text[0].unicode() < 0x80 ? text[0].unicode() : 0;
    // As on Windows, F10 is a system key: it works the menu bar.
    UINT message = (event->modifiers() & Qt::AltModifier) || key == VK_F1 + 9 ? WM_SYSKEYDOWN : WM_KEYDOWN;
    qt_post_message(window_, message, key, key_lparam(event), event->modifiers(), character);
}

// The pointer in client coordinates, x in the low and y in the high word.
static LPARAM pointer_lparam(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    return static_cast<LPARAM>(static_cast<WORD>(at.x()) | (static_cast<DWORD>(static_cast<WORD>(at.y())) << 16));
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    qt_post_message(window_, WM_MOUSEMOVE, 0, pointer_lparam(event), event->modifiers());
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    qt_post_message(window_, WM_LBUTTONDOWN, MK_LBUTTON, pointer_lparam(event), event->modifiers());
}

void ClientArea::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!window_->track_leave) return;
    window_->track_leave = false;  // one WM_MOUSELEAVE per TrackMouseEvent
    qt_post_message(window_, WM_MOUSELEAVE, 0, 0);
}

WindowFrame::WindowFrame(QtWindow* window) : window_(window) {}

void WindowFrame::closeEvent(QCloseEvent* event) {
    // The close box asks the window procedure; DefWindowProcA destroys the
    // window, and only DestroyWindow takes it off the screen.
    event->ignore();
    if (!window_->destroyed) qt_send_message(window_, WM_CLOSE, 0, 0);
}
