// Two outputs open at once where the file system has no unnamed files, as
// quorvane-run keeps its text and its --png: an ending signal removes both
// named temporaries, then does what it did before they were armed, and the
// program's own action on it is back once both are closed.
//
// Each case runs in a child of its own in a private mount namespace, on a
// fresh tmpfs; the kernel's tmpfs has O_TMPFILE, so the child refuses it
// with a seccomp filter, as a file system without it would.
#include <dirent.h>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "model/replace_file.h"

namespace {

#if defined(__x86_64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kAuditArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kAuditArch = 0;
#endif

constexpr int kCannotRun = 77;  // the child could not make its namespace or filter

// openat with O_TMPFILE fails with EOPNOTSUPP, as on a file system that has
// no unnamed files; everything else goes through.
bool refuse_unnamed_files() {
    constexpr unsigned kTmpfileBit = O_TMPFILE & ~O_DIRECTORY;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),  // the flags' low word
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, kTmpfileBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
    return kAuditArch != 0 && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// A tmpfs of this namespace's own on `folder`, and nothing else in it: should
// the mount not have taken, nothing is written to the machine's folder.
bool private_tmpfs(const std::string& folder) {
    struct stat inside, parent;
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("none", folder.c_str(), "tmpfs", 0, "mode=0700,size=1m") != 0)
        return false;
    if (stat(folder.c_str(), &inside) != 0 || stat((folder + "/..").c_str(), &parent) != 0 ||
        inside.st_dev == parent.st_dev)
        return false;
    DIR* listing = opendir(folder.c_str());
    int entries = 0;
    while (listing && readdir(listing)) ++entries;
    if (listing) closedir(listing);
    return entries == 2;  // . and ..
}

std::string entries_of(const std::string& folder) {
    std::string names;
    DIR* listing = opendir(folder.c_str());
    while (const dirent* entry = listing ? readdir(listing) : nullptr)
        if (entry->d_name[0] != '.' || (entry->d_name[1] != '\0' && entry->d_name[1] != '.'))
            names += std::string(" ") + entry->d_name;
    if (listing) closedir(listing);
    return names;
}

int count_of(const std::string& names) {
    int count = 0;
    for (char c : names) count += c == ' ';
    return count;
}

volatile sig_atomic_t program_handler_calls = 0;
extern "C" void program_handler(int) { program_handler_calls = program_handler_calls + 1; }

enum class Before { Default, Handler, Ignored };

struct SignalCase {
    const char* what;
    int signal;
    Before before;     // the program's action on the signal before the outputs
    std::string told;  // what the children told
};

void say(int fd, const std::string& text) {
    if (write(fd, text.data(), text.size()) < 0) _exit(kCannotRun);
}

// The program with its two outputs open: told through `fd`.
[[noreturn]] void run_program(const SignalCase& c, const std::string& folder, int fd) {
    if (!refuse_unnamed_files()) _exit(kCannotRun);
    struct sigaction action = {};
    action.sa_handler = c.before == Before::Handler ? program_handler : c.before == Before::Ignored ? SIG_IGN : SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(c.signal, &action, nullptr);
    std::string reason;
    OutputFile* text = output_begin(folder + "/rows.csv", &reason);
    OutputFile* picture = output_begin(folder + "/plot.png", &reason);
    if (!text || !picture) _exit(kCannotRun);
    say(fd, std::to_string(count_of(entries_of(folder))) + " temporaries armed\n");
    raise(c.signal);
    say(fd, "went on, the program's handler run " + std::to_string(program_handler_calls) + " times, " +
                std::to_string(count_of(entries_of(folder))) + " temporaries left\n");
    output_abandon(text);
    output_abandon(picture);
    struct sigaction now = {};
    sigaction(c.signal, nullptr, &now);
    say(fd, now.sa_handler == action.sa_handler ? "its action back\n" : "its action lost\n");
    _exit(0);
}

// The namespace's keeper: runs the program, then tells how it ended and what
// its folder holds.
[[noreturn]] void keep_namespace(const SignalCase& c, const std::string& folder, int fd) {
    if (!private_tmpfs(folder)) _exit(kCannotRun);
    const pid_t program = fork();
    if (program == 0) run_program(c, folder, fd);
    int status = 0;
    if (program < 0 || waitpid(program, &status, 0) != program) _exit(kCannotRun);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotRun) _exit(kCannotRun);
    say(fd, WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) + "\n"
                                : "exited " + std::to_string(WEXITSTATUS(status)) + "\n");
    say(fd, "left:" + entries_of(folder) + "\n");
    _exit(0);
}

const SignalCase kCases[] = {
    {"SIGINT, ending the program", SIGINT, Before::Default, "2 temporaries armed\nended by signal 2\nleft:\n"},
    {"SIGTERM, ending the program", SIGTERM, Before::Default, "2 temporaries armed\nended by signal 15\nleft:\n"},
    {"SIGINT, caught by the program", SIGINT, Before::Handler,
     "2 temporaries armed\nwent on, the program's handler run 1 times, 0 temporaries left\nits action back\n"
     "exited 0\nleft:\n"},
    {"SIGHUP, ignored by the program", SIGHUP, Before::Ignored,
     "2 temporaries armed\nwent on, the program's handler run 0 times, 2 temporaries left\nits action back\n"
     "exited 0\nleft:\n"},
};

TEST(ArmedTemporaries, AnEndingSignalRemovesEveryOneAndKeepsTheProgramsAction) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a private mount namespace";
    char made[] = "/tmp/qv-armed-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const std::string folder = made;
    for (const SignalCase& c : kCases) {
        SCOPED_TRACE(c.what);
        int pipe_ends[2];
        ASSERT_EQ(pipe(pipe_ends), 0);
        const pid_t keeper = fork();
        if (keeper == 0) {
            close(pipe_ends[0]);
            keep_namespace(c, folder, pipe_ends[1]);
        }
        close(pipe_ends[1]);
        std::string told;
        char buffer[256];
        for (ssize_t got; (got = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
        close(pipe_ends[0]);
        int status = 0;
        ASSERT_EQ(waitpid(keeper, &status, 0), keeper);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        if (WEXITSTATUS(status) == kCannotRun) {
            rmdir(made);
            GTEST_SKIP() << "no private mount namespace or seccomp filter here";
        }
        EXPECT_EQ(told, c.told);
    }
    EXPECT_EQ(rmdir(made), 0);  // the tmpfs went with its namespace, and nothing was left under it
}

}  // namespace
