// Helpers for tests that drive the real main window on the offscreen
// platform: a working directory of their own, the window, and closing the
// modal dialogs and message boxes that commands open.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

class QAction;
class QImage;
class QWidget;

// What a modal window looked like when it was closed.
struct ModalSeen {
    bool shown = false;
    QString class_name;  // Qt class: QMessageBox, QPrintDialog, ...
    QString title;
    QString text;  // a message box's text
    QWidget* parent = nullptr;
    int icon = 0;  // a message box's QMessageBox::Icon
};

// While it lives, closes the modal windows that appear within a few seconds,
// up to `limit` of them, one after the other, after recording each. The
// default closes message boxes with OK and anything else with Escape; `act`
// replaces that and is told which of them (0, 1, ...) it has.
class ModalCloser {
public:
    using Act = std::function<void(QWidget*, int)>;
    explicit ModalCloser(Act act = {}, int limit = 1);
    ~ModalCloser();
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;
    ModalSeen seen;              // the first
    std::vector<ModalSeen> all;  // every one, in order

private:
    void poll();
    QTimer* timer_;
    QElapsedTimer clock_;
    Act act_;
    int limit_;
    QPointer<QWidget> last_;  // null again once it is gone
};

// The default way ModalCloser closes a modal window.
void close_modal(QWidget* modal);

// Answers a file dialog as a user would: the name typed into its name
// field, then OK.
void type_file_name_and_accept(QWidget* file_dialog, const QString& name);

// Lets Qt handle what is pending, for about the given time.
void process_events(int milliseconds = 50);

// Takes the next queued message, running Qt's events for up to the given time.
bool next_message(MSG* message, int milliseconds = 1000);

// Sets up the program state as the entry does, registering the class once.
void init_program_state();
// The settings and the chart scale at their defaults, no queued messages,
// no temp.dat.
void reset_program_state();
// A new, shown main window.
HWND make_main_window();

// Each test starts from the defaults with a new, shown main window, and
// leaves no window, queued message or temp.dat behind for the next.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    HWND window = nullptr;
};

// The menu bar's item of a command, in whatever popup it stands; null when
// there is none.
QAction* menu_item(HWND window, int id);

// Prints the view through the print dialog into a PDF file.
void print_to_pdf(HWND window, const QString& pdf);
// The page printed to a PDF file through the print dialog, as pdftoppm
// turns it into pixels at the given resolution.
QImage printed_page(HWND window, const QString& pdf, int dots_per_inch);

bool file_exists(const char* path);
int count_lines(const char* path);
// Whether a pixel is coloured, as a chart curve is: grey, black and white
// have their channels close together.
bool is_coloured(const QColor& pixel);
// Whether the client area, as painted now, shows coloured (chart curve) pixels.
bool client_shows_colour(HWND window);
