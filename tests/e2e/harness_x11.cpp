// Talking to the X server directly: whether it takes a client, and the close
// button of a window manager (a WM_DELETE_WINDOW client message). Kept apart
// because Xlib's macros clash with Qt's names.
#include "tests/e2e/harness_internal.h"

// After every Qt header: Xlib defines Status, Bool, None as macros.
#include <X11/Xlib.h>

namespace e2e {

bool display_accepts_client(const std::string& display_name) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

bool send_delete_window(const std::string& display_name, unsigned long window) {
    Display* display = XOpenDisplay(display_name.c_str());
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

}  // namespace e2e
