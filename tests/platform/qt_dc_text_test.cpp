// Text through the Qt backend: black on an opaque white cell, the fonts it
// picks, and the multiplication sign.
#include <gtest/gtest.h>

#include <climits>

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/qt/qt_dc_backend.h"
#include "tests/platform/qt_image_dc.h"

namespace {

QRect ink_of(const QImage& image, QRgb background) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

// On a blue page the text's cell turns white with dark glyphs in it; the
// page around the cell keeps its blue.
TEST(QtDcText, DrawsBlackOnAnOpaqueWhiteCell) {
    ImageDc d(120, 60, QColor(0, 0, 255));
    TEXTMETRICA tm{};
    GetTextMetricsA(d.dc, &tm);
    ASSERT_EQ(tm.tmHeight, 16);
    TextOutA(d.dc, 10, 20, "Hi all", 6);
    d.finish();
    const QRect cell = ink_of(d.image, kBlue);
    EXPECT_EQ(cell.top(), 20);
    EXPECT_EQ(cell.left(), 10);
    EXPECT_EQ(cell.height(), 16);
    int dark = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor p = QColor::fromRgb(d.image.pixel(x, y));
            ASSERT_EQ(p.red(), p.blue()) << x << "," << y;  // grey levels only: no blue shows through
            dark += p.red() < 64;
        }
    EXPECT_GT(dark, 20);
}

TEST(QtDcText, LaterTextBlanksWhatIsUnderIt) {
    ImageDc d(100, 40);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    SelectObject(d.dc, pen);
    MoveToEx(d.dc, 0, 10, nullptr);
    LineTo(d.dc, 100, 10);
    TextOutA(d.dc, 0, 2, "   ", 3);
    SelectObject(d.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    d.finish();
    EXPECT_EQ(d.pixel(1, 10), kWhite);
    EXPECT_EQ(d.pixel(99, 10), kRed);
}

TEST(QtDcText, MultiplicationSignIsDrawnAsSuch) {
    ImageDc ours(40, 30);
    TextOutA(ours.dc, 5, 5, "\x81\x7e", 2);
    ours.finish();

    DeviceFontMetrics metrics{};
    const QFont font = qt_font_for_cell(DeviceFont{16, false, FW_NORMAL, false, false}, &metrics);
    QImage expected(40, 30, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(5, 5 + metrics.ascent, QString(QChar(0x00D7)));
    painter.end();

    EXPECT_TRUE(ink_of(ours.image, kWhite).isValid());
    EXPECT_EQ(ours.image, expected);
}

TEST(QtDcText, FixedPitchModernIsDejaVuSansMonoAndStockIsSans) {
    DeviceFontMetrics metrics{};
    const QFontInfo mono(qt_font_for_cell(DeviceFont{17, false, FW_NORMAL, false, true}, &metrics));
    EXPECT_EQ(mono.family(), "DejaVu Sans Mono");
    EXPECT_TRUE(mono.fixedPitch());
    const QFontInfo sans(qt_font_for_cell(DeviceFont{16, false, FW_NORMAL, false, false}, &metrics));
    EXPECT_EQ(sans.family(), "DejaVu Sans");
}

// Windows sizes a font by its cell; the realised font is the largest whose
// cell fits, and reports exactly the cell it was asked for.
TEST(QtDcText, FontFillsTheRequestedCell) {
    for (int cell : {4, 11, 16, 17, 40, 100}) {
        for (bool monospace : {false, true}) {
            DeviceFontMetrics metrics{};
            QFont font = qt_font_for_cell(DeviceFont{cell, false, FW_NORMAL, false, monospace}, &metrics);
            EXPECT_EQ(metrics.height, cell);
            EXPECT_EQ(metrics.ascent + metrics.descent, cell);
            const QFontMetrics fitted(font);
            EXPECT_LE(fitted.ascent() + fitted.descent(), cell) << cell;
            font.setPixelSize(font.pixelSize() + 1);
            const QFontMetrics larger(font);
            EXPECT_GT(larger.ascent() + larger.descent(), cell) << cell;
        }
    }
}

// Beyond what Qt can measure (an ascent over 16383 px) the font stops at
// the largest em it measures, and the cell is still the one asked for. A
// search that trusted the metrics to keep growing would never return here.
TEST(QtDcText, HugeCellsStopAtTheLargestMeasurableEm) {
    struct Case {
        int height;
        bool em_height;
    };
    const Case cases[] = {{20000, false}, {21'474'837, false}, {INT_MAX, false}, {20000, true}, {INT_MAX, true}};
    for (const Case& c : cases) {
        for (bool monospace : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.height << (c.em_height ? " em" : " cell") << monospace);
            DeviceFontMetrics metrics{};
            const QFont font =
                qt_font_for_cell(DeviceFont{c.height, c.em_height, FW_NORMAL, false, monospace}, &metrics);
            EXPECT_GT(font.pixelSize(), 15000);
            EXPECT_LE(font.pixelSize(), 16384);
            const QFontMetrics realised(font);
            EXPECT_GT(realised.ascent(), 0);
            EXPECT_GT(realised.descent(), 0);
            if (!c.em_height) {
                EXPECT_EQ(metrics.height, c.height);
            }
            EXPECT_EQ(metrics.ascent + metrics.descent, metrics.height);
            EXPECT_GT(metrics.ascent, 0);
        }
    }
}

}  // namespace
