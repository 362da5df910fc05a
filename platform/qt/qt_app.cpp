/*
 * Gives the running program a single module record that points at its resources.
 */
#include "platform/qt/qt_app.h"

HINSTANCE qt_program_instance() {
    // A function-local static is built on the first call, so every call returns the same handle.
    static HINSTANCE__ instance{&rc::program_resources()};
    return &instance;
}
