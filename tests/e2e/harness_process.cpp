// Child processes of the harness: started in their own process group so a
// timeout can end them with everything they started. They are asked to end
// with SIGTERM, so an X server removes its socket; SIGKILL comes only when
// one does not end in time.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/e2e/harness_internal.h"

namespace e2e {

namespace {

constexpr int kGraceMs = 5000;

// Whether the child ends by the deadline. It is left unreaped, so its id
// (and that of its group) cannot pass to another process meanwhile.
bool ends_by(pid_t pid, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        siginfo_t info{};
        int done = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (done < 0 && errno != EINTR) return true;
        if (done == 0 && info.si_pid == pid) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const SpawnIo& io) {
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid != 0) return pid;
    setpgid(0, 0);
    // A test program that dies (a crash, a timeout of the test runner) takes
    // its servers and programs with it instead of leaving them running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(126);
    for (const std::string& entry : env) {
        size_t equals = entry.find('=');
        std::string name = entry.substr(0, equals);
        std::string value = equals == std::string::npos ? "" : entry.substr(equals + 1);
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
    }
    if (!io.cwd.empty() && chdir(io.cwd.c_str()) != 0) _exit(126);
    int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, 0);
    dup2(io.stdout_fd >= 0 ? io.stdout_fd : null_fd, 1);
    dup2(io.stderr_fd >= 0 ? io.stderr_fd : null_fd, 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

int wait_child(pid_t pid, int timeout_ms, const std::function<void()>& while_waiting) {
    if (pid <= 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 && errno != EINTR) return -1;
        if (std::chrono::steady_clock::now() > deadline) {
            end_group(pid);
            return -1;
        }
        if (while_waiting) while_waiting();
        else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void end_group(pid_t pid) {
    if (pid <= 0) return;
    kill(-pid, SIGTERM);
    // Whatever of the group is left after the grace (a hung child, or one
    // that outlived its leader) is killed.
    ends_by(pid, std::chrono::steady_clock::now() + std::chrono::milliseconds(kGraceMs));
    kill(-pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

CommandResult run_command(const std::vector<std::string>& argv, const std::vector<std::string>& env, int timeout_ms) {
    CommandResult result;
    int out[2];
    if (pipe(out) != 0) return result;
    SpawnIo io;
    io.stdout_fd = out[1];
    pid_t pid = spawn(argv, env, io);
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return result;
    }
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    auto drain = [&] {
        pollfd ready{out[0], POLLIN, 0};
        poll(&ready, 1, 10);
        char buffer[65536];
        ssize_t n;
        while ((n = read(out[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(n));
    };
    result.status = wait_child(pid, timeout_ms, drain);
    drain();
    close(out[0]);
    return result;
}

bool wait_until(const std::function<bool()>& check, int timeout_ms, int interval_ms) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (true) {
        if (check()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(interval_ms));
    }
}

}  // namespace e2e
