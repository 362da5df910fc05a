// Top-level windows: creation from a registered class, showing, updating,
// the client rectangle, invalidation and destruction.
#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <memory>
#include <vector>

#include "platform/qt/qt_app.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_misc.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_window_record.h"
#include "platform/qt/qt_window_widgets.h"

namespace {

// What CW_USEDEFAULT gives: a window of a comfortable size for the chart.
constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

void place_window(QtWindow* window, int x, int y, int width, int height) {
    if (width == CW_USEDEFAULT) {
        window->frame->resize(kDefaultWidth, kDefaultHeight);
    } else {
        window->frame->resize(width > 0 ? width : 1, height > 0 ? height : 1);
    }
    if (x != CW_USEDEFAULT) window->frame->move(x, y);
}

// The class menu is made with the window, so that the program can grey and
// check its items from WM_CREATE on, but it joins the frame only when the
// window is first shown (see show_contents_after_map).
void make_class_menu(QtWindow* window, HINSTANCE instance) {
    const rc::ResourceSet* resources = qt_resources_of(window->window_class->instance);
    if (!resources) resources = qt_resources_of(instance);
    if (!resources || window->window_class->menu_name.empty()) return;
    const rc::Menu* menu = rc::find_menu(*resources, window->window_class->menu_name.c_str());
    if (!menu) return;
    window->menu_bar = qt_build_menu_bar(*menu, window);
    window->menu_bar->setParent(window->frame);
    window->menu_bar->hide();
}

// A window is mapped before its client area and menu bar are shown: laying
// out the bar's titles needs the fonts, and showing a widget inside the
// window starts the accessibility bridge (a session-bus lookup); both took
// most of the wait for the window to appear. They are shown just after the
// frame is mapped, and the layout is settled at once, so the first paint
// already has the bar and the client area below it.
void show_contents_after_map(QtWindow* window) {
    if (window->client->isHidden()) window->client->show();
    if (window->menu_bar && window->frame->menuWidget() != window->menu_bar) {
        window->frame->setMenuBar(window->menu_bar);
        window->menu_bar->show();
    }
    window->frame->layout()->activate();
}

// Every window record ever made. A record lives as long as the process, so a
// handle that outlives its window is still recognised as destroyed.
std::vector<std::unique_ptr<QtWindow>>& window_records() {
    static std::vector<std::unique_ptr<QtWindow>> records;
    return records;
}

QtWindow* make_window(const WindowClass* window_class, LPCSTR title, HINSTANCE instance) {
    auto* window = window_records().emplace_back(std::make_unique<QtWindow>()).get();
    window->window_class = window_class;
    auto* frame = new WindowFrame(window);
    window->frame = frame;
    window->widget = frame;
    window->client = new ClientArea(window, frame);
    window->client->hide();  // until the frame is mapped
    frame->setCentralWidget(window->client);
    frame->setFocusProxy(window->client);
    frame->setWindowTitle(title ? QString::fromLatin1(title) : QString());
    make_class_menu(window, instance);
    return window;
}

// The class cursor is given once the window is on the screen: reading the
// cursor theme is then no part of the wait for the window to appear.
void show_class_cursor(QtWindow* window) {
    const HCURSOR cursor = window->window_class->cursor;
    if (cursor && !window->client->testAttribute(Qt::WA_SetCursor)) window->client->setCursor(QCursor(cursor->shape));
}

// The widget a window's client coordinates refer to: a layer window's
// client area, or the whole widget of another kind of window (a dialog).
QWidget* client_widget(HWND handle) {
    if (QtWindow* window = qt_window_record(handle)) return window->client;
    return qt_widget_of(handle);
}

}  // namespace

QtWindow* qt_window_record(HWND window) {
    auto* record = dynamic_cast<QtWindow*>(window);
    return record && !record->destroyed ? record : nullptr;
}

HWND CreateWindowExA(DWORD, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height,
                     HWND, HMENU, HINSTANCE instance, LPVOID) {
    const WindowClass* window_class = qt_find_window_class(class_name);
    if (!window_class || !QApplication::instance()) return nullptr;
    QtWindow* window = make_window(window_class, window_name, instance);
    place_window(window, x, y, width, height);
    if (qt_send_message(window, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    if (style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
    return window;
}

BOOL ShowWindow(HWND handle, int show) {
    QtWindow* window = qt_window_record(handle);
    if (!window) return show_dialog_window(handle, show);
    BOOL was_visible = window->frame->isVisible();
    if (show == SW_HIDE) {
        window->frame->hide();
    } else {
        window->frame->show();
        show_contents_after_map(window);
        show_class_cursor(window);
        window->frame->activateWindow();
        window->client->setFocus();
    }
    return was_visible;
}

BOOL UpdateWindow(HWND handle) {
    QtWindow* window = qt_window_record(handle);
    if (!window) return FALSE;
    if (window->client->isVisible()) window->client->repaint();
    return TRUE;
}

BOOL IsWindowVisible(HWND handle) {
    QtWindow* window = qt_window_record(handle);
    if (!window) return dialog_window_visible(handle);
    return window->frame->isVisible();
}

BOOL IsWindowEnabled(HWND handle) {
    QWidget* widget = qt_widget_of(handle);
    return widget && widget->isEnabled();
}

BOOL DestroyWindow(HWND handle) {
    if (DialogWindow* dialog = dialog_of(handle)) return destroy_modeless_dialog(dialog);
    QtWindow* window = qt_window_record(handle);
    if (!window) return FALSE;
    qt_send_message(window, WM_DESTROY, 0, 0);
    window->destroyed = true;
    window->frame->hide();
    // The frame may be inside one of its own event handlers (the close box).
    window->frame->deleteLater();
    window->widget = nullptr;
    window->frame = nullptr;
    window->client = nullptr;
    return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
    QWidget* area = client_widget(handle);
    if (!rect || !area) return FALSE;
    *rect = {0, 0, area->width(), area->height()};
    return TRUE;
}

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL) {
    QWidget* area = client_widget(handle);
    if (!area) return FALSE;
    // Qt always paints the background through our paint event, which erases
    // with the class brush first, so the erase flag needs no separate path.
    if (rect) area->update(QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1)));
    else area->update();
    return TRUE;
}
