#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "platform/qt/qt_message.h"

namespace {

// The resource compiler stores a separator as an empty item with id 0.
bool is_separator(const rc::MenuItem& item) {
    return !(item.flags & rc::kMenuPopup) && item.id == 0 && item.text.empty();
}

void set_state(QAction* action, const rc::MenuItem& item) {
    action->setEnabled(!(item.flags & (rc::kMenuGrayed | rc::kMenuInactive)));
    if (item.flags & rc::kMenuChecked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
}

QAction* command_action(const rc::MenuItem& item, HWND window, QObject* parent) {
    auto* action = new QAction(QString::fromLatin1(item.text), parent);
    int id = item.id;
    action->setData(id);  // CheckMenuItem and EnableMenuItem find items by id
    QObject::connect(action, &QAction::triggered, [window, id, action](bool checked) {
        // Only CheckMenuItem sets a check mark; choosing the item does not.
        if (action->isCheckable()) action->setChecked(!checked);
        qt_post_message(window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    });
    set_state(action, item);
    return action;
}

void add_items(QWidget* menu, const std::vector<rc::MenuItem>& items, HWND window);

QAction* popup_action(const rc::MenuItem& item, HWND window, QWidget* parent) {
    auto* popup = new QMenu(QString::fromLatin1(item.text), parent);
    add_items(popup, item.children, window);
    set_state(popup->menuAction(), item);
    return popup->menuAction();
}

void add_item(QWidget* menu, const rc::MenuItem& item, HWND window) {
    if (is_separator(item)) {
        auto* separator = new QAction(menu);
        separator->setSeparator(true);
        menu->addAction(separator);
    } else if (item.flags & rc::kMenuPopup) {
        menu->addAction(popup_action(item, window, menu));
    } else {
        menu->addAction(command_action(item, window, menu));
    }
}

void add_items(QWidget* menu, const std::vector<rc::MenuItem>& items, HWND window) {
    for (const rc::MenuItem& item : items) add_item(menu, item, window);
}

// The style of the bar's right-hand part: a tap of Alt is the main bar's
// alone. Were both to take it, each would take the keyboard from the other.
class NoAltKeyStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
};

}  // namespace

void qt_activate_menu_bar(QMenuBar* bar) {
    if (!bar || !bar->isVisible() || bar->actions().isEmpty()) return;
    // Qt has no call for the bar's keyboard mode; the first menu is opened
    // instead, from where the arrows, the mnemonics and Escape work as usual.
    for (QAction* action : bar->actions()) {
        if (action->isEnabled() && !action->isSeparator()) {
            bar->setActiveAction(action);
            return;
        }
    }
}

QMenuBar* qt_build_menu_bar(const rc::Menu& menu, HWND window) {
    auto* bar = new QMenuBar;
    QMenuBar* right = nullptr;  // the right-justified part, from the help item on
    for (const rc::MenuItem& item : menu.items) {
        if ((item.flags & rc::kMenuHelp) && !right) {
            right = new QMenuBar(bar);
            auto* style = new NoAltKeyStyle;
            style->setParent(right);
            right->setStyle(style);
            bar->setCornerWidget(right, Qt::TopRightCorner);
        }
        add_item(right ? right : bar, item, window);
    }
    return bar;
}
