// Modeless dialogs: CreateDialogParamA, IsDialogMessageA, showing, hiding and
// destroying them. A modeless dialog's keys go through the program's message
// loop, as on Windows: they are queued for the focused control, and
// IsDialogMessageA gives Tab, Escape, Enter and the keys of a trackbar their
// dialog meaning, after the program's accelerators had their turn.
#include <QKeyEvent>
#include <QWindow>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_dialog_focus.h"
#include "platform/qt/qt_dialog_trackbar.h"
#include "platform/qt/qt_message.h"

namespace {

// The handle the focused control of a dialog has, else the dialog's.
HWND focused_handle(DialogWindow* dialog) {
    QWidget* focused = dialog->widget->focusWidget();
    for (const auto& [id, widget] : dialog->items)
        if (widget == focused) return GetDlgItem(dialog, id);
    return dialog;
}

class QueuedKeys : public QObject {
public:
    QueuedKeys(DialogWindow* dialog, QObject* parent) : QObject(parent), dialog_(dialog) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const UINT virtual_key = key->key() == Qt::Key_Backtab ? VK_TAB : qt_virtual_key(key->key());
        if (virtual_key == 0) return false;
        // Windows repeats a held key's press, never its release.
        if (!press && key->isAutoRepeat()) return true;
        const bool alt = key->modifiers() & Qt::AltModifier;
        const UINT message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        const QString text = key->text();
        const unsigned typed =
            press && text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F ? text[0].unicode() : 0;
        qt_post_message(focused_handle(dialog_), message, virtual_key, press ? 1 : static_cast<LPARAM>(0xC0000001),
                        key->modifiers(), typed);
        return true;
    }

private:
    DialogWindow* dialog_;
};

bool takes_tab_focus(QWidget* widget) {
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// Tab and Shift+Tab: the next (previous) tab stop in template order, round
// to the first (last).
void move_to_tab_stop(DialogWindow* dialog, bool forward) {
    const auto& controls = dialog->controls;
    const int count = static_cast<int>(controls.size());
    if (count == 0) return;
    QWidget* focused = dialog->widget->focusWidget();
    int at = forward ? -1 : count;
    for (int i = 0; i < count; ++i)
        if (controls[i].first == focused) at = i;
    for (int step = 1; step <= count; ++step) {
        const int next = ((at + (forward ? step : -step)) % count + count) % count;
        if (!takes_tab_focus(controls[next].first)) continue;
        controls[next].first->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

DialogTrackbar* trackbar_of(HWND control) {
    QWidget* widget = qt_widget_of(control);
    return widget ? dynamic_cast<DialogTrackbar*>(widget) : nullptr;
}

void dialog_key_down(DialogWindow* dialog, HWND target, UINT key) {
    switch (key) {
        case VK_TAB: move_to_tab_stop(dialog, !(qt_message_modifiers() & Qt::ShiftModifier)); return;
        case VK_ESCAPE: send_dialog_command(dialog, IDCANCEL); return;
        case VK_RETURN: send_dialog_command(dialog, dialog->default_id); return;
        default:
            if (DialogTrackbar* trackbar = trackbar_of(target)) trackbar->key_down(key);
    }
}

// The owner's window stays beneath: an owned window is kept above it and
// goes with it.
void own(DialogWindow* dialog) {
    QWidget* owner = qt_widget_of(dialog->owner);
    if (!owner) return;
    dialog->widget->winId();
    if (owner->window()->windowHandle())
        dialog->widget->windowHandle()->setTransientParent(owner->window()->windowHandle());
}

}  // namespace

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* controls) {
    // The layer's controls need no registration.
    return controls && controls->dwSize == sizeof(INITCOMMONCONTROLSEX);
}

HWND CreateDialogParamA(HINSTANCE, LPCSTR template_name, HWND owner, DLGPROC procedure, LPARAM init_param) {
    if (!template_name || IS_INTRESOURCE(template_name)) return nullptr;
    const rc::DialogTemplate* dialog_template = rc::find_dialog(rc::program_resources(), template_name);
    if (!dialog_template) return nullptr;
    DialogWindow* dialog = create_dialog(*dialog_template, owner, procedure);
    if (!dialog) return nullptr;
    dialog->modeless = true;
    QWidget* widget = dialog->widget;
    const QPoint place = widget->pos();
    widget->setWindowModality(Qt::NonModal);
    widget->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    widget->move(place);
    own(dialog);
    auto* keys = new QueuedKeys(dialog, widget);
    widget->installEventFilter(keys);
    for (const auto& control : dialog->controls) control.first->installEventFilter(keys);
    if (send_to_dialog(dialog, WM_INITDIALOG, 0, init_param) && dialog->first_tab_stop)
        dialog->first_tab_stop->setFocus(Qt::TabFocusReason);
    if (dialog_template->style & WS_VISIBLE) ShowWindow(dialog, SW_SHOW);
    return dialog;
}

BOOL IsDialogMessageA(HWND window, MSG* message) {
    DialogWindow* dialog = dialog_of(window);
    if (!dialog || !message || !dialog->widget) return FALSE;
    auto* control = dynamic_cast<ControlWindow*>(message->hwnd);
    if (message->hwnd != window && !(control && control->dialog == dialog)) return FALSE;
    switch (message->message) {
        case WM_KEYDOWN: dialog_key_down(dialog, message->hwnd, static_cast<UINT>(message->wParam)); break;
        case WM_KEYUP:
            if (DialogTrackbar* trackbar = trackbar_of(message->hwnd))
                trackbar->key_up(static_cast<UINT>(message->wParam));
            break;
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_SYSCHAR: break;
        default:
            if (message->hwnd == window) send_to_dialog(dialog, message->message, message->wParam, message->lParam);
    }
    return TRUE;
}

BOOL show_dialog_window(HWND window, int show) {
    QWidget* widget = qt_widget_of(window);
    if (!widget) return FALSE;
    const BOOL was_visible = widget->isVisible();
    if (show == SW_HIDE) {
        widget->hide();
    } else {
        widget->show();
        if (widget->isWindow()) {
            widget->raise();
            widget->activateWindow();
        }
    }
    return was_visible;
}

BOOL dialog_window_visible(HWND window) {
    QWidget* widget = qt_widget_of(window);
    return widget && widget->isVisible();
}

// The widget may be inside one of its own event handlers: it goes once they
// have returned, and the record with it.
BOOL destroy_modeless_dialog(DialogWindow* dialog) {
    if (!dialog->modeless || !dialog->widget) return FALSE;
    send_to_dialog(dialog, WM_DESTROY, 0, 0);
    qt_forget_messages_for(dialog);
    for (const auto& handle : dialog->control_handles) qt_forget_messages_for(handle.second.get());
    QWidget* widget = dialog->widget;
    widget->hide();
    dialog->widget = nullptr;
    dialog->procedure = nullptr;
    QObject::connect(widget, &QObject::destroyed, [dialog] { delete dialog; });
    widget->deleteLater();
    return TRUE;
}
