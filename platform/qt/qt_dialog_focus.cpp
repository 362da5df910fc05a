/*
 * Dialog controls are given window handles, and messages are routed to them. GetDlgItem creates
 * one ControlWindow per id, owned by the dialog's control_handles, so repeated calls return the
 * same handle. SendMessageA sends control handles to the trackbar, edit or combo handling, dialog
 * handles to the procedure, and all other handles to qt_send_message. SetFocus and
 * GetWindowLongPtrA follow a control to its dialog and a dialog to its owner. MessageBeep counts
 * each beep for qt_beep_count.
 */
#include "platform/qt/qt_dialog_focus.h"

#include <algorithm>

#include <QApplication>
#include <QLineEdit>

#include "platform/qt/qt_balloon_tip.h"
#include "platform/qt/qt_dialog_combo.h"
#include "platform/qt/qt_dialog_edit.h"
#include "platform/qt/qt_dialog_trackbar.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

namespace {

int beeps = 0;

// EM_SETSEL: 0 to -1 selects the whole text, a start of -1 removes the
// selection, anything else selects from start to end (either way round).
void set_selection(QWidget* widget, WPARAM wparam, LPARAM lparam) {
    auto* edit = qobject_cast<QLineEdit*>(widget);
    if (!edit) return;
    // Going through INT_PTR keeps a start of -1 negative.
    const auto start = static_cast<int>(static_cast<INT_PTR>(wparam));
    const auto end = static_cast<int>(lparam);
    const int length = static_cast<int>(edit->text().size());
    if (start == 0 && end == -1) {
        // DialogEdit's own selection leaves the caret at the start, whereas selectAll would not.
        if (auto* dialog_edit = dynamic_cast<DialogEdit*>(edit)) dialog_edit->select_whole_text();
        else edit->selectAll();
    } else if (start == -1) {
        edit->deselect();
    } else {
        // A negative end means the text's end. Example on a 10-character text: start 3 and end -1
        // selects 3..10, and start 5 and end 2 selects 2..5.
        const int from = std::clamp(std::min(start, end < 0 ? length : end), 0, length);
        const int to = std::clamp(std::max(start, end < 0 ? length : end), 0, length);
        edit->setSelection(from, to - from);
    }
}

// The handle of the focused control of a dialog, if it has one yet.
HWND focused_control(DialogWindow* dialog) {
    // Only controls with an id are found. The handle comes from GetDlgItem, which creates it on
    // first use.
    QWidget* focused = QApplication::focusWidget();
    for (const auto& [id, widget] : dialog->items)
        if (widget == focused) return GetDlgItem(dialog, id);
    return nullptr;
}

}  // namespace

int qt_beep_count() { return beeps; }

BOOL MessageBeep(UINT) {
    ++beeps;
    QApplication::beep();
    return TRUE;
}

HWND GetDlgItem(HWND window, int id) {
    DialogWindow* dialog = dialog_of(window);
    QWidget* widget = dialog_item(window, id);
    if (!dialog || !widget) return nullptr;
    // operator[] makes an empty slot on the first request for an id, and the control is created to
    // fill it.
    std::unique_ptr<HWND__>& handle = dialog->control_handles[id];
    if (!handle) {
        auto control = std::make_unique<ControlWindow>();
        control->widget = widget;
        control->dialog = dialog;
        control->id = id;
        handle = std::move(control);
    }
    return handle.get();
}

HWND SetFocus(HWND window) {
    auto* control = dynamic_cast<ControlWindow*>(window);
    QWidget* widget = qt_widget_of(window);
    if (!widget) return nullptr;
    // The previous focus is read before the focus moves. For a handle that is not a control, null
    // is returned.
    HWND previous = control ? focused_control(control->dialog) : nullptr;
    widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

LRESULT SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (auto* control = dynamic_cast<ControlWindow*>(window)) {
        // A trackbar answers every message itself.
        if (auto* trackbar = dynamic_cast<DialogTrackbar*>(control->widget))
            return trackbar->message(message, wparam, lparam);
        switch (message) {
            case EM_SETSEL: set_selection(control->widget, wparam, lparam); return 0;
            case EM_SHOWBALLOONTIP:
                // Only line edits show a balloon tip.
                if (!qobject_cast<QLineEdit*>(control->widget)) return FALSE;
                return qt_show_balloon_tip(control->widget, reinterpret_cast<const EDITBALLOONTIP*>(lparam));
            case EM_HIDEBALLOONTIP: qt_hide_balloon_tip(control->widget); return TRUE;
            default: {
                LRESULT result = 0;
                // A message no handler knows, or one sent to a widget that is not a combo box,
                // answers 0.
                return combo_box_message(control->widget, message, wparam, lparam, &result) ? result : 0;
            }
        }
    }
    if (DialogWindow* dialog = dialog_of(window)) return send_to_dialog(dialog, message, wparam, lparam);
    return qt_send_message(window, message, wparam, lparam);
}

// A window's module: the class's for the layer's windows; a dialog and its
// controls belong to their owner's.
LONG_PTR GetWindowLongPtrA(HWND window, int index) {
    // Only GWLP_HINSTANCE is answered. A control defers to its dialog and a dialog to its owner,
    // so a dialog with no owner gives 0.
    if (index != GWLP_HINSTANCE || !window) return 0;
    if (auto* control = dynamic_cast<ControlWindow*>(window)) return GetWindowLongPtrA(control->dialog, index);
    if (DialogWindow* dialog = dialog_of(window)) return GetWindowLongPtrA(dialog->owner, index);
    QtWindow* record = qt_window_record(window);
    if (!record || !record->window_class) return 0;
    return reinterpret_cast<LONG_PTR>(record->window_class->instance);
}
