#include "platform/qt/qt_dialog_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_modal_frame.h"

namespace {

// The id of the push button that has the dialog's focus, or 0.
int focused_button_id(const DialogWindow* dialog) {
    QWidget* focus = dialog->widget->focusWidget();
    if (!qobject_cast<QPushButton*>(focus)) return 0;
    for (const auto& [id, widget] : dialog->items) {
        if (widget == focus) return id;
    }
    return 0;
}

}  // namespace

DialogWidget::DialogWidget(DialogWindow* dialog) : QDialog(nullptr), dialog_(dialog) {
    qt_give_modal_frame(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { frame_default_for(now); });
}

// As on Windows, the default frame follows the focus: a focused push button
// shows as the default (Enter presses it), and while anything else has the
// focus the template's default button does.
void DialogWidget::frame_default_for(QWidget* focus) {
    if (!focus || focus->window() != this) return;
    const bool on_button = qobject_cast<QPushButton*>(focus) != nullptr;
    for (const auto& [id, widget] : dialog_->items) {
        if (auto* button = qobject_cast<QPushButton*>(widget))
            button->setDefault(on_button ? button == focus : id == dialog_->default_id);
    }
}

// Enter presses the focused push button, elsewhere the default one; Escape
// is Cancel. The procedure decides what either does.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            int id = focused_button_id(dialog_);
            send_dialog_command(dialog_, id ? id : dialog_->default_id);
            return;
        }
        case Qt::Key_Escape: send_dialog_command(dialog_, IDCANCEL); return;
        default: QDialog::keyPressEvent(event);
    }
}

// A push button wants no arrow keys: they move the focus within its group,
// never out of it as Qt's own tab-order walk would.
bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !qobject_cast<QPushButton*>(watched))
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) return false;
    if (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    move_focus_in_group(dialog_, static_cast<QWidget*>(watched), key == Qt::Key_Right || key == Qt::Key_Down);
    return true;
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    send_dialog_command(dialog_, IDCANCEL);
}

void DialogWidget::reject() { send_dialog_command(dialog_, IDCANCEL); }
