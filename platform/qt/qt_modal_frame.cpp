/*
 * Gives a dialog or message box a frame with only a title and a close box. It also attaches a
 * filter object, owned by the window, that undoes any minimize. The window and its owner are
 * restored from a zero-delay timer, owner first, so the modal window ends up active on top.
 */
#include "platform/qt/qt_modal_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

class StayRestored : public QObject {
public:
    explicit StayRestored(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        // A box laid out by Qt sizes itself; a template dialog keeps its size.
        if (event->type() == QEvent::Show && !window->layout()) window->setFixedSize(window->size());
        if (event->type() == QEvent::WindowStateChange && (window->windowState() & Qt::WindowMinimized)) {
            // The window may be deleted before the timer fires. The guard then reads null and the
            // lambda does nothing.
            QPointer<QWidget> guarded = window;
            QTimer::singleShot(0, window, [guarded] {
                if (!guarded) return;
                restore(owner_of(guarded));
                restore(guarded);
            });
        }
        return false;
    }

private:
    static QWidget* owner_of(QWidget* window) {
        if (QWidget* parent = window->parentWidget()) return parent->window();
        QWindow* handle = window->windowHandle();
        QWindow* owner = handle ? handle->transientParent() : nullptr;
        // A window with no parent widget may still have a transient parent window. Its widget is
        // looked up by id, and the result is null when there is none.
        return owner ? QWidget::find(owner->winId()) : nullptr;
    }
    static void restore(QWidget* window) {
        if (!window || !(window->windowState() & Qt::WindowMinimized)) return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
        window->activateWindow();
    }
};

}  // namespace

Qt::WindowFlags qt_modal_frame_flags() {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void qt_give_modal_frame(QWidget* window) {
    if (!window) return;
    window->setWindowFlags(qt_modal_frame_flags());
    new StayRestored(window);
}
