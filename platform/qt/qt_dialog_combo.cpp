#include "platform/qt/qt_dialog_combo.h"

#include <algorithm>

#include <QComboBox>

namespace {

constexpr uint32_t kComboTypeMask = 0x0F;

}  // namespace

QWidget* make_combo_box(const rc::DialogControl& control, DialogWindow* dialog, DialogBaseUnits units) {
    if ((control.style & kComboTypeMask) != CBS_DROPDOWNLIST) return nullptr;  // the only kind the layer has
    auto* box = new QComboBox(dialog->widget);
    box->setEditable(false);
    // The template's height includes the opened list; the closed box is one
    // line high, as Windows draws it.
    QRect area = dialog_rect_to_pixels(control.x, control.y, control.width, control.height, units);
    area.setHeight(std::min(area.height(), box->sizeHint().height()));
    box->setGeometry(area);
    const int id = control.id;
    // Only the user's choice notifies, as CB_SETCURSEL does not.
    QObject::connect(box, &QComboBox::activated, box,
                     [dialog, id] { send_to_dialog(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0); });
    return box;
}

bool combo_box_message(QWidget* widget, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    auto* box = qobject_cast<QComboBox*>(widget);
    if (!box) return false;
    switch (message) {
        case CB_ADDSTRING:
            if (!lparam) return *result = CB_ERR, true;
            box->addItem(QString::fromLatin1(reinterpret_cast<const char*>(lparam)));
            *result = box->count() - 1;
            return true;
        case CB_GETCOUNT: *result = box->count(); return true;
        case CB_GETCURSEL: *result = box->currentIndex() < 0 ? CB_ERR : box->currentIndex(); return true;
        case CB_RESETCONTENT:
            box->clear();
            *result = 0;
            return true;
        case CB_SETCURSEL: {
            // -1 clears the selection; an index past the items clears it too and answers CB_ERR.
            const auto index = static_cast<intptr_t>(wparam);
            const bool valid = index >= 0 && index < box->count();
            box->setCurrentIndex(valid ? static_cast<int>(index) : -1);
            *result = valid ? index : CB_ERR;
            return true;
        }
        default: return false;
    }
}
