#include "platform/qt/qt_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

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

// The bars' style. The item the keyboard or the pointer is on shows
// highlighted, as when its menu is open, so that F10 or a tap of Alt shows
// where the keyboard went. A tap of Alt belongs to the main bar alone: were
// the right-hand part to take it too, each would take the keyboard from the
// other.
class MenuBarStyle : public QProxyStyle {
public:
    explicit MenuBarStyle(bool takes_alt_tap) : takes_alt_tap_(takes_alt_tap) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        if (hint == SH_MenuBar_AltKeyNavigation && !takes_alt_tap_) return 0;
        return QProxyStyle::styleHint(hint, option, widget, result);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && (item->state & State_Enabled)) {
            QStyleOptionMenuItem shown = *item;
            shown.state |= State_Sunken;
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    bool takes_alt_tap_;
};

void give_style(QMenuBar* bar, bool takes_alt_tap) {
    auto* style = new MenuBarStyle(takes_alt_tap);
    style->setParent(bar);
    bar->setStyle(style);
}

// A bar notes which widget had the keyboard when a menu's Alt+letter opens
// it, to give the keyboard back when the menus are left, even when the
// keyboard is on the bar itself, as after Alt+F, Escape, Alt+V or F10,
// Alt+V. The last Escape then leaves the keyboard on the bar and every
// accelerator is dead. So before a bar that holds the keyboard takes an
// Alt+letter, the keyboard goes back to the window's client area, which the
// bar then notes, as it does after a single Alt+letter.
class KeyboardReturn : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut) return false;
        if (!qobject_cast<QMenuBar*>(QApplication::focusWidget())) return false;
        auto* frame = qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window());
        if (frame && frame->centralWidget()) frame->centralWidget()->setFocus(Qt::MenuBarFocusReason);
        return false;
    }
};

void return_keyboard_before_mnemonics(QMenuBar* bar) { bar->installEventFilter(new KeyboardReturn(bar)); }

}  // namespace

// F10 does what a tap of Alt does on Windows: the bar takes the keyboard
// with its first menu highlighted and none open. Qt has no call for that
// mode, but the bar enters it on the tap of Alt it watches its window for,
// so the window is given that tap. As from the keyboard, each event carries
// the modifiers held before it: none on the press, Alt on the release.
void qt_activate_menu_bar(QMenuBar* bar) {
    if (!bar || !bar->isVisible() || bar->actions().isEmpty()) return;
    QWidget* window = bar->window();
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(window, &release);
}

QMenuBar* qt_build_menu_bar(const rc::Menu& menu, HWND window) {
    // The menu stays in the window, as a Win32 menu bar does: never handed to
    // a desktop's global menu, whose service Qt would otherwise look for on
    // the session bus while the bar is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto* bar = new QMenuBar;
    give_style(bar, true);
    return_keyboard_before_mnemonics(bar);
    QMenuBar* right = nullptr;  // the right-justified part, from the help item on
    for (const rc::MenuItem& item : menu.items) {
        if ((item.flags & rc::kMenuHelp) && !right) {
            right = new QMenuBar(bar);
            give_style(right, false);
            return_keyboard_before_mnemonics(right);
            bar->setCornerWidget(right, Qt::TopRightCorner);
        }
        add_item(right ? right : bar, item, window);
    }
    return bar;
}
