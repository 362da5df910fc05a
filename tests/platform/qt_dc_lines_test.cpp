// Lines through the Qt backend: crisp, one pixel for width 0 at any scale,
// the end point left unpainted, drawn in call order.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/platform/qt_image_dc.h"

namespace {

void line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1) {
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

TEST(QtDcLines, EndPointIsLeftUnpainted) {
    ImageDc d(20, 20);
    line(d.dc, RGB(255, 0, 0), 2, 5, 10, 5);
    line(d.dc, RGB(255, 0, 0), 15, 2, 15, 9);
    d.finish();
    for (int x = 0; x < 20; ++x) EXPECT_EQ(d.pixel(x, 5), (x >= 2 && x < 10) || x == 15 ? kRed : kWhite) << "x " << x;
    for (int y = 0; y < 20; ++y) EXPECT_EQ(d.pixel(15, y), (y >= 2 && y < 9) ? kRed : kWhite) << "y " << y;
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(d.pixel(x, 4), x == 15 ? kRed : kWhite);
        EXPECT_EQ(d.pixel(x, 6), x == 15 ? kRed : kWhite);
    }
}

// In every direction: the start painted, the end not, and one pixel per
// step along the major axis.
TEST(QtDcLines, EveryDirectionPaintsItsStartAndNotItsEnd) {
    const POINT start{30, 30};
    const POINT ends[] = {{40, 30}, {20, 30}, {30, 40}, {30, 20}, {41, 34}, {19, 26}, {34, 41},
                          {26, 19}, {41, 26}, {19, 34}, {26, 41}, {34, 19}, {40, 40}, {20, 20},
                          {31, 30}, {29, 31}, {57, 3},  {3, 57},  {45, 29}, {16, 50}};
    for (const POINT& end : ends) {
        SCOPED_TRACE(::testing::Message() << "to " << end.x << "," << end.y);
        ImageDc d(60, 60);
        line(d.dc, RGB(255, 0, 0), start.x, start.y, end.x, end.y);
        d.finish();
        EXPECT_EQ(d.pixel(start.x, start.y), kRed);
        EXPECT_EQ(d.pixel(end.x, end.y), kWhite);
        int painted = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x) painted += d.pixel(x, y) == kRed;
        EXPECT_EQ(painted, std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)));
    }
}

// A polyline paints each joint once, as the next segment's first pixel.
TEST(QtDcLines, PolylineJointsArePaintedByTheNextSegment) {
    ImageDc d(40, 40);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    SelectObject(d.dc, pen);
    MoveToEx(d.dc, 30, 5, nullptr);
    LineTo(d.dc, 5, 5);
    LineTo(d.dc, 5, 30);
    LineTo(d.dc, 30, 30);
    LineTo(d.dc, 30, 5);
    SelectObject(d.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    d.finish();
    int painted = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) painted += d.pixel(x, y) == kRed;
    EXPECT_EQ(painted, 100);  // a closed square of side 25: every pixel once, none missing
    EXPECT_EQ(d.pixel(30, 5), kRed);
    EXPECT_EQ(d.pixel(5, 30), kRed);
}

TEST(QtDcLines, ZeroLengthLinePaintsNothing) {
    ImageDc d(10, 10);
    line(d.dc, RGB(255, 0, 0), 4, 4, 4, 4);
    d.finish();
    EXPECT_EQ(d.pixel(4, 4), kWhite);
}

// Width 0 under a tenfold mapping is still a single pixel; the picture has
// no colour but the pen's and the background's.
TEST(QtDcLines, WidthZeroIsOnePixelAtAnyScaleWithoutAntialiasing) {
    ImageDc d(100, 100);
    SetMapMode(d.dc, MM_ISOTROPIC);
    SetWindowExtEx(d.dc, 10, 10, nullptr);
    SetViewportExtEx(d.dc, 100, 100, nullptr);
    line(d.dc, RGB(255, 0, 0), 1, 1, 8, 1);
    line(d.dc, RGB(255, 0, 0), 1, 3, 8, 7);
    d.finish();
    EXPECT_EQ(d.pixel(10, 10), kRed);
    EXPECT_EQ(d.pixel(79, 10), kRed);
    EXPECT_EQ(d.pixel(80, 10), kWhite);
    EXPECT_EQ(d.pixel(40, 9), kWhite);
    EXPECT_EQ(d.pixel(40, 11), kWhite);
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const QRgb p = d.pixel(x, y);
            ASSERT_TRUE(p == kRed || p == kWhite) << x << "," << y;
            red += p == kRed;
        }
    EXPECT_EQ(red, 70 + 70);  // 70 pixels each: the diagonal is 70 across, 40 down
}

// The backend batches lines; a later line must still cover an earlier one.
TEST(QtDcLines, LaterLinesCoverEarlierOnes) {
    ImageDc d(20, 20);
    line(d.dc, RGB(255, 0, 0), 0, 10, 20, 10);
    line(d.dc, RGB(0, 0, 255), 10, 0, 10, 20);
    line(d.dc, RGB(255, 0, 0), 0, 12, 20, 12);
    line(d.dc, RGB(255, 0, 0), 5, 0, 5, 20);
    d.finish();
    EXPECT_EQ(d.pixel(10, 10), kBlue);
    EXPECT_EQ(d.pixel(10, 12), kRed);
    EXPECT_EQ(d.pixel(5, 10), kRed);
}

TEST(QtDcLines, ContextLeavesThePainterAsItFoundIt) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen pen(Qt::green, 3);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    HDC dc = qt_dc_create(&painter);
    line(dc, RGB(255, 0, 0), 0, 0, 5, 5);
    qt_dc_destroy(dc);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 0);  // gone
    EXPECT_EQ(qt_dc_create(nullptr), nullptr);
}

TEST(QtDcLines, ImageContextsAre96Dpi) {
    ImageDc d(10, 10);
    EXPECT_EQ(GetDeviceCaps(d.dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(d.dc, LOGPIXELSY), 96);
}

// The chart makes, selects, draws with and deletes a pen for every segment.
// Once warm, none of that may allocate.
std::atomic<long> allocations{0};
std::atomic<bool> counting{false};

TEST(QtDcLines, SegmentCycleAllocatesNothingOnceWarm) {
    ImageDc d(200, 200);
    const COLORREF colours[] = {RGB(0, 255, 255), RGB(0, 0, 255), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 0)};
    auto segments = [&](int count) {
        for (int k = 0; k < count; ++k) line(d.dc, colours[k % 5], k % 200, 10, (k + 7) % 200, 150);
    };
    segments(5000);
    allocations = 0;
    counting = true;
    segments(5000);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);

    // The count does see allocations.
    counting = true;
    ::operator delete(::operator new(8));
    counting = false;
    EXPECT_EQ(allocations.load(), 1);
}

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
