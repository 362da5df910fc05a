// LoadAcceleratorsA and TranslateAcceleratorA.
#include <map>

#include "platform/qt/qt_app.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

namespace {

// Ctrl, Shift and Alt must be down exactly as the entry says.
bool modifiers_match(uint8_t flags, Qt::KeyboardModifiers modifiers) {
    return bool(flags & FCONTROL) == bool(modifiers & Qt::ControlModifier) &&
           bool(flags & FSHIFT) == bool(modifiers & Qt::ShiftModifier) &&
           bool(flags & FALT) == bool(modifiers & Qt::AltModifier);
}

bool entry_matches(const rc::Accelerator& entry, const MSG& message, Qt::KeyboardModifiers modifiers) {
    if (entry.flags & FVIRTKEY) {
        return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && entry.key == message.wParam &&
               modifiers_match(entry.flags, modifiers);
    }
    // A character entry answers the character a key typed; only Alt is
    // part of its key.
    return (message.message == WM_CHAR || message.message == WM_SYSCHAR) && entry.key == message.wParam &&
           bool(entry.flags & FALT) == bool(modifiers & Qt::AltModifier);
}

}  // namespace

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
    static std::map<const rc::AcceleratorTable*, HACCEL__> loaded;  // one handle per table
    const rc::ResourceSet* resources = qt_resources_of(instance);
    const rc::AcceleratorTable* table = resources ? rc::find_accelerators(*resources, name) : nullptr;
    if (!table) return nullptr;
    HACCEL__& handle = loaded[table];
    handle.table = table;
    return &handle;
}

int TranslateAcceleratorA(HWND window, HACCEL accelerators, MSG* message) {
    if (!qt_window_record(window) || !accelerators || !accelerators->table || !message) return 0;
    Qt::KeyboardModifiers modifiers = qt_message_modifiers();
    for (const rc::Accelerator& entry : accelerators->table->entries) {
        if (!entry_matches(entry, *message, modifiers)) continue;
        // High word 1: the command came from an accelerator.
        qt_send_message(window, WM_COMMAND, MAKEWPARAM(entry.id, 1), 0);
        return 1;
    }
    return 0;
}
