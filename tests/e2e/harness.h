// End-to-end harness: the real program on a virtual X server, driven with
// keys and watched through screenshots. Every wait is bounded, so a program
// that hangs fails its test instead of stalling the run.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e {

// What a command printed and how it ended; status -1 when it timed out or
// could not be started.
struct CommandResult {
    int status = -1;
    std::string out;
};

// Runs a command (argv[0] looked up on PATH) with extra environment
// entries ("NAME=value"; "NAME=" with nothing after unsets NAME), killing
// it after the timeout.
CommandResult run_command(const std::vector<std::string>& argv, const std::vector<std::string>& env, int timeout_ms);

// A temporary directory, removed with everything in it at the end.
class TempDir {
public:
    explicit TempDir(const std::string& prefix);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }  // "" if it could not be made

private:
    std::string path_;
};

// A virtual X server of its own on a free display, checked to take a
// client before it is used (another one is tried when it does not).
class XServer {
public:
    XServer() = default;
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    bool start(std::string* error, int width = 1024, int height = 768);
    void stop();
    const std::string& display() const { return display_; }
    // DISPLAY for commands that talk to this server.
    std::vector<std::string> env() const { return {"DISPLAY=" + display_}; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// One server for a whole program's benchmarks, started when first asked for;
// null when it cannot start. stop_shared_x_server ends it.
XServer* shared_x_server();
void stop_shared_x_server();

// One run of a program in a fresh temporary working directory, with its
// standard error kept in a file beside that directory.
class ProgramRun {
public:
    explicit ProgramRun(const XServer& server) : server_(server) {}
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Starts the program; extra_env as for run_command. By default the
    // child sees only this server's display (no QT_QPA_PLATFORM).
    bool start(const std::string& program, std::string* error, const std::vector<std::string>& extra_env = {});
    // The program's window by exact title, waiting up to the timeout; "" if none.
    std::string wait_for_window(const std::string& title, int timeout_ms = 15000);
    // Focuses the window and sends xdotool key names ("ctrl+n", "alt+f", "x").
    bool send_keys(const std::string& window, const std::vector<std::string>& keys);
    bool resize(const std::string& window, int width, int height);
    // Asks the window to close as a window manager's close button does
    // (WM_DELETE_WINDOW).
    bool close(const std::string& window);
    QRect geometry(const std::string& window);
    // The whole screen.
    QImage screenshot();
    // Waits for the program to end; its exit status, or -1 on timeout
    // (then it is killed) or when it died of a signal.
    int wait_for_exit(int timeout_ms = 10000);
    std::string standard_error() const;
    pid_t pid() const { return pid_; }
    const std::string& working_dir() const { return work_dir_; }
    std::string file_in_working_dir(const std::string& name) const { return work_dir_ + "/" + name; }

private:
    const XServer& server_;
    pid_t pid_ = -1;
    TempDir root_dir_{"quorvane-e2e"};  // work/ and stderr.txt
    std::string root_;
    std::string work_dir_;
};

// Polls until the check holds or the timeout passes.
bool wait_until(const std::function<bool()>& check, int timeout_ms, int interval_ms = 100);

}  // namespace e2e
