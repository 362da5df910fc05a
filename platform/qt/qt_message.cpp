// The message queue and the message loop's calls.
#include "platform/qt/qt_message.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <deque>

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_window_record.h"

namespace {

struct QueuedMessage {
    MSG message;
    Qt::KeyboardModifiers modifiers;
    unsigned text;
};

struct MessageQueue {
    std::deque<QueuedMessage> messages;
    bool quit_posted = false;
    int quit_code = 0;
    Qt::KeyboardModifiers last_modifiers;  // of the message last taken
    unsigned last_text = 0;
    HWND last_window = nullptr;
    UINT last_message = 0;
};

MessageQueue& queue() {
    static MessageQueue instance;
    return instance;
}

DWORD message_time() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return static_cast<DWORD>(clock.elapsed());
}

void remember(const QueuedMessage& taken) {
    MessageQueue& q = queue();
    q.last_modifiers = taken.modifiers;
    q.last_text = taken.text;
    q.last_window = taken.message.hwnd;
    q.last_message = taken.message.message;
}

}  // namespace

void qt_post_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam, Qt::KeyboardModifiers modifiers,
                     unsigned text) {
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wparam;
    msg.lParam = lparam;
    msg.time = message_time();
    if (qApp) {
        QPoint at = QCursor::pos();
        msg.pt = {at.x(), at.y()};
    }
    // As on Windows, pointer motion not yet taken is one message: the latest.
    auto& messages = queue().messages;
    if (message == WM_MOUSEMOVE && !messages.empty() && messages.back().message.message == WM_MOUSEMOVE &&
        messages.back().message.hwnd == window) {
        messages.back() = {msg, modifiers, text};
        return;
    }
    messages.push_back({msg, modifiers, text});
}

bool qt_take_message(MSG* message) {
    MessageQueue& q = queue();
    if (!q.messages.empty()) {
        QueuedMessage taken = q.messages.front();
        q.messages.pop_front();
        remember(taken);
        *message = taken.message;
        return true;
    }
    if (!q.quit_posted) return false;
    // The quit message comes once everything posted before it is handled.
    q.quit_posted = false;
    *message = MSG{};
    message->message = WM_QUIT;
    message->wParam = static_cast<WPARAM>(q.quit_code);
    message->time = message_time();
    remember({*message, Qt::NoModifier, 0});
    return true;
}

Qt::KeyboardModifiers qt_message_modifiers() { return queue().last_modifiers; }

void qt_clear_messages() { queue() = MessageQueue{}; }

void qt_forget_messages_for(HWND window) {
    auto& messages = queue().messages;
    std::erase_if(messages, [window](const QueuedMessage& queued) { return queued.message.hwnd == window; });
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    qt_post_message(window, message, wparam, lparam);
    return TRUE;
}

LRESULT qt_send_message(HWND handle, UINT message, WPARAM wparam, LPARAM lparam) {
    QtWindow* window = qt_window_record(handle);
    if (!window || !window->window_class || !window->window_class->procedure) return 0;
    return window->window_class->procedure(handle, message, wparam, lparam);
}

// The program takes every message in order; window and range filters are
// not part of this layer.
BOOL GetMessageA(MSG* message, HWND, UINT, UINT) {
    if (!message) return -1;
    // Qt's event loop runs until a menu choice, a key press or a quit
    // request has put something in the queue.
    while (!qt_take_message(message)) {
        if (!QCoreApplication::instance()) return -1;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return message->message == WM_QUIT ? 0 : 1;
}

// Lets Qt deliver what is waiting without blocking, then looks for the first
// message in the range (0, 0: any); the quit request stays for GetMessageA.
BOOL PeekMessageA(MSG* message, HWND, UINT filter_min, UINT filter_max, UINT remove) {
    if (!message) return FALSE;
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
    auto& messages = queue().messages;
    const bool any = filter_min == 0 && filter_max == 0;
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        const UINT kind = it->message.message;
        if (!any && (kind < filter_min || kind > filter_max)) continue;
        *message = it->message;
        if (remove & PM_REMOVE) {
            remember(*it);
            messages.erase(it);
        }
        return TRUE;
    }
    return FALSE;
}

void PostQuitMessage(int exit_code) {
    queue().quit_posted = true;
    queue().quit_code = exit_code;
}

// A key press that types a character queues that character next, as
// WM_CHAR (WM_SYSCHAR with Alt), for the window it was meant for.
BOOL TranslateMessage(const MSG* message) {
    const MessageQueue& q = queue();
    if (!message || (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)) return FALSE;
    if (message->hwnd != q.last_window || message->message != q.last_message || q.last_text == 0) return FALSE;
    UINT char_message = message->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    MSG typed = *message;
    typed.message = char_message;
    typed.wParam = q.last_text;
    queue().messages.push_front({typed, q.last_modifiers, 0});
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* message) {
    if (!message || message->message == WM_QUIT) return 0;
    if (DialogWindow* dialog = dialog_of(message->hwnd))
        return send_to_dialog(dialog, message->message, message->wParam, message->lParam);
    return qt_send_message(message->hwnd, message->message, message->wParam, message->lParam);
}
