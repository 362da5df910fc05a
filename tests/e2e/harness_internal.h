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
// Kills the child's process group and reaps the child.
void kill_group(pid_t pid);
// Sends WM_DELETE_WINDOW to an X window; false if the display cannot be opened.
bool send_delete_window(const std::string& display, unsigned long window);

}  // namespace e2e
