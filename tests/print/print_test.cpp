// Printing the view and the printer set-up, through Qt's real print dialog
// on the offscreen platform, printing to PDF files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/print.h"
#include "app/shell_state.h"
#include "model/parameters.h"
#include "platform/gdi/gdi_handles.h"
#include "platform/qt/qt_misc.h"
#include "platform/qt/qt_print.h"
#include "platform/qt/qt_window_record.h"
#include "tests/app/app_test_support.h"

namespace {

// Each expected corner is 8.2 by 11.6 inches at that resolution with the fraction dropped, not
// rounded. For example, 11.6 × 96 = 1113.6 gives 1113, and 8.2 × 1 = 8.2 gives 8. The bottom is
// expected as the negative of the height, and x and y use their own resolutions, as the 600 by 300
// case shows.
TEST(PageRectangle, EightPointTwoByElevenPointSixInchesAtEachResolution) {
    struct Case {
        int x_dpi, y_dpi;
        LONG right, bottom;
    };
    const Case cases[] = {
        {72, 72, 590, -835},     {96, 96, 787, -1113},    {300, 300, 2460, -3480},
        {600, 600, 4920, -6960}, {600, 300, 4920, -3480}, {1, 1, 8, -11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x_dpi << " x " << c.y_dpi);
        RECT page = page_rectangle(c.x_dpi, c.y_dpi);
        EXPECT_EQ(page.left, 0);
        EXPECT_EQ(page.top, 0);
        EXPECT_EQ(page.right, c.right);
        EXPECT_EQ(page.bottom, c.bottom);
    }
}

// Null when the modal is not a print dialog; print_to_file then fails and names the modal's class.
QPrintDialog* as_print_dialog(QWidget* modal) { return qobject_cast<QPrintDialog*>(modal); }

// Looks up the dialog's file-name field by its object name; null when the dialog has none.
QLineEdit* file_field(QWidget* dialog) { return dialog->findChild<QLineEdit*>("filename"); }

// Chooses printing to the given PDF file and confirms the dialog.
void print_to_file(QWidget* modal, const QString& path) {
    QPrintDialog* dialog = as_print_dialog(modal);
    // An ASSERT here only returns from this helper, not from the calling test.
    ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
    QLineEdit* field = file_field(dialog);
    ASSERT_NE(field, nullptr);
    field->setText(path);
    // Accepting closes the modal with an accepted result, so the code under test goes on with the
    // file just set.
    dialog->accept();
}

class PrintTest : public MainWindowFixture {
protected:
    void SetUp() override {
        // The temporary directory must exist before the main window fixture is set up, since every
        // file a test prints goes inside it.
        ASSERT_TRUE(directory.isValid());
        MainWindowFixture::SetUp();
    }
    QString path(const char* name) const { return directory.filePath(name); }
    QTemporaryDir directory;
};

// The closer is given no handler, only a limit of two modals; the test expects it to record the
// print dialog and then the error report.
TEST_F(PrintTest, CancelledPrintDialogReportsWithoutOwnerAndLeavesTheCursor) {
    ModalCloser closer({}, 2);
    print_view(window);
    ASSERT_EQ(closer.all.size(), 2u);
    EXPECT_EQ(closer.all[0].class_name, "QPrintDialog");
    EXPECT_EQ(closer.all[0].title, "Print");
    EXPECT_EQ(closer.all[0].parent, nullptr);  // hwndOwner is none
    const ModalSeen& box = closer.all[1];
    EXPECT_EQ(box.class_name, "QMessageBox");
    EXPECT_EQ(box.text, "Unable to start print job");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.parent, nullptr);
    // The cursor and the stored device names must be as they were before the dialog, since nothing
    // was chosen.
    EXPECT_EQ(qt_current_cursor(), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(print_settings.hDevNames, nullptr);
}

// The output directory vanishes between the dialog and the start of the
// document, so StartDocA fails.
TEST_F(PrintTest, FailedStartOfTheDocumentReportsToTheMainWindowAndCleansUp) {
    // At index 0 the dialog is accepted with a file inside this directory, and then the directory
    // is deleted; index 1 is the error report that follows.
    QString doomed = path("gone");
    ASSERT_TRUE(QDir().mkdir(doomed));
    HCURSOR cursor_at_report = nullptr;
    ModalCloser closer(
        [&](QWidget* modal, int index) {
            if (index == 0) {
                print_to_file(modal, doomed + "/out.pdf");
                QDir(doomed).removeRecursively();
            } else {
                // Read while the report is open, to show the wait cursor is still set then; it is
                // back to the arrow only afterwards.
                cursor_at_report = qt_current_cursor();
                close_modal(modal);
            }
        },
        2);
    print_view(window);
    ASSERT_EQ(closer.all.size(), 2u);
    const ModalSeen& box = closer.all[1];
    EXPECT_EQ(box.text, "Unable to start print job");
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    // Unlike the report after a cancelled dialog, this one is owned by the main window's frame.
    EXPECT_EQ(box.parent, static_cast<QWidget*>(qt_window_record(window)->frame));
    EXPECT_EQ(cursor_at_report, wait_cursor);
    EXPECT_EQ(qt_current_cursor(), LoadCursorA(nullptr, IDC_ARROW));
    ASSERT_NE(print_settings.hDC, nullptr);  // the deleted handle stays behind
    // The handle's value no longer names a live device context in the GDI table.
    EXPECT_EQ(gdi_lookup(handle_value(print_settings.hDC), GdiKind::Dc), nullptr);
}

// Cancelling the set-up raises no report, so only one modal is recorded although the closer allows
// two.
TEST_F(PrintTest, CancelledSetupShowsNothingAndKeepsTheChoice) {
    QString confirm_text;
    ModalCloser closer(
        [&](QWidget* modal, int) {
            // Keeps the label of the button in the accept role before closing, to check that the
            // set-up's confirm button reads OK.
            for (QDialogButtonBox* box : modal->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* button : box->buttons())
                    if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) confirm_text = button->text();
            close_modal(modal);
        },
        2);
    setup_printer();
    EXPECT_EQ(confirm_text, "OK");
    ASSERT_EQ(closer.all.size(), 1u);
    EXPECT_EQ(closer.seen.class_name, "QPrintDialog");
    EXPECT_EQ(closer.seen.title, "Printer setup");
    EXPECT_EQ(print_settings.hDevNames, nullptr);
    // The flags equal those left after a confirmed set-up in the next test, so cancelling leaves
    // them alone.
    EXPECT_EQ(print_settings.Flags, 0x90Cu);
}

