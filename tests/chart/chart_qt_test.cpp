// The default chart through the Qt backend into a 1024 x 768 image: the
// picture the window shows, checked at a few telling pixels against the
// device coordinates the recorder reports for the same drawing.
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <QPainter>

#include "platform/qt/qt_dc.h"
#include "tests/chart/chart_fixture.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;

QImage render(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    HDC dc = qt_dc_create(&painter);
    draw_chart(dc, 0, 0, width, height);
    qt_dc_destroy(dc);
    painter.end();
    return image;
}

std::vector<RecordedOp> recorded_ops(int width, int height) {
    HDC dc = recording_dc_create(width, height, 96);
    draw_chart(dc, 0, 0, width, height);
    std::vector<RecordedOp> ops = recording_of(dc)->device_ops;
    DeleteDC(dc);
    return ops;
}

QRgb pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

TEST_F(ChartTest, DefaultChartInAnImage) {
    run(NoIntervention);
    const QImage image = render(1024, 768);

    // The 2400 x 1400 window fills the width; 597 of the 768 rows are used
    // and the rest stays white.
    EXPECT_EQ(pixel(image, 1023, 767), kWhite);
    EXPECT_EQ(pixel(image, 500, 700), kWhite);
    EXPECT_EQ(pixel(image, 5, 5), kWhite);

    // The frame: logical (0, 0) .. (2000, 1000) is device x 85 .. 939,
    // y 512 (bottom) .. 85 (top).
    EXPECT_EQ(pixel(image, 85, 300), kBlack);
    EXPECT_EQ(pixel(image, 600, 85), kBlack);
    EXPECT_EQ(pixel(image, 300, 512), kBlack);
    EXPECT_EQ(pixel(image, 300, 513), kWhite);
    // Inside the frame between grid lines: white.
    EXPECT_EQ(pixel(image, 95, 500), kWhite);

    // Where the recorder says an I segment starts, away from every other
    // curve, the image is red. (E runs close to I with these settings.)
    const std::vector<RecordedOp> ops = recorded_ops(1024, 768);
    std::vector<const RecordedOp*> infectious, others;
    for (const RecordedOp& op : ops) {
        if (op.kind != RecordedOp::Kind::Line || op.from.y == op.to.y || op.from.x == op.to.x) continue;
        (op.colour == RGB(255, 0, 0) ? infectious : others).push_back(&op);
    }
    int isolated = 0;
    for (const RecordedOp* op : infectious) {
        const bool alone = std::none_of(others.begin(), others.end(), [op](const RecordedOp* other) {
            return std::abs(other->from.x - op->from.x) <= 3 && std::abs(other->from.y - op->from.y) <= 3;
        });
        if (!alone) continue;
        ++isolated;
        EXPECT_EQ(pixel(image, op->from.x, op->from.y), kRed) << op->from.x << "," << op->from.y;
    }
    EXPECT_GT(isolated, 20);

    // Every pixel is one of the pens' colours or a grey of the text.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            const bool grey = c.red() == c.green() && c.green() == c.blue();
            const bool pen = c.rgb() == QColor(Qt::red).rgb() || c.rgb() == QColor(Qt::blue).rgb() ||
                             c.rgb() == QColor(Qt::green).rgb() || c.rgb() == QColor(Qt::cyan).rgb();
            ASSERT_TRUE(grey || pen) << x << "," << y;
        }
}

}  // namespace
