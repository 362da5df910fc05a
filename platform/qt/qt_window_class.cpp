// RegisterClassA: the classes live for the whole process, as on Windows
// where a program's classes go when it ends.
#include <deque>
#include <strings.h>

#include "platform/qt/qt_window_record.h"

namespace {

std::deque<WindowClass>& classes() {
    static std::deque<WindowClass> registered;  // a deque keeps records in place
    return registered;
}

}  // namespace

const WindowClass* qt_find_window_class(const char* name) {
    if (!name || IS_INTRESOURCE(name)) return nullptr;
    for (const WindowClass& window_class : classes()) {
        if (strcasecmp(window_class.name.c_str(), name) == 0) return &window_class;
    }
    return nullptr;
}

ATOM RegisterClassA(const WNDCLASSA* window_class) {
    if (!window_class || !window_class->lpfnWndProc || !window_class->lpszClassName ||
        IS_INTRESOURCE(window_class->lpszClassName) || !*window_class->lpszClassName)
        return 0;
    if (qt_find_window_class(window_class->lpszClassName)) return 0;  // already registered
    WindowClass record;
    record.name = window_class->lpszClassName;
    record.style = window_class->style;
    record.procedure = window_class->lpfnWndProc;
    record.instance = window_class->hInstance;
    record.icon = window_class->hIcon;
    record.cursor = window_class->hCursor;
    record.background = window_class->hbrBackground;
    if (window_class->lpszMenuName && !IS_INTRESOURCE(window_class->lpszMenuName))
        record.menu_name = window_class->lpszMenuName;
    classes().push_back(record);
    // Atoms of registered classes start at 0xC000 on Windows.
    return static_cast<ATOM>(0xC000 + classes().size() - 1);
}
