// Menus and accelerator tables from the resources.
#pragma once

#include "platform/rc/resources.h"
#include "platform/win32.h"

class QMenuBar;

// A menu bar for the window: choosing an item queues WM_COMMAND with the
// item's id (high word 0) for it. '&' marks the mnemonic, as in the script;
// items from the first help item on stand at the right end.
QMenuBar* qt_build_menu_bar(const rc::Menu& menu, HWND window);

// Takes the keyboard to the bar, for F10 and a tap of Alt: its first menu
// opens, to be moved through with the arrows and the mnemonics.
void qt_activate_menu_bar(QMenuBar* bar);

// A loaded accelerator table.
struct HACCEL__ {
    const rc::AcceleratorTable* table = nullptr;
};
