// What the print and set-up dialogs offer and ask, driven through their
// real buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <QTemporaryDir>

#include "app/print.h"
#include "app/shell_state.h"
#include "tests/app/app_test_support.h"

namespace {

QAbstractButton* confirm_button(QWidget* dialog) {
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) return button;
    return nullptr;
}

class PrintDialogOffersTest : public MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(directory.path());
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        QDir::setCurrent(previous);
    }
    QTemporaryDir directory;
    QString previous;
};

// The set-up prints nothing: its OK never asks about overwriting the file,
// even one that exists, and the file is left as it was.
TEST_F(PrintDialogOffersTest, SetupAcceptsAnExistingFileWithoutAsking) {
    const QString existing = directory.filePath("existing.pdf");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("kept");
    }
    QPointer<QWidget> setup;
    ModalCloser closer(
        [&](QWidget* modal, int index) {
            if (index == 0) {
                setup = modal;
                modal->findChild<QLineEdit*>("filename")->setText(existing);
                // Clicked from the event loop, so that a question it opens is seen.
                QTimer::singleShot(0, confirm_button(modal), &QAbstractButton::click);
                return;
            }
            // A question: answered No, which leaves the set-up open; cancel it.
            auto* question = qobject_cast<QMessageBox*>(modal);
            if (question && question->button(QMessageBox::No)) question->button(QMessageBox::No)->click();
            else close_modal(modal);
            QTimer::singleShot(0, [&] {
                if (setup) close_modal(setup);
            });
        },
        2);
    setup_printer();
    ASSERT_EQ(closer.all.size(), 1u) << closer.all.back().text.toStdString();
    EXPECT_EQ(closer.seen.title, "Printer setup");
    QFile file(existing);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_EQ(file.readAll(), "kept");
}

// Printing asks for no page numbers, so neither dialog offers a range; the
// file offered first is Quorvane.pdf in the working directory.
TEST_F(PrintDialogOffersTest, NoPageRangeAndQuorvanePdfInTheWorkingDirectory) {
    for (bool setup : {false, true}) {
        SCOPED_TRACE(setup ? "set-up" : "print");
        bool range_shown = true;
        QString file;
        ModalCloser closer(
            [&](QWidget* modal, int index) {
                if (index > 0) return close_modal(modal);  // the report of the cancelled print
                QWidget* range = modal->findChild<QWidget*>("gbPrintRange");
                range_shown = range && !range->isHidden();
                file = modal->findChild<QLineEdit*>("filename")->text();
                close_modal(modal);
            },
            setup ? 1 : 2);
        if (setup) setup_printer();
        else print_view(window);
        EXPECT_FALSE(range_shown);
        EXPECT_EQ(file.toStdString(), QDir(directory.path()).absoluteFilePath("Quorvane.pdf").toStdString());
    }
}

}  // namespace
