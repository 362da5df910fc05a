// GetMenu, EnableMenuItem and CheckMenuItem on the menu bar built from the
// resources, whose items carry their command ids.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <vector>

#include "platform/qt/qt_window_record.h"

namespace {

constexpr UINT kByPosition = 0x0400;  // MF_BYPOSITION: not used by the program
constexpr DWORD kNoSuchItem = 0xFFFFFFFF;

void collect(const QList<QAction*>& actions, UINT id, std::vector<QAction*>* found) {
    for (QAction* action : actions) {
        if (QMenu* popup = action->menu()) collect(popup->actions(), id, found);
        else if (!action->isSeparator() && action->data().isValid() && action->data().toUInt() == id)
            found->push_back(action);
    }
}

// Every item with the command id, in the bar and its right-justified part;
// a command may stand in more than one popup.
std::vector<QAction*> items_of(HMENU menu, UINT id, UINT flags) {
    std::vector<QAction*> found;
    QtWindow* window = menu ? qt_window_record(menu->window) : nullptr;
    if (!window || (flags & kByPosition)) return found;
    QMenuBar* bar = window->menu_bar;
    if (!bar) return found;
    collect(bar->actions(), id, &found);
    if (auto* right = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner)))
        collect(right->actions(), id, &found);
    return found;
}

}  // namespace

HMENU GetMenu(HWND handle) {
    QtWindow* window = qt_window_record(handle);
    if (!window || !window->menu_bar) return nullptr;
    return &window->menu;
}

BOOL EnableMenuItem(HMENU menu, UINT id, UINT enable) {
    const std::vector<QAction*> items = items_of(menu, id, enable);
    if (items.empty()) return -1;
    const BOOL previous = items.front()->isEnabled() ? MF_ENABLED : MF_GRAYED;
    for (QAction* item : items) item->setEnabled(!(enable & (MF_GRAYED | MF_DISABLED)));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT id, UINT check) {
    const std::vector<QAction*> items = items_of(menu, id, check);
    if (items.empty()) return kNoSuchItem;
    const DWORD previous = items.front()->isChecked() ? MF_CHECKED : MF_UNCHECKED;
    for (QAction* item : items) {
        item->setCheckable(true);
        item->setChecked(check & MF_CHECKED);
    }
    return previous;
}
