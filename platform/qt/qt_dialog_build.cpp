// Building a dialog's Qt widgets from its template.
#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_dialog_combo.h"
#include "platform/qt/qt_dialog_edit.h"
#include "platform/qt/qt_dialog_trackbar.h"
#include "platform/qt/qt_dialog_widget.h"

namespace {

constexpr int kNoId = 0xFFFF;
constexpr uint32_t kStaticTypeMask = 0x1F;
constexpr uint32_t kButtonTypeMask = 0x0F;

// Only SS_CENTER and SS_RIGHT change the horizontal alignment, and every other static type is
// drawn left-aligned. All types are top-aligned so that wrapped text starts at the top of the
// template rectangle.
Qt::Alignment static_alignment(uint32_t style) {
    switch (style & kStaticTypeMask) {
        case SS_CENTER: return Qt::AlignHCenter | Qt::AlignTop;
        case SS_RIGHT: return Qt::AlignRight | Qt::AlignTop;
        default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Plain text keeps the template text from being read as rich-text markup. Word wrap lets a long
// caption flow down over the rectangle's height.
QWidget* make_static(const rc::DialogControl& control, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(static_alignment(control.style));
    label->setWordWrap(true);
    return label;
}

// ES_AUTOHSCROLL decides whether DialogEdit refuses typing wider than the field, and WS_BORDER
// decides the frame. The initial text goes through set_program_text, so it is taken whole and
// shown from its first character.
QWidget* make_edit(const rc::DialogControl& control, QWidget* parent) {
    auto* edit = new DialogEdit((control.style & ES_AUTOHSCROLL) != 0, parent);
    edit->setFrame((control.style & WS_BORDER) != 0);
    edit->set_program_text(QString::fromLatin1(control.text));
    return edit;
}

// The '&' markers are dropped from the label. A click reaches the procedure as WM_COMMAND with the
// control's id, just as a push button's does. The id is copied into the lambda, and the box is the
// connection's context, so the connection ends with the widget.
QWidget* make_check_box(const rc::DialogControl& control, QWidget* parent, DialogWindow* dialog) {
    auto* box = new QCheckBox(QString::fromLatin1(control.text).remove('&'), parent);
    int id = control.id;
    QObject::connect(box, &QCheckBox::clicked, box, [dialog, id] { send_dialog_command(dialog, id); });
    return box;
}

QWidget* make_button(const rc::DialogControl& control, QWidget* parent, DialogWindow* dialog) {
    if ((control.style & kButtonTypeMask) == BS_AUTOCHECKBOX) return make_check_box(control, parent, dialog);
    auto* button = new QPushButton(QString::fromLatin1(control.text), parent);
    // Enter is the dialog's business (see DialogWidget), not Qt's auto-default.
    button->setAutoDefault(false);
    // The default button's id is what Enter sends in a modeless dialog. If several buttons in a
    // template carry BS_DEFPUSHBUTTON, the last one sets default_id.
    if ((control.style & kButtonTypeMask) == BS_DEFPUSHBUTTON) {
        button->setDefault(true);
        dialog->default_id = control.id;
    }
    int id = control.id;
    QObject::connect(button, &QPushButton::clicked, button, [dialog, id] { send_dialog_command(dialog, id); });
    return button;
}

// One control at its template rectangle; null for a class the layer lacks.
QWidget* make_control(const rc::DialogControl& control, DialogWindow* dialog, DialogBaseUnits units) {
    // The class name picks the builder. An unknown class, or a combo box that is not a drop-down
    // list, yields null, and then add_controls abandons the whole dialog.
    QWidget* parent = dialog->widget;
    QWidget* widget = nullptr;
    if (control.class_name == "STATIC") widget = make_static(control, parent);
    else if (control.class_name == "EDIT") widget = make_edit(control, parent);
    else if (control.class_name == "BUTTON") widget = make_button(control, parent, dialog);
    else if (control.class_name == "COMBOBOX") widget = make_combo_box(control, dialog, units);
    else if (control.class_name == "MSCTLS_TRACKBAR32") widget = new DialogTrackbar(dialog, control.id, parent);
    if (!widget) return nullptr;
    // The combo box has already placed itself with its height cut to one line. Setting the
    // template rectangle here would undo that cut.
    if (control.class_name != "COMBOBOX")
        widget->setGeometry(dialog_rect_to_pixels(control.x, control.y, control.width, control.height, units));
    // Static text never takes focus. A WS_TABSTOP control takes focus from both Tab and a click.
    // Any other control takes focus only from a click, so moving by Tab skips it.
    bool tab_stop = (control.style & WS_TABSTOP) != 0;
    if (control.class_name == "STATIC") widget->setFocusPolicy(Qt::NoFocus);
    else widget->setFocusPolicy(tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setVisible((control.style & WS_VISIBLE) != 0);
    return widget;
}

// The owner's client area, whose top-left corner the template position is
// counted from.
QPoint owner_client_origin(HWND owner) {
    // With no owner widget, the template position counts from the screen origin. For a QMainWindow
    // the central widget is used, so the menu and toolbars are not counted in the offset.
    QWidget* widget = qt_widget_of(owner);
    if (!widget) return QPoint(0, 0);
    if (auto* main_window = qobject_cast<QMainWindow*>(widget)) {
        if (main_window->centralWidget()) widget = main_window->centralWidget();
    }
    return widget->mapToGlobal(QPoint(0, 0));
}

// A right-aligned label whose rectangle reaches under the field beside it
// ends its text where the field begins, so that neither hides the other.
void keep_labels_clear_of_fields(QWidget* dialog) {
    // Example: a label at x=10 with width 100 has right()=109. A field starting at x=80 gives an
    // overlap of 109+1-80=30, so the label gets a right margin of 30 and its text ends at x=80.
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (!(label->alignment() & Qt::AlignRight)) continue;
        QRect area = label->geometry();
        int overlap = 0;
        for (QWidget* other : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Other labels are ignored. Only widgets starting right of the label's left edge count
            // as the field beside it.
            if (qobject_cast<QLabel*>(other) || !other->geometry().intersects(area)) continue;
            if (other->x() > area.x()) overlap = std::max(overlap, area.right() + 1 - other->x());
        }
        if (overlap > 0) label->setContentsMargins(0, 0, overlap, 0);
    }
}

// The controls list keeps template order together with each control's WS_GROUP flag, and the group
// and Tab moves walk that list. Tab order is chained through the WS_TABSTOP controls only, and the
// first of them is remembered for the focus given after WM_INITDIALOG.
bool add_controls(const rc::DialogTemplate& dialog_template, DialogWindow* dialog, DialogBaseUnits units) {
    QWidget* previous_tab_stop = nullptr;
    for (const rc::DialogControl& control : dialog_template.controls) {
        QWidget* widget = make_control(control, dialog, units);
        if (!widget) return false;
        // A control with kNoId is still built and ordered but is not in items, so no id lookup
        // reaches it.
        if (control.id != kNoId) dialog->items.emplace(control.id, widget);
        dialog->controls.emplace_back(widget, (control.style & WS_GROUP) != 0);
        // The dialog widget filters push-button events before the buttons see them.
        if (qobject_cast<QPushButton*>(widget)) widget->installEventFilter(dialog->widget);
        if (!(control.style & WS_TABSTOP)) continue;
        if (previous_tab_stop) QWidget::setTabOrder(previous_tab_stop, widget);
        else dialog->first_tab_stop = widget;
        previous_tab_stop = widget;
    }
    // This runs last because it needs the final geometry of every field.
    keep_labels_clear_of_fields(dialog->widget);
    return true;
}

}  // namespace

// The font is set before the base units are measured, because the frame size, its position and
// every control rectangle are derived from those units. If any control fails, everything built so
// far is torn down and null is returned.
DialogWindow* create_dialog(const rc::DialogTemplate& dialog_template, HWND owner, DLGPROC procedure) {
    auto* dialog = new DialogWindow;
    dialog->procedure = procedure;
    dialog->owner = owner;
    auto* widget = new DialogWidget(dialog);
    dialog->widget = widget;
    widget->setWindowTitle(QString::fromLatin1(dialog_template.caption));
    widget->setWindowModality(Qt::ApplicationModal);
    widget->setFont(dialog_font());
    DialogBaseUnits units = dialog_base_units(widget->font());
    QRect frame = dialog_rect_to_pixels(dialog_template.x, dialog_template.y, dialog_template.width,
                                        dialog_template.height, units);
    widget->setFixedSize(frame.size());
    widget->move(owner_client_origin(owner) + frame.topLeft());
    if (!add_controls(dialog_template, dialog, units)) {
        destroy_dialog(dialog);
        return nullptr;
    }
    return dialog;
}

void destroy_dialog(DialogWindow* dialog) {
    // Deleting the widget also deletes the controls parented to it.
    delete dialog->widget;
    delete dialog;
}

// Any handle that is not a DialogWindow, including null, gives null.
DialogWindow* dialog_of(HWND window) { return dynamic_cast<DialogWindow*>(window); }

QWidget* dialog_item(HWND dialog, int id) {
    DialogWindow* record = dialog_of(dialog);
    if (!record) return nullptr;
    auto found = record->items.find(id);
    return found == record->items.end() ? nullptr : found->second;
}

INT_PTR send_to_dialog(DialogWindow* dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // A dialog with no procedure answers 0 to every message.
    if (!dialog->procedure) return 0;
    return dialog->procedure(dialog, message, wparam, lparam);
}

// The high word is 0, unlike the combo box's CBN_SELCHANGE.
void send_dialog_command(DialogWindow* dialog, int id) { send_to_dialog(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0); }
