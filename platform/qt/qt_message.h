// The layer's message queue: what GetMessageA hands out. Menu choices, key
// presses and PostQuitMessage put messages here; paint and close are sent to
// the window procedure directly from Qt's events.
#pragma once

#include <Qt>

#include "platform/win32.h"

// Queues a message for the window, as PostMessage does. The modifiers are
// the keyboard state that goes with it: the accelerators read them when the
// message has been taken from the queue. text is the character a key press
// types (0 for none), for TranslateMessage.
void qt_post_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier, unsigned text = 0);

// Takes the first queued message, or the quit message once the queue is
// empty and a quit has been asked for, without waiting. False when there is
// none.
bool qt_take_message(MSG* message);

// The keyboard modifiers that went with the message last taken from the queue.
Qt::KeyboardModifiers qt_message_modifiers();

// Forgets the queued messages for one window (it is being destroyed).
void qt_forget_messages_for(HWND window);

// Forgets every queued message and a pending quit (between tests).
void qt_clear_messages();

// Sends a message straight to a window's procedure, as SendMessage does; 0
// for a window that is gone or has no procedure of this layer.
LRESULT qt_send_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The virtual-key code of a Qt key, 0 for keys the program cannot name.
UINT qt_virtual_key(int qt_key);