// The file chosen in the set-up is where the next print dialog starts, and
// the one chosen there is where the next set-up starts.
TEST_F(PrintTest, ChoiceCarriesBetweenSetupAndPrintDialogs) {
    // The set-up is accepted with first.pdf; the print dialog then reads its field and prints to
    // second.pdf; the last set-up only reads its field and is closed.
    QString first = path("first.pdf");
    QString second = path("second.pdf");
    QString shown_in_print, shown_in_setup;
    {
        ModalCloser closer([&](QWidget* modal, int) { print_to_file(modal, first); });
        setup_printer();
    }
    EXPECT_EQ(print_settings.Flags, 0x90Cu);
    EXPECT_EQ(print_settings.hDC, nullptr);  // set-up's own device context is freed
    // A confirmed set-up stores device names that the Qt layer can resolve.
    ASSERT_NE(qt_print_device_names(print_settings.hDevNames), nullptr);
    {
        ModalCloser closer([&](QWidget* modal, int) {
            shown_in_print = file_field(modal)->text();
            print_to_file(modal, second);
        });
        print_view(window);
    }
    {
        ModalCloser closer([&](QWidget* modal, int) {
            shown_in_setup = file_field(modal)->text();
            close_modal(modal);
        });
        setup_printer();
    }
    EXPECT_EQ(shown_in_print, first);
    EXPECT_EQ(shown_in_setup, second);
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_FALSE(QFile::exists(first));  // the set-up prints nothing
}

// Returns what the tool wrote to standard output, or an empty string when it does not finish
// within 20 seconds; the checks on that output then fail.
QString run_tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000)) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

struct PageLook {
    int dark = 0;
    int coloured = 0;
};

// Counts pixels in two groups that never overlap: coloured ones by is_coloured, and among the
// rest, those with a gray level under 100 as dark.
PageLook look_at(const QImage& page) {
    PageLook look;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            QColor c = page.pixelColor(x, y);
            if (is_coloured(c)) ++look.coloured;
            else if (qGray(c.rgb()) < 100) ++look.dark;
        }
    }
    return look;
}

// One page named "Quorvane" showing what the window shows: the title page
// before a run, the chart after it. With QUORVANE_TEST_OUTPUT set, the
// pages are left there as PNG files for a look.
TEST_F(PrintTest, PrintsOnePageNamedQuorvaneShowingTheCurrentView) {
    for (bool after_run : {false, true}) {
        SCOPED_TRACE(after_run ? "chart" : "title page");
        // The second pass runs the model first, so the view printed is the chart.
        if (after_run) main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
        QString pdf = path(after_run ? "chart.pdf" : "title.pdf");
        {
            ModalCloser closer([&](QWidget* modal, int) { print_to_file(modal, pdf); });
            print_view(window);
            // Exactly one modal means no error report followed the print dialog.
            ASSERT_EQ(closer.all.size(), 1u);
        }
        QString info = run_tool("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Quorvane\\n"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();

        // The PNG files go to the current directory unless QUORVANE_TEST_OUTPUT names another.
        QString output_dir = qEnvironmentVariable("QUORVANE_TEST_OUTPUT", QDir::currentPath());
        QString png_base = QDir(output_dir).filePath(after_run ? "printed-chart" : "printed-title");
        // Renders the single page at 50 dpi. With -singlefile, pdftoppm writes png_base plus .png.
        // Its result is not checked, so a missing image fails at isNull.
        run_tool("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, png_base});
        QImage page(png_base + ".png");
        ASSERT_FALSE(page.isNull());
        PageLook look = look_at(page);
        EXPECT_GT(look.dark, 200);
        if (after_run) {
            EXPECT_GT(look.coloured, 200);
            // The chart fills the page's width: dark frame pixels far right.
            QImage right = page.copy(page.width() * 3 / 4, 0, page.width() / 4, page.height() / 2);
            EXPECT_GT(look_at(right).dark, 50);
        } else {
            EXPECT_EQ(look.coloured, 0);
        }
    }
}

}  // namespace
