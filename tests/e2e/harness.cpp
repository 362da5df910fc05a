/*
 * Runs the real program on a private Xvfb display and drives and watches it with xdotool and
 * ImageMagick's import, each run through run_command with this server's DISPLAY. XServer::start
 * spawns Xvfb with a pipe for -displayfd, reads the display number it prints and keeps the server
 * only once a client can connect. ProgramRun owns a TempDir holding work/ (the child's working
 * directory) and stderr.txt (its standard error). It holds the XServer by reference, so that
 * server must outlive it. One lazily started XServer is also kept for shared use until
 * stop_shared_x_server deletes it.
 */
#include <QByteArray>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/e2e/harness_internal.h"

namespace e2e {
namespace {

// Bound on each xdotool or import call; a stuck tool is killed and its CommandResult has status
// -1.
constexpr int kToolTimeoutMs = 15000;

// Reads the display number Xvfb writes to -displayfd once it accepts clients.
std::string read_display_number(int fd, int timeout_ms) {
    // The timeout applies to each byte, not to the whole read. The loop also ends at end of file,
    // so "99\n" gives "99", and a server that exits early gives what it wrote so far, often "".
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    while (poll(&ready, 1, timeout_ms) > 0) {
        char c;
        if (read(fd, &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    return number;
}

// Used only by XServer::start.
constexpr int kServerAttempts = 3;

// Starts Xvfb on a free display; the display number, "" if it did not start.
// -noreset: by default the server resets when its last client leaves, and a
// client that connects during the reset is dropped ("could not connect to
// display"); the harness's short-lived xdotool clients make that likely.
std::string start_xvfb(int width, int height, pid_t* pid) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    *pid = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
                 {}, SpawnIo{});
    // The parent's write end must be closed: otherwise a dead Xvfb never brings end of file and
    // the read waits out its full timeout.
    close(fds[1]);
    std::string number = *pid > 0 ? read_display_number(fds[0], 10000) : "";
    close(fds[0]);
    return number;
}

}  // namespace

XServer::~XServer() { stop(); }

bool XServer::start(std::string* error, int width, int height) {
    // A server that does not take a client is kept running while the next
    // one starts, so the next one picks another display.
    std::vector<pid_t> refused;
    for (int attempt = 0; attempt < kServerAttempts && display_.empty(); ++attempt) {
        pid_t pid = -1;
        std::string number = start_xvfb(width, height, &pid);
        if (number.empty()) {
            // With a failed spawn pid is -1 and end_group does nothing; otherwise this ends and
            // reaps a server that printed no number.
            end_group(pid);
            *error = "Xvfb did not start (is it installed?)";
        } else if (!display_accepts_client(":" + number)) {
            refused.push_back(pid);
            *error = "Xvfb on :" + number + " does not accept clients";
        } else {
            pid_ = pid;
            display_ = ":" + number;
        }
    }
    // Refused servers end only after the loop, whether or not a later one was accepted.
    for (pid_t pid : refused) end_group(pid);
    return !display_.empty();
}

void XServer::stop() {
    end_group(pid_);
    pid_ = -1;
    display_.clear();
}

TempDir::TempDir(const std::string& prefix) {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp; mkdtemp replaces the XXXXXX in place, and on
    // failure path_ stays "".
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failing removal from throwing out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ProgramRun::~ProgramRun() { end_group(pid_); }

bool ProgramRun::start(const std::string& program, std::string* error, const std::vector<std::string>& extra_env) {
    root_ = root_dir_.path();
    work_dir_ = root_ + "/work";
    // An empty root_ is checked first, since work_dir_ would then be "/work".
    if (root_.empty() || mkdir(work_dir_.c_str(), 0700) != 0) {
        *error = "cannot make a working directory";
        return false;
    }
    int err_fd = open((root_ + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // "QT_QPA_PLATFORM=" unsets that variable in the child; extra_env comes later, so its entries
    // override these two.
    std::vector<std::string> env = {"DISPLAY=" + server_.display(), "QT_QPA_PLATFORM="};
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    SpawnIo io;
    io.stderr_fd = err_fd;
    io.cwd = work_dir_;
    pid_ = spawn({program}, env, io);
    ::close(err_fd);
    if (pid_ < 0) *error = "cannot start " + program;
    return pid_ > 0;
}

std::string ProgramRun::wait_for_window(const std::string& title, int timeout_ms) {
    std::string found;
    wait_until(
        [&] {
            // The anchors make the title match whole: "^Quorvane$" does not match "Quorvane -
            // data". Only the first window id printed is kept.
            CommandResult r = run_command({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"},
                                          server_.env(), kToolTimeoutMs);
            std::istringstream lines(r.out);
            std::getline(lines, found);
            return !found.empty();
        },
        timeout_ms, 100);
    return found;
}

bool ProgramRun::send_keys(const std::string& window, const std::vector<std::string>& keys) {
    // Focus is synced first because xdotool key sends to whichever window has the focus.
    if (run_command({"xdotool", "windowfocus", "--sync", window}, server_.env(), kToolTimeoutMs).status != 0)
        return false;
    for (const std::string& key : keys) {
        if (run_command({"xdotool", "key", key}, server_.env(), kToolTimeoutMs).status != 0) return false;
    }
    return true;
}

bool ProgramRun::resize(const std::string& window, int width, int height) {
    return run_command({"xdotool", "windowsize", "--sync", window, std::to_string(width), std::to_string(height)},
                       server_.env(), kToolTimeoutMs)
               .status == 0;
}

bool ProgramRun::close(const std::string& window) {
    // A window id that is not a decimal number parses as 0.
    return send_delete_window(server_.display(), std::strtoul(window.c_str(), nullptr, 10));
}

QRect ProgramRun::geometry(const std::string& window) {
    CommandResult r = run_command({"xdotool", "getwindowgeometry", "--shell", window}, server_.env(), kToolTimeoutMs);
    std::map<std::string, int> values;
    std::istringstream lines(r.out);
    // The --shell output is NAME=value lines, for example "WIDTH=800". A key that is absent reads
    // as 0 through operator[], so a failed call gives an empty rectangle.
    for (std::string line; std::getline(lines, line);) {
        size_t equals = line.find('=');
        if (equals != std::string::npos) values[line.substr(0, equals)] = std::atoi(line.c_str() + equals + 1);
    }
    return QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
}

QImage ProgramRun::screenshot() {
    CommandResult r = run_command({"import", "-window", "root", "png:-"}, server_.env(), kToolTimeoutMs);
    QImage image;
    if (r.status == 0) image.loadFromData(QByteArray(r.out.data(), static_cast<qsizetype>(r.out.size())), "PNG");
    // A failed capture stays a null image; the conversion keeps pixel() values in one format for
    // the colour checks.
    return image.convertToFormat(QImage::Format_RGB32);
}

int ProgramRun::wait_for_exit(int timeout_ms) {
    int status = wait_child(pid_, timeout_ms);
    // Cleared so the destructor does not end the group a second time.
    pid_ = -1;
    return status;
}

std::string ProgramRun::standard_error() const {
    std::ifstream in(root_ + "/stderr.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

XServer* started_shared_server() {
    // The start error is dropped; callers see only a null pointer.
    auto* started = new XServer;
    std::string error;
    if (started->start(&error)) return started;
    delete started;
    return nullptr;
}

XServer*& shared_server() {
    // Initialised once, on the first call; a server that failed to start is not retried.
    static XServer* server = started_shared_server();
    return server;
}

}  // namespace

XServer* shared_x_server() { return shared_server(); }

void stop_shared_x_server() {
    delete shared_server();
    // The reference lets the static itself be reset, so later calls return null and start nothing.
    shared_server() = nullptr;
}

}  // namespace e2e
