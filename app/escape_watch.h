// Escape during a long piece of work on the window's thread (a fit, a
// sweep): the keyboard is looked at now and then, and every look lets the
// window repaint. Other keys wait for the work to end.
#pragma once

#include <chrono>

#include "platform/win32.h"

struct EscapeWatch {
    std::chrono::steady_clock::time_point next = std::chrono::steady_clock::now();
};

// True once Escape was pressed; looks at most every 50 ms. The context is an
// EscapeWatch.
bool escape_pressed(void* context);
