// The text of dialog controls, as single-byte Latin-1 text.
#include <algorithm>
#include <cstring>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_dialog_edit.h"

namespace {

// Combo boxes and trackbars have no text here and give an empty string.
QString item_text(QWidget* item) {
    if (auto* edit = qobject_cast<QLineEdit*>(item)) return edit->text();
    if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
    return QString();
}

}  // namespace

BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text) {
    QWidget* item = dialog_item(dialog, id);
    if (!item) return FALSE;
    // A null text empties the control. An edit takes the text through set_program_text, so the
    // width limit that applies to typing does not apply. Any other kind of control is left
    // unchanged but still reports TRUE.
    QString value = QString::fromLatin1(text ? text : "");
    if (auto* edit = dynamic_cast<DialogEdit*>(item)) edit->set_program_text(value);
    else if (auto* label = qobject_cast<QLabel*>(item)) label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(item)) button->setText(value);
    return TRUE;
}

UINT GetDlgItemTextA(HWND dialog, int id, LPSTR text, int max_count) {
    if (!text || max_count <= 0) return 0;
    // The buffer is cleared first, so a missing item leaves an empty string in it.
    text[0] = '\0';
    QWidget* item = dialog_item(dialog, id);
    if (!item) return 0;
    QByteArray bytes = item_text(item).toLatin1();
    // One byte is kept for the terminator. Example: max_count 5 and the text "Hello world" copy
    // "Hell" and return 4.
    int count = static_cast<int>(std::min<qsizetype>(bytes.size(), max_count - 1));
    std::memcpy(text, bytes.constData(), static_cast<size_t>(count));
    text[count] = '\0';
    return static_cast<UINT>(count);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    auto* box = qobject_cast<QCheckBox*>(dialog_item(dialog, id));
    // A missing item or a control that is not a check box reads as unchecked.
    return box && box->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    auto* box = qobject_cast<QCheckBox*>(dialog_item(dialog, id));
    if (!box) return FALSE;
    // Any value other than BST_CHECKED unchecks the box. setChecked does not emit clicked, so no
    // WM_COMMAND is sent.
    box->setChecked(check == BST_CHECKED);
    return TRUE;
}
