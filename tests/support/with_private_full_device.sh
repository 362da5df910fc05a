#!/bin/sh
# Runs a test program with QUORVANE_TEST_FULL_DEVICE naming a "full" device
# node (1,7) made on a tmpfs inside a private mount namespace: the node and
# its mount are gone with the program, and the machine's /dev is never used.
# Without root or unshare the program runs as it is, without the variable.
if [ "$(id -u)" != 0 ] || ! unshare -m true 2>/dev/null; then
    exec "$@"
fi
dir=$(mktemp -d) || exec "$@"
# The node is made only on a fresh mount that this namespace holds.
unshare -m --propagation private sh -c '
    dir=$1; shift
    if mount -t tmpfs -o mode=0755,size=64k none "$dir" && mountpoint -q "$dir" && [ -z "$(ls -A "$dir")" ] &&
        mknod -m 666 "$dir/full" c 1 7; then
        export QUORVANE_TEST_FULL_DEVICE="$dir/full"
    fi
    exec "$@"' sh "$dir" "$@"
status=$?
rmdir "$dir"
exit $status
