// Printer contexts: resolution, a document of pages into a PDF file, and a
// job that cannot start.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/qt/qt_dc.h"

namespace {

// Builds a heap-allocated printer that writes a PDF to `file` at `dpi` dots per inch; the tests
// hand it straight to `qt_dc_create_for_printer`.
QPrinter* pdf_printer(const QString& file, int dpi) {
    auto* printer = new QPrinter(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    printer->setResolution(dpi);
    return printer;
}

// Counts page objects by matching "/Type /Page" followed by a newline, a space or a slash, so the
// page tree's "/Type /Pages" is never counted.
int page_count(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

TEST(QtPrinterDc, PrintsADocumentOfPagesAtThePrintersResolution) {
    QTemporaryDir dir;
    const QString file = dir.filePath("job.pdf");
    QPrinter* printer = pdf_printer(file, 300);
    HDC dc = qt_dc_create_for_printer(printer);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 300);
    EXPECT_TRUE(LineTo(dc, 10, 10));  // before the document: drawn nowhere, harmless

    const DOCINFOA doc{sizeof(DOCINFOA), "Quorvane", nullptr, nullptr, 0};
    ASSERT_GT(StartDocA(dc, &doc), 0);
    EXPECT_EQ(printer->docName(), "Quorvane");
    EXPECT_GT(StartPage(dc), 0);
    // The default font's cell scales with the printer's resolution: 16 × 300 / 96 = 50 device
    // pixels.
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 50);  // 16 pixels at 96 dpi
    TextOutA(dc, 100, 100, "page one", 8);
    MoveToEx(dc, 100, 300, nullptr);
    LineTo(dc, 2000, 300);
    // Each StartPage and EndPage pair makes one page, so the file must end up with exactly two.
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_GT(StartPage(dc), 0);
    TextOutA(dc, 100, 100, "page two", 8);
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_GT(EndDoc(dc), 0);
    EXPECT_TRUE(DeleteDC(dc));

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(page_count(bytes), 2);
}

TEST(QtPrinterDc, UnwritableOutputFailsToStart) {
    // A directory that does not exist cannot take the file, so StartDocA fails; with no document
    // open, StartPage and EndDoc fail too, yet DeleteDC still succeeds.
    HDC dc = qt_dc_create_for_printer(pdf_printer("/nonexistent-directory/job.pdf", 300));
    const DOCINFOA doc{sizeof(DOCINFOA), "Quorvane", nullptr, nullptr, 0};
    EXPECT_LT(StartDocA(dc, &doc), 0);
    EXPECT_LT(StartPage(dc), 0);
    EXPECT_LT(EndDoc(dc), 0);
    EXPECT_TRUE(DeleteDC(dc));
}

TEST(QtPrinterDc, DeletingInTheMiddleOfADocumentIsSafe) {
    QTemporaryDir dir;
    HDC dc = qt_dc_create_for_printer(pdf_printer(dir.filePath("abandoned.pdf"), 72));
    const DOCINFOA doc{sizeof(DOCINFOA), "Quorvane", nullptr, nullptr, 0};
    ASSERT_GT(StartDocA(dc, &doc), 0);
    StartPage(dc);
    LineTo(dc, 50, 50);
    // Deleting with a page still open succeeds; the same handle deleted a second time reports
    // failure.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    // A null printer yields no context.
    EXPECT_EQ(qt_dc_create_for_printer(nullptr), nullptr);
}

}  // namespace
