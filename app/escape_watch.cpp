/*
 * Escape_pressed is the stop callback for long work, and it can be polled as often as the work
 * likes.
 */
#include "app/escape_watch.h"

bool escape_pressed(void* context) {
    EscapeWatch& watch = *static_cast<EscapeWatch*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (now < watch.next) return false;
    // The 50 ms wait is counted from this look.
    watch.next = now + std::chrono::milliseconds(50);
    MSG message;
    // Only key-down messages are taken out of the queue. The first Escape among them ends the
    // look.
    while (PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE))
        if (message.wParam == VK_ESCAPE) return true;
    return false;
}
