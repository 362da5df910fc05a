/*
 * Drives the real main window in tests. MainWindowFixture sets up program state, resets the
 * settings and opens a shown window before each test, then destroys it and resets again
 * afterwards. ModalCloser polls Qt's active modal widget every 20 ms, records each new one and
 * closes it or hands it to a callback, so commands that open dialogs return control to the test.
 * Other helpers pump Qt's events, find menu actions by command id, scan painted pixels for colour,
 * and print the view to a PDF that pdftoppm turns back into pixels.
 */
#include "tests/app/app_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/observed_commands.h"
#include "app/print.h"
#include "app/run_history.h"
#include "app/startup.h"
#include "app/view_options.h"
#include "model/parameters.h"
#include "platform/qt/qt_app.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

void close_modal(QWidget* widget) {
    // A message box is answered with its OK button; any other modal gets Escape.
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        box->button(QMessageBox::Ok)->click();
    } else {
        QTest::keyClick(widget, Qt::Key_Escape);
    }
}

// The timer has no parent and is deleted in the destructor, so its lambda, which captures this,
// stops firing when the closer goes out of scope.
ModalCloser::ModalCloser(Act act, int limit) : timer_(new QTimer), act_(std::move(act)), limit_(limit) {
    clock_.start();
    timer_->setInterval(20);
    QObject::connect(timer_, &QTimer::timeout, [this] { poll(); });
    timer_->start();
}

ModalCloser::~ModalCloser() { delete timer_; }

void ModalCloser::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // The modal just handled may still be active while it closes. last_ turns null once that
    // widget is destroyed, so a new dialog at the same address is not mistaken for it.
    if (!modal || modal == last_.data()) {
        // The five seconds count from the last modal seen, since clock_ restarts at each one.
        if (clock_.elapsed() > 5000) timer_->stop();
        return;
    }
    last_ = modal;
    ModalSeen found;
    found.shown = true;
    found.class_name = modal->metaObject()->className();
    found.title = modal->windowTitle();
    found.parent = modal->parentWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        found.text = box->text();
        found.icon = box->icon();
    }
    if (all.empty()) seen = found;
    all.push_back(found);
    // With the default limit of 1, only the first modal is handled.
    if (static_cast<int>(all.size()) >= limit_) timer_->stop();
    clock_.restart();
    // act_ receives the modal's zero-based position in all.
    if (act_) act_(modal, static_cast<int>(all.size()) - 1);
    else close_modal(modal);
}

void type_file_name_and_accept(QWidget* file_dialog, const QString& name) {
    if (auto* field = file_dialog->findChild<QLineEdit*>("fileNameEdit")) field->setText(name);
    static_cast<QDialog*>(file_dialog)->accept();
}

void process_events(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (clock.elapsed() < milliseconds);
}

bool next_message(MSG* message, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!qt_take_message(message)) {
        if (clock.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void init_program_state() {
    // register_main_class is tried until it succeeds once and is then skipped in later tests;
    // init_shell_state runs every time.
    static bool registered = false;
    init_shell_state(qt_program_instance());
    if (!registered) registered = register_main_class();
}

void reset_program_state() {
    forget_runs();
    reset_view_options();
    window_observed = {};
    model_parameters = kDefaultParameters;
    chart_scale = kDefaultChartScale;
    qt_clear_messages();
    // A missing temp.dat only makes std::remove return nonzero, which is ignored.
    std::remove("temp.dat");
}

HWND make_main_window() {
    HWND window = create_main_window();
    if (window) {
        ShowWindow(window, SW_SHOWDEFAULT);
        UpdateWindow(window);
    }
    return window;
}

void MainWindowFixture::SetUp() {
    init_program_state();
    reset_program_state();
    window = make_main_window();
    // A fatal failure in SetUp makes gtest skip the test body.
    ASSERT_NE(window, nullptr);
    process_events();
}

void MainWindowFixture::TearDown() {
    // Without a record the window is already gone, so only a window that still has one is
    // destroyed.
    if (qt_window_record(window)) DestroyWindow(window);
    process_events(10);
    reset_program_state();
}

bool file_exists(const char* path) { return std::ifstream(path).good(); }

int count_lines(const char* path) {
    std::ifstream in(path);
    int lines = 0;
    // A last line without a newline still counts, and a missing file gives 0.
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

bool is_coloured(const QColor& pixel) {
    int red = pixel.red(), green = pixel.green(), blue = pixel.blue();
    // For example, (200, 40, 40) spreads 160 and counts as coloured, while (128, 128, 128) spreads
    // 0 and does not.
    return std::max({red, green, blue}) - std::min({red, green, blue}) > 80;
}

bool client_shows_colour(HWND window) {
    QtWindow* record = qt_window_record(window);
    if (!record) return false;
    QImage image = record->client->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (is_coloured(image.pixelColor(x, y))) return true;
        }
    }
    return false;
}

QAction* menu_item(HWND window, int id) {
    QAction* found = nullptr;
    std::function<void(const QList<QAction*>&)> visit = [&](const QList<QAction*>& actions) {
        for (QAction* action : actions) {
            if (action->menu()) visit(action->menu()->actions());
            else if (action->data().toInt() == id && !found) found = action;
        }
    };
    visit(qt_window_record(window)->frame->menuBar()->actions());
    return found;
}

void print_to_pdf(HWND window, const QString& pdf) {
    // Any modal other than the print dialog gets the default close.
    ModalCloser closer([&](QWidget* modal, int) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog) return close_modal(modal);
        if (auto* field = dialog->findChild<QLineEdit*>("filename")) field->setText(pdf);
        dialog->accept();
    });
    print_view(window);
}

QImage printed_page(HWND window, const QString& pdf, int dots_per_inch) {
    print_to_pdf(window, pdf);
    // execute blocks until pdftoppm exits; with -singlefile it writes the output root plus ".png".
    // If that file is missing, the QImage is null.
    QProcess::execute("pdftoppm", {"-r", QString::number(dots_per_inch), "-png", "-singlefile", pdf, pdf});
    return QImage(pdf + ".png");
}
