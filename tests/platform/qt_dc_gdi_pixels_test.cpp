// One-pixel lines through the Qt backend land on GDI's pixels, and on a
// scaled painter every one of those pixels is a whole pixel of the
// painter's coordinates, as heavy as at 96 dpi.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "tests/platform/qt_image_dc.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

long long floor_div(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// GDI's pixels for LineTo, written from the definition: for each step along
// the major axis but the last, the minor coordinate nearest the true line;
// exactly halfway, the upper pixel of a mostly horizontal line and the left
// pixel of a mostly vertical one.
Pixels reference_line(int x0, int y0, int x1, int y1) {
    Pixels pixels;
    const long long dx = x1 - x0, dy = y1 - y0;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    for (long long i = 0; i < n; ++i) {
        const long long along = x_major ? (dx > 0 ? i : -i) : (dy > 0 ? i : -i);
        const long long numerator = (x_major ? dy : dx) * i;  // minor offset = numerator / n
        const long long low = floor_div(numerator, n);
        const long long twice_fraction = 2 * (numerator - low * n);
        long long offset = low;
        if (twice_fraction > n) offset = low + 1;
        if (x_major) pixels.insert({static_cast<int>(x0 + along), static_cast<int>(y0 + offset)});
        else pixels.insert({static_cast<int>(x0 + offset), static_cast<int>(y0 + along)});
    }
    return pixels;
}

void line(HDC dc, int x0, int y0, int x1, int y1, int style = PS_SOLID) {
    HPEN pen = CreatePen(style, 0, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

Pixels red_pixels(const QImage& image) {
    Pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == kRed) pixels.insert({x, y});
    return pixels;
}

std::string describe(const Pixels& pixels) {
    std::string text;
    for (const auto& [x, y] : pixels) text += "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    return text;
}

// 32 directions round a circle, the slopes whose middle pixel is a tie in
// every octant, and lines that leave the image.
TEST(QtDcGdiPixels, LinesInEveryDirectionMatchBresenham) {
    struct Case {
        int x0, y0, x1, y1;
    };
    std::vector<Case> cases;
    for (int k = 0; k < 32; ++k) {
        const double angle = k * M_PI / 16 + 0.1;
        cases.push_back({40, 40, 40 + static_cast<int>(std::lround(33 * std::cos(angle))),
                         40 + static_cast<int>(std::lround(33 * std::sin(angle)))});
    }
    const int ties[][2] = {{2, 1}, {1, 2}, {-2, 1}, {-1, 2}, {2, -1}, {1, -2}, {-2, -1}, {-1, -2}};
    for (const auto& t : ties) cases.push_back({40, 40, 40 + 16 * t[0], 40 + 16 * t[1]});
    cases.push_back({2, 2, 3, 22});
    cases.push_back({3, 22, 2, 2});
    cases.push_back({-30, 10, 70, 50});
    cases.push_back({75, -5, 5, 95});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
        ImageDc d(80, 80);
        line(d.dc, c.x0, c.y0, c.x1, c.y1);
        Pixels expected;
        for (const auto& p : reference_line(c.x0, c.y0, c.x1, c.y1))
            if (p.first >= 0 && p.first < 80 && p.second >= 0 && p.second < 80) expected.insert(p);
        const Pixels painted = red_pixels(d.finish());
        EXPECT_EQ(painted, expected) << "painted " << describe(painted) << "\nexpected " << describe(expected);
    }
}

// Where a line passes exactly halfway between two pixels, GDI paints the
// upper one of a mostly horizontal line and the left one of a mostly
// vertical line, whichever way it runs.
TEST(QtDcGdiPixels, HalfwayStepsTakeTheUpperOrLeftPixel) {
    const struct {
        POINT from, to;
        Pixels pixels;
    } cases[] = {
        {{10, 10}, {11, 12}, {{10, 10}, {10, 11}}},
        {{11, 12}, {10, 10}, {{11, 12}, {10, 11}}},
        {{11, 10}, {10, 12}, {{11, 10}, {10, 11}}},
        {{10, 12}, {11, 10}, {{10, 12}, {10, 11}}},
        {{10, 10}, {12, 11}, {{10, 10}, {11, 10}}},
        {{12, 11}, {10, 10}, {{12, 11}, {11, 10}}},
        {{10, 11}, {12, 10}, {{10, 11}, {11, 10}}},
        {{20, 4}, {23, 10}, {{20, 4}, {20, 5}, {21, 6}, {21, 7}, {22, 8}, {22, 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y);
        ImageDc d(30, 30);
        line(d.dc, c.from.x, c.from.y, c.to.x, c.to.y);
        EXPECT_EQ(describe(red_pixels(d.finish())), describe(c.pixels));
    }
}

// A dotted one-pixel line paints, of the solid line with the same ends,
// exactly the pixels whose coordinate along the major axis falls in a run
// of three on (runs of three on, three off, counted from the device origin).
TEST(QtDcGdiPixels, DottedLinesPaintOnlyPixelsOfTheSolidLine) {
    auto dot_on = [](int major) { return (major >= 0 ? major / 3 : (major - 2) / 3) % 2 == 0; };
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
    };
    for (int k = 0; k < 300; ++k) {
        const int x0 = next(60), y0 = next(60), x1 = next(60), y1 = next(60);
        if (x0 == x1 && y0 == y1) continue;
        SCOPED_TRACE(testing::Message() << x0 << "," << y0 << " to " << x1 << "," << y1);
        ImageDc d(60, 60);
        line(d.dc, x0, y0, x1, y1, PS_DOT);
        const bool x_major = std::abs(x1 - x0) >= std::abs(y1 - y0);
        Pixels expected;
        for (const auto& p : reference_line(x0, y0, x1, y1))
            if (dot_on(x_major ? p.first : p.second)) expected.insert(p);
        const Pixels painted = red_pixels(d.finish());
        ASSERT_EQ(painted, expected) << "painted " << describe(painted) << "\nexpected " << describe(expected);
    }
}

// A line far outside the 32-bit reach of the picture paints only what
// falls on the picture, and quickly.
TEST(QtDcGdiPixels, HugeLinesPaintOnlyTheirVisiblePart) {
    ImageDc d(20, 20);
    line(d.dc, -2000000000, 10, 2000000000, 10);
    line(d.dc, 5, -2000000000, 5, 2000000000);
    line(d.dc, -2000000000, -2000000000, 2000000000, 2000000000);
    const Pixels painted = red_pixels(d.finish());
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(painted.count({i, 10})) << i;
        EXPECT_TRUE(painted.count({5, i})) << i;
        EXPECT_TRUE(painted.count({i, i})) << i;
    }
    EXPECT_EQ(painted.size(), 20u * 3 - 3);
}

// On a painter scaled for the screen every pixel of a line, slanted or not,
// is a whole pixel of the painter's coordinates, with no gaps where the
// segments of a curve meet: the picture is the one that filling each of
// GDI's pixels as a unit square gives.
TEST(QtDcGdiPixels, ScaledPaintersGetWholePixelsOfTheirCoordinates) {
    const int size = 40;
    auto scaled_image = [size](double ratio) {
        QImage image(static_cast<int>(size * ratio), static_cast<int>(size * ratio), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        return image;
    };
    for (double ratio : {1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage drawn = scaled_image(ratio);
        QPainter painter(&drawn);
        HDC dc = qt_dc_create(&painter);
        Pixels logical;
        const POINT curve[] = {{3, 30}, {9, 24}, {14, 12}, {20, 9}, {35, 5}};
        for (size_t k = 0; k + 1 < std::size(curve); ++k) {
            line(dc, curve[k].x, curve[k].y, curve[k + 1].x, curve[k + 1].y);
            const Pixels part = reference_line(curve[k].x, curve[k].y, curve[k + 1].x, curve[k + 1].y);
            logical.insert(part.begin(), part.end());
        }
        line(dc, 2, 35, 38, 35);  // a frame's edge
        const Pixels edge = reference_line(2, 35, 38, 35);
        logical.insert(edge.begin(), edge.end());
        qt_dc_destroy(dc);
        painter.end();

        QImage squares = scaled_image(ratio);
        QPainter square_painter(&squares);
        for (const auto& [x, y] : logical) square_painter.fillRect(QRect(x, y, 1, 1), Qt::red);
        square_painter.end();

        int different = 0;
        for (int v = 0; v < drawn.height(); ++v)
            for (int u = 0; u < drawn.width(); ++u) different += drawn.pixel(u, v) != squares.pixel(u, v);
        EXPECT_EQ(different, 0);
    }
}

}  // namespace
