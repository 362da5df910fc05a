// The program's module on this platform: what an HINSTANCE stands for.
#pragma once

#include "platform/rc/resources.h"
#include "platform/win32.h"

// A module record: the resources a window class, a menu, an accelerator
// table or a dialog template is looked up in.
struct HINSTANCE__ {
    const rc::ResourceSet* resources = nullptr;
};

// The running program's own module, whose resources are the embedded script.
HINSTANCE qt_program_instance();

// The resources of a module; null for no module or one without resources.
inline const rc::ResourceSet* qt_resources_of(HINSTANCE instance) { return instance ? instance->resources : nullptr; }
