// A "full" device of the test's own, on which every write fails with ENOSPC:
// tests/support/with_private_full_device.sh makes the node on a tmpfs in a
// private mount namespace and names it in QUORVANE_TEST_FULL_DEVICE, so that
// no test writes to the machine's /dev/full.
#pragma once

#include <cstdlib>

// The node's path; null when the test program was started without one
// (not as root, or without unshare): the cases that need it are skipped.
inline const char* private_full_device() {
    const char* path = std::getenv("QUORVANE_TEST_FULL_DEVICE");
    return path && *path ? path : nullptr;
}
