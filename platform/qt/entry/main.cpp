// main() of the Linux build: the Qt application, then the program's WinMain.
#include <QApplication>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/qt/qt_app.h"
#include "platform/qt/qt_style.h"

namespace {

const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Whether a local X server answers on the display's socket. Remote
// displays (host:n) are left for Qt to try.
bool x_display_reachable(const char* display) {
    if (display[0] != ':') return true;
    int number = std::atoi(display + 1);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "/tmp/.X11-unix/X%d", number);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return true;
    bool reachable = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reachable;
}

// Qt aborts when its platform cannot start; say plainly what is missing
// instead. Platforms other than X (offscreen, wayland, ...) are Qt's to judge.
bool display_available() {
    const char* platform = env("QT_QPA_PLATFORM");
    if (platform && std::strncmp(platform, "xcb", 3) != 0) return true;
    const char* display = env("DISPLAY");
    if (display) {
        if (x_display_reachable(display)) return true;
        std::fprintf(stderr, "quorvane: cannot connect to display %s (set DISPLAY or QT_QPA_PLATFORM)\n", display);
        return false;
    }
    if (!platform && env("WAYLAND_DISPLAY")) return true;
    std::fputs("quorvane: no display found (set DISPLAY or QT_QPA_PLATFORM)\n", stderr);
    return false;
}

// Qt wants a private runtime directory and warns when XDG_RUNTIME_DIR is
// unset, as it is under a bare X server: make the one it would fall back to.
void ensure_runtime_dir() {
    if (env("XDG_RUNTIME_DIR")) return;
    std::string dir = "/tmp/runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    struct stat info {};
    if (stat(dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()) {
        chmod(dir.c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    }
}

std::string command_line(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (!display_available()) return 1;
    ensure_runtime_dir();
    QApplication application(argc, argv);
    QApplication::setStyle(qt_program_style());
    // QApplication takes the locale from the environment; the program's
    // numbers (temp.dat, chart, dialog fields) are always written and read
    // with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    std::string line = command_line(argc, argv);
    return WinMain(qt_program_instance(), nullptr, line.data(), SW_SHOWDEFAULT);
}
