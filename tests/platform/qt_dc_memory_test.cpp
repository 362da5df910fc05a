// Memory device contexts on Qt: a chart kept in a bitmap and copied out,
// fills and coloured text over the copy, dotted pens, and the mapping read
// backwards from device to logical units.
#include <gtest/gtest.h>

#include "platform/gdi/recording_dc.h"
#include "tests/platform/qt_image_dc.h"

namespace {

void line(HDC dc, HPEN pen, int x0, int y0, int x1, int y1) {
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
}

TEST(QtDcMemory, DrawingInABitmapShowsOnlyWhereItIsCopied) {
    ImageDc window(40, 30);
    HDC memory = CreateCompatibleDC(window.dc);
    ASSERT_NE(memory, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc, 20, 10);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ initial = SelectObject(memory, bitmap);
    ASSERT_NE(initial, nullptr);
    HDC other = CreateCompatibleDC(window.dc);
    EXPECT_EQ(SelectObject(other, bitmap), nullptr) << "a bitmap is in one context";
    DeleteDC(other);
    EXPECT_FALSE(DeleteObject(bitmap)) << "selected";

    RECT all{0, 0, 20, 10};
    EXPECT_EQ(FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 1);
    HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    line(memory, red, 0, 5, 20, 5);
    EXPECT_EQ(window.pixel(5, 5), kWhite) << "nothing reaches the window before the copy";
    EXPECT_TRUE(BitBlt(window.dc, 10, 10, 20, 10, memory, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(window.dc, 0, 0, 5, 5, memory, 0, 0, 0x00FF0062)) << "only SRCCOPY";

    SelectObject(memory, initial);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(memory));
    DeleteObject(red);
    window.finish();
    EXPECT_EQ(window.pixel(10, 15), kRed);
    EXPECT_EQ(window.pixel(29, 15), kRed);
    EXPECT_EQ(window.pixel(30, 15), kWhite);
    EXPECT_EQ(window.pixel(9, 15), kWhite);
    EXPECT_EQ(window.pixel(15, 14), kWhite);
}

TEST(QtDcMemory, RefusesWhatItCannotMake) {
    ImageDc window(10, 10);
    EXPECT_EQ(CreateCompatibleDC(nullptr), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(window.dc, 0, 5), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(window.dc, -3, 5), nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(window.dc, 4, 4);
    EXPECT_EQ(SelectObject(window.dc, bitmap), nullptr) << "only a memory context takes a bitmap";
    EXPECT_TRUE(DeleteObject(bitmap));
    HDC recorder = recording_dc_create(100, 100, 96);
    EXPECT_EQ(CreateCompatibleDC(recorder), nullptr);
    DeleteDC(recorder);
}

TEST(QtDcMemory, TextTakesTheTextColour) {
    ImageDc d(120, 30);
    EXPECT_EQ(SetTextColor(d.dc, RGB(0, 0, 255)), RGB(0, 0, 0));
    TextOutA(d.dc, 2, 2, "WWWW", 4);
    EXPECT_EQ(SetTextColor(d.dc, RGB(0, 0, 0)), RGB(0, 0, 255));
    d.finish();
    int blue = 0, black = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x) {
            blue += d.pixel(x, y) == kBlue;
            black += d.pixel(x, y) == 0;
        }
    EXPECT_GT(blue, 20);
    EXPECT_EQ(black, 0);
}

// Runs of three painted and three left out along the major axis, counted
// from the device origin, whichever way the line runs and however it is cut.
TEST(QtDcMemory, DottedPenPaintsThreeOnThreeOff) {
    ImageDc d(40, 40);
    HPEN dotted = CreatePen(PS_DOT, 0, RGB(255, 0, 0));
    ASSERT_NE(dotted, nullptr);
    line(d.dc, dotted, 0, 2, 24, 2);
    line(d.dc, dotted, 24, 4, 0, 4);
    line(d.dc, dotted, 0, 6, 7, 6);
    line(d.dc, dotted, 7, 6, 24, 6);
    line(d.dc, dotted, 30, 0, 30, 24);
    DeleteObject(dotted);
    d.finish();
    for (int x = 0; x < 24; ++x) {
        const QRgb expected = (x / 3) % 2 == 0 ? kRed : kWhite;
        EXPECT_EQ(d.pixel(x, 2), expected) << "x " << x;
        EXPECT_EQ(d.pixel(x + 1, 4), (x + 1) / 3 % 2 == 0 ? kRed : kWhite) << "x " << x + 1;
        EXPECT_EQ(d.pixel(x, 6), expected) << "x " << x;
        EXPECT_EQ(d.pixel(30, x), expected) << "y " << x;
    }
    EXPECT_EQ(d.pixel(24, 2), kWhite);
}

// The chart's mapping: its logical window's corner at the area's top left.
TEST(QtDcMemory, LogicalToDeviceFollowsTheMapping) {
    HDC dc = recording_dc_create(640, 480, 96);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 2400, 1400, nullptr);
    SetViewportExtEx(dc, 640, -480, nullptr);
    SetWindowOrgEx(dc, -200, 1200, nullptr);
    POINT points[] = {{-200, 1200}, {0, 0}, {2000, 1000}};
    ASSERT_TRUE(LPtoDP(dc, points, 3));
    const POINT expected[] = {{0, 0}, {53, 320}, {587, 53}};  // 640 / 2400 units on both axes
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].x, expected[i].x) << i;
        EXPECT_EQ(points[i].y, expected[i].y) << i;
    }
    EXPECT_FALSE(LPtoDP(dc, nullptr, 1));
    DeleteDC(dc);
}

}  // namespace

namespace {

// A solid brush fills its colour, its rectangle's right and bottom edges
// left out, so cells side by side tile without overlap; deleted, it is gone.
TEST(QtDcMemory, SolidBrushesFillTheirColourAndTile) {
    ImageDc window(20, 10);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    const RECT left{0, 0, 10, 10}, right{10, 0, 20, 10};
    EXPECT_EQ(FillRect(window.dc, &left, blue), 1);
    EXPECT_EQ(FillRect(window.dc, &right, green), 1);
    // Pixels read as Qt's 0xRRGGBB.
    EXPECT_EQ(window.pixel(9, 9), 0x0000FFu);
    EXPECT_EQ(window.pixel(10, 0), 0x008000u);
    EXPECT_EQ(window.pixel(19, 9), 0x008000u);
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_TRUE(DeleteObject(green));
    EXPECT_EQ(FillRect(window.dc, &left, blue), 0) << "a deleted brush fills nothing";
    EXPECT_EQ(window.pixel(0, 0), 0x0000FFu);
}

}  // namespace
