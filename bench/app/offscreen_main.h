// What the window benchmarks share: the program's main window made as at
// start-up, and a main on Qt's offscreen platform (unless another is asked
// for) with a temporary working directory for the runs' temp.dat.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>

#include "app/startup.h"
#include "platform/qt/qt_app.h"
#include "platform/qt/qt_window_record.h"

// The main window, registered, created and shown as the program does it.
inline HWND open_main_window() {
    init_shell_state(qt_program_instance());
    register_main_class();
    HWND window = create_main_window();
    ShowWindow(window, SW_SHOWDEFAULT);
    return window;
}

// The client area the window benchmarks measure in: a laptop's screen.
constexpr int kBenchClientWidth = 1280;
constexpr int kBenchClientHeight = 800;

// The main window with a client area of width x height.
inline HWND open_main_window_sized(int width, int height) {
    HWND made = open_main_window();
    QtWindow* record = qt_window_record(made);
    const QSize client = record->client->size(), frame = record->frame->size();
    record->frame->resize(frame.width() + width - client.width(), frame.height() + height - client.height());
    QApplication::processEvents();
    return made;
}

inline int run_window_benchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
