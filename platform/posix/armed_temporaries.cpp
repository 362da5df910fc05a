#include "platform/posix/armed_temporaries.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <mutex>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A slot is whole before its folder is set and dropped by clearing the
// folder first, so the handler sees it armed or free, never half written.
struct ArmedTemporary {
    std::atomic<int> folder{-1};  // -1: free
    char name[NAME_MAX + 1];
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the folders");

ArmedTemporary armed[kMostArmedTemporaries];
std::mutex arming;    // taken by threads that arm or disarm, never by the handler
int armed_count = 0;  // under `arming`
struct sigaction previous_actions[std::size(kEndingSignals)];

extern "C" void remove_temporaries_and_end(int signal) {
    for (ArmedTemporary& temporary : armed) {
        const int folder = temporary.folder.load(std::memory_order_acquire);
        if (folder >= 0) unlinkat(folder, temporary.name, 0);
    }
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        if (kEndingSignals[i] == signal) sigaction(signal, &previous_actions[i], nullptr);
    raise(signal);  // delivered, with the action put back, once this handler returns
}

// Ours on every ending signal the process does not ignore; the actions found
// are kept when nothing was armed, since later ones would be ours.
void take_signals(bool keep_previous) {
    struct sigaction action = {};
    action.sa_handler = remove_temporaries_and_end;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
        if (keep_previous) sigaction(kEndingSignals[i], nullptr, &previous_actions[i]);
        // A signal the process ignores stays ignored.
        if (previous_actions[i].sa_handler != SIG_IGN) sigaction(kEndingSignals[i], &action, nullptr);
    }
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kEndingSignals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &previous);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous, nullptr); }

int arm_temporary(int folder, const char* name) {
    const EndingSignalsHeld held;
    const std::lock_guard lock(arming);
    for (int slot = 0; slot < kMostArmedTemporaries; ++slot) {
        ArmedTemporary& temporary = armed[slot];
        if (temporary.folder.load(std::memory_order_relaxed) >= 0) continue;
        std::snprintf(temporary.name, sizeof temporary.name, "%s", name);
        temporary.folder.store(folder, std::memory_order_release);
        // Taken again at every arming: a signal whose handler let the
        // process go on has had its earlier action put back.
        take_signals(armed_count++ == 0);
        return slot;
    }
    return -1;
}

void disarm_temporary(int slot) {
    if (slot < 0) return;
    const EndingSignalsHeld held;
    const std::lock_guard lock(arming);
    armed[slot].folder.store(-1, std::memory_order_release);
    if (--armed_count > 0) return;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
}
