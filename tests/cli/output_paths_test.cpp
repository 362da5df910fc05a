// Where -o points, as a careful Unix tool treats it: a regular file is
// replaced (its mode kept), a symlink's target is replaced, a device, a FIFO
// or /dev/stdout is written in place like a shell redirect, a folder is
// refused. Each case runs in a private mount namespace on a tmpfs, with a
// /dev of its own holding mknod'd null and full nodes: never the machine's.
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dialog_test_support.h"
#include "program.h"

namespace {

class OutputPaths : public DialogTest {
protected:
    std::string directory() const { return QDir::currentPath().toStdString(); }
};

// A 253-byte name: a temporary named after it would not fit the limit.
const std::string kLongName(253, 'n');

struct PathCase {
    const char* what;
    std::string setup;  // shell, in the work folder, before the run
    std::string run;    // the command; %Q is quorvane-run
    int status;
    std::string err;    // the message, without the program's prefix
    std::string check;  // shell, after the run; its output is compared
    std::string shows;
};

const PathCase kCases[] = {
    {"regular file: replaced, mode kept", "printf old > out; chmod 640 out", "%Q tmax=10 -o out", 0, "",
     "stat -c '%a %F' out; cmp -s out expected && echo new", "640 regular file\nnew\n"},
    {"missing file: created", "", "%Q tmax=10 -o out", 0, "", "stat -c '%F' out; cmp -s out expected && echo new",
     "regular file\nnew\n"},
    {"symlink: its target replaced", "printf old > real; chmod 600 real; ln -s real out", "%Q tmax=10 -o out", 0, "",
     "stat -c '%F' out; stat -c '%a %F' real; cmp -s real expected && echo new",
     "symbolic link\n600 regular file\nnew\n"},
    {"FIFO with a reader: written through", "mkfifo out; cat out > got &", "%Q tmax=10 -o out; s=$?; wait; exit $s", 0,
     "", "stat -c '%F' out; cmp -s got expected && echo new; rm got", "fifo\nnew\n"},
    {"/dev/null: written, stays a device", "", "%Q tmax=10 -o /dev/null", 0, "",
     "stat -c '%F %t,%T' /dev/null; echo x > /dev/null; stat -c %s /dev/null", "character special file 1,3\n0\n"},
    {"/dev/full: no space, reported", "", "%Q tmax=10 -o /dev/full", 2,
     "cannot write /dev/full: No space left on device", "stat -c '%F' /dev/full", "character special file\n"},
    {"/dev/full, a sweep: the file and the reason", "", "%Q sweep r0=1:2:0.5 tmax=10 -o /dev/full", 2,
     "cannot write /dev/full: No space left on device", "stat -c '%F' /dev/full", "character special file\n"},
    {"/dev/stdout: the shell's file", "", "%Q tmax=10 -o /dev/stdout > got", 0, "",
     "stat -c '%F' /dev/stdout; cmp -s got expected && echo new; rm got", "symbolic link\nnew\n"},
    {"folder: refused, left as it was", "mkdir out; printf kept > out/inside", "%Q tmax=10 -o out", 2,
     "cannot write out: Is a directory", "stat -c '%F' out; cat out/inside", "directory\nkept"},
    {"253-byte name: created", "", "%Q tmax=10 -o " + kLongName, 0, "",
     "cmp -s " + kLongName + " expected && echo new; rm " + kLongName, "new\n"},
    {"253-byte name: replaced", "printf old > " + kLongName, "%Q tmax=10 -o " + kLongName, 0, "",
     "cmp -s " + kLongName + " expected && echo new; rm " + kLongName, "new\n"},
    {"read-only folder, writable file: written in place",
     "mkdir ro; printf old > ro/out; chmod 666 ro/out; chmod 555 ro",
     "setpriv --reuid=65534 --regid=65534 --clear-groups %Q tmax=10 -o ro/out", 0, "",
     "cmp -s ro/out expected && echo new; ls -A ro; chmod 755 ro; rm -r ro", "new\nout\n"},
    {"read-only folder, missing file: refused", "mkdir ro; chmod 555 ro",
     "setpriv --reuid=65534 --regid=65534 --clear-groups %Q tmax=10 -o ro/out", 2,
     "cannot write ro/out: Permission denied", "ls -A ro; chmod 755 ro; rm -r ro", ""},
};

TEST_F(OutputPaths, EachKindOfPathIsTreatedAsItsKind) {
    if (geteuid() != 0 || system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "needs root and unshare -m";
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A private /dev and a world-writable tmpfs to work in; the real ones
        // are never touched.
        const std::string inside =
            "set -e; mkdir -p work; mount -t tmpfs -o mode=0777 none work; mount -t tmpfs none /dev; "
            // Only a /dev that is empty is ours: should the mount not have
            // taken, nothing below runs against the machine's devices.
            "test -z \"$(ls -A /dev)\"; "
            "mknod -m 666 /dev/null c 1 3; mknod -m 666 /dev/full c 1 7; ln -s /proc/self/fd/1 /dev/stdout; "
            "cd work; %Q tmax=10 > expected; " +
            (c.setup.empty() ? "" : c.setup + "\n") + "set +e; (" + c.run + ") 2> err; echo status $?; cat err; " +
            c.check + "; rm -rf expected err out real; ls -A";
        std::string script;
        for (char ch : inside) script += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
        const ProgramResult result = run_shell(directory(), "unshare -m --propagation private sh -c '" + script + "'");
        const std::string err = c.err.empty() ? "" : "quorvane-run: " + c.err + "\n";
        // The folder ends empty: no temporary, no stray file.
        EXPECT_EQ(result.out, "status " + std::to_string(c.status) + "\n" + err + c.shows) << result.err;
    }
}

// A temporary left by a killed write (a named one, between naming it and the
// rename) goes with the next write of the same target; one of a write still
// under way, or of another target, stays.
TEST_F(OutputPaths, TheNextWriteClearsATemporaryAKilledOneLeft) {
    const auto temporary = [](const std::string& target, long pid) {
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a of the target's name
        for (unsigned char c : target) hash = (hash ^ c) * 1099511628211ull;
        char name[64];
        std::snprintf(name, sizeof name, ".qv-%016llx-%ld-0.tmp", static_cast<unsigned long long>(hash), pid);
        return std::string(name);
    };
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string stale = temporary("out", ended), running = temporary("out", getpid()),
                      other = temporary("other", ended);
    for (const std::string& name : {stale, running, other}) std::ofstream(directory() + "/" + name) << "partial";
    ASSERT_EQ(run_quorvane(directory(), {"tmax=10", "-o", "out"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(directory() + "/" + stale));
    EXPECT_TRUE(std::filesystem::exists(directory() + "/" + running));
    EXPECT_TRUE(std::filesystem::exists(directory() + "/" + other));
}

}  // namespace
