// TrackMouseEvent: the client area says WM_MOUSELEAVE once the pointer has
// left it (qt_window_widgets.cpp posts it).
#include <QWidget>

#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track) {
    QtWindow* window = track ? qt_window_record(track->hwndTrack) : nullptr;
    if (!window || track->cbSize != sizeof(TRACKMOUSEEVENT)) return FALSE;
    if (!(track->dwFlags & TME_LEAVE)) return TRUE;
    // A pointer already outside is told so at once, as on Windows.
    window->track_leave = window->client->underMouse();
    if (!window->track_leave) qt_post_message(window, WM_MOUSELEAVE, 0, 0);
    return TRUE;
}
