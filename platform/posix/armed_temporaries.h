// Named temporaries that an ending signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT)
// removes before it does what it would have done without them: the handler
// that was there before, or the end of the process. Several may be armed at
// once (quorvane-run keeps its text and its picture open together); each
// keeps its own slot in a fixed table the handler can read.
#pragma once

#include <signal.h>

constexpr int kMostArmedTemporaries = 16;

// Arms the temporary `name` in the folder open as `folder`: the slot that
// disarms it, or -1 when the table is full (the temporary is then left to
// the next write of its target, as after a SIGKILL).
int arm_temporary(int folder, const char* name);

// Frees the slot; the last one freed puts back the actions the signals had
// before the first was armed.
void disarm_temporary(int slot);

// Holds the ending signals back on this thread while it lives.
struct EndingSignalsHeld {
    sigset_t previous;
    EndingSignalsHeld();
    ~EndingSignalsHeld();
};
