// The harness's own helpers, shared by its source files.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/e2e/harness.h"

namespace e2e {

struct SpawnIo {
    int stdout_fd = -1;  // -1: /dev/null
    int stderr_fd = -1;
    std::string cwd;
};

// Starts a child in a process group of its own; -1 on failure.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const SpawnIo& io);
// Waits for the child, calling while_waiting between checks; its exit
// status, or -1 after a timeout (the group is killed) or a signal.
int wait_child(pid_t pid, int timeout_ms, const std::function<void()>& while_waiting = {});
// Ends the child's process group: SIGTERM, and SIGKILL only if the child has
// not ended after a bounded wait; the child is reaped either way.
void end_group(pid_t pid);
// Sends WM_DELETE_WINDOW to an X window; false if the display cannot be opened.
bool send_delete_window(const std::string& display, unsigned long window);
// Whether a client can connect to the display and get its set-up reply.
bool display_accepts_client(const std::string& display);

}  // namespace e2e
