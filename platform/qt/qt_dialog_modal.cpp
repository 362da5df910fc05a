// The modal loop of a dialog and EndDialog.
#include <vector>

#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_dialog_edit.h"

namespace {

std::vector<DialogWindow*> shown_dialogs;  // innermost last

// The focus the platform gives the first tab stop when WM_INITDIALOG asks for
// it: an edit field gets it with its whole text selected.
void focus_first_tab_stop(DialogWindow* dialog) {
    QWidget* first = dialog->first_tab_stop;
    if (!first) return;
    first->setFocus(Qt::TabFocusReason);
    if (auto* edit = dynamic_cast<DialogEdit*>(first)) edit->select_whole_text();
}

// While a dialog is open its owner takes no input; the owner is given back
// its state and the activation when the dialog ends.
void show_modally(DialogWindow* dialog) {
    QWidget* owner_widget = qt_widget_of(dialog->owner);
    QPointer<QWidget> owner = owner_widget ? owner_widget->window() : nullptr;
    bool owner_was_enabled = owner && owner->isEnabled();
    if (owner) {
        dialog->widget->winId();
        if (owner->windowHandle()) dialog->widget->windowHandle()->setTransientParent(owner->windowHandle());
        owner->setEnabled(false);
    }
    QEventLoop loop;
    dialog->modal_loop = &loop;
    shown_dialogs.push_back(dialog);
    dialog->widget->show();
    if (!dialog->ended) loop.exec(QEventLoop::DialogExec);
    shown_dialogs.pop_back();
    dialog->modal_loop = nullptr;
    if (owner && owner_was_enabled) owner->setEnabled(true);
    dialog->widget->hide();
    if (owner && owner_was_enabled) owner->activateWindow();
}

}  // namespace

INT_PTR run_modal_dialog(const rc::DialogTemplate& dialog_template, HWND owner, DLGPROC procedure, LPARAM init_param) {
    DialogWindow* dialog = create_dialog(dialog_template, owner, procedure);
    if (!dialog) return -1;
    if (send_to_dialog(dialog, WM_INITDIALOG, 0, init_param)) focus_first_tab_stop(dialog);
    if (!dialog->ended) show_modally(dialog);
    INT_PTR result = dialog->result;
    destroy_dialog(dialog);
    return result;
}

DialogWindow* active_dialog() { return shown_dialogs.empty() ? nullptr : shown_dialogs.back(); }

BOOL EndDialog(HWND window, INT_PTR result) {
    DialogWindow* dialog = dialog_of(window);
    if (!dialog) return FALSE;
    dialog->ended = true;
    dialog->result = result;
    if (dialog->modal_loop) dialog->modal_loop->exit();
    return TRUE;
}
