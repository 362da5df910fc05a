// Moving the focus within a dialog's control group, as the arrow keys do.
#include <QWidget>

#include "platform/qt/qt_dialog.h"

namespace {

// A control the focus may go to: shown, enabled and taking focus at all
// (static text takes none here).
bool can_take_focus(const QWidget* widget) {
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

}  // namespace

bool move_focus_in_group(DialogWindow* dialog, QWidget* from, bool forward) {
    const auto& controls = dialog->controls;
    const int count = static_cast<int>(controls.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (controls[i].first == from) at = i;
    if (at < 0) return false;
    // The group: from the last control at or before this one that starts a
    // group (or the first control) up to the next one that starts another.
    int first = at;
    while (first > 0 && !controls[first].second) --first;
    int last = at;
    while (last + 1 < count && !controls[last + 1].second) ++last;
    const int size = last - first + 1;
    for (int step = 1; step < size; ++step) {
        const int offset = ((at - first) + (forward ? step : size - step)) % size;
        QWidget* next = controls[first + offset].first;
        if (!can_take_focus(next)) continue;
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
