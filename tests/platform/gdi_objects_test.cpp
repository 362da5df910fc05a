// Pens, fonts, brushes and stock objects: selection, deletion and handles
// that outlive their objects.
#include <gtest/gtest.h>

#include "platform/gdi/recording_dc.h"

namespace {

class GdiObjects : public ::testing::Test {
protected:
    void SetUp() override { dc = recording_dc_create(640, 480, 96); }
    void TearDown() override { DeleteDC(dc); }
    const RecordedOp& last_op() { return recording_of(dc)->device_ops.back(); }
    COLORREF colour_of_next_line() {
        MoveToEx(dc, 0, 0, nullptr);
        LineTo(dc, 5, 5);
        return last_op().colour;
    }
    HDC dc = nullptr;
};

HFONT make_font(int height) {
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, nullptr);
}

TEST_F(GdiObjects, SelectObjectReturnsThePreviousObjectOfItsKind) {
    HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    HPEN blue = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
    HFONT font = make_font(20);

    EXPECT_EQ(SelectObject(dc, red), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, font), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SelectObject(dc, blue), red);  // the font in between does not count
    EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(DEVICE_DEFAULT_FONT)), font);
    EXPECT_EQ(colour_of_next_line(), RGB(0, 0, 255));

    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(GdiObjects, StockObjectsSurviveDeletion) {
    const int stock[] = {WHITE_BRUSH, BLACK_PEN, SYSTEM_FONT, DEVICE_DEFAULT_FONT};
    for (int object : stock) {
        HGDIOBJ handle = GetStockObject(object);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(GetStockObject(object), handle);
        EXPECT_TRUE(DeleteObject(handle)) << object;
        EXPECT_TRUE(DeleteObject(handle)) << object;
        EXPECT_EQ(GetStockObject(object), handle);
    }
    // Still selectable and drawing after all that.
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(1, 2, 3));
    SelectObject(dc, pen);
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
    EXPECT_EQ(colour_of_next_line(), RGB(0, 0, 0));
    DeleteObject(pen);
    EXPECT_EQ(GetStockObject(5), nullptr);  // not one the program uses
}

TEST_F(GdiObjects, FreedHandlesAreRefusedEvenWhenTheirSlotIsReused) {
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    ASSERT_TRUE(DeleteObject(pen));
    HPEN next = CreatePen(PS_SOLID, 0, RGB(0, 255, 0));  // takes the freed slot
    EXPECT_NE(next, pen);

    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc, pen), nullptr);
    EXPECT_EQ(colour_of_next_line(), RGB(0, 0, 0));  // still the context's own pen
    EXPECT_EQ(SelectObject(dc, next), GetStockObject(BLACK_PEN));
    EXPECT_EQ(colour_of_next_line(), RGB(0, 255, 0));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(next));

    // Values that were never handles at all.
    int local = 0;
    EXPECT_FALSE(DeleteObject(&local));
    EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ>(uintptr_t{0x1234})), nullptr);
    EXPECT_FALSE(DeleteObject(nullptr));
    EXPECT_FALSE(DeleteObject(dc));  // a device context is no GDI object to delete
}

// Deleting what a context still has selected is refused, so the context
// never draws with a freed pen; once deselected the object goes.
TEST_F(GdiObjects, SelectedObjectsCannotBeDeleted) {
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
    HFONT font = make_font(30);
    SelectObject(dc, pen);
    SelectObject(dc, font);
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(colour_of_next_line(), RGB(0, 0, 255));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(GdiObjects, ObjectsSelectedInADeletedContextAreFree) {
    HDC other = recording_dc_create(100, 100, 96);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
    SelectObject(other, pen);
    SelectObject(dc, pen);  // one pen in two contexts
    ASSERT_TRUE(DeleteDC(other));
    EXPECT_FALSE(DeleteObject(pen));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(GdiContexts, DeletedContextsAreRefusedEverywhere) {
    HDC dc = recording_dc_create(100, 100, 96);
    ASSERT_TRUE(DeleteDC(dc));
    TEXTMETRICA metrics{};
    DOCINFOA doc{sizeof(DOCINFOA), "x", nullptr, nullptr, 0};
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_FALSE(MoveToEx(dc, 1, 1, nullptr));
    EXPECT_FALSE(LineTo(dc, 1, 1));
    EXPECT_FALSE(TextOutA(dc, 0, 0, "x", 1));
    EXPECT_FALSE(GetTextMetricsA(dc, &metrics));
    EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_EQ(SetMapMode(dc, MM_ISOTROPIC), 0);
    EXPECT_FALSE(SetWindowExtEx(dc, 1, 1, nullptr));
    EXPECT_FALSE(SetViewportExtEx(dc, 1, 1, nullptr));
    EXPECT_FALSE(SetWindowOrgEx(dc, 1, 1, nullptr));
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 0);
    EXPECT_LT(StartDocA(dc, &doc), 0);
    EXPECT_LT(StartPage(dc), 0);
    EXPECT_LT(EndPage(dc), 0);
    EXPECT_LT(EndDoc(dc), 0);
    HPEN pen = CreatePen(PS_SOLID, 0, 0);
    EXPECT_EQ(SelectObject(reinterpret_cast<HDC>(pen), pen), nullptr);  // a pen is no context
    DeleteObject(pen);
}

TEST_F(GdiObjects, PenWidths) {
    // Width 0 stays one device pixel at any scale; a wider pen is a logical
    // length and scales. Here one logical unit is a quarter pixel.
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 400, 400, nullptr);
    SetViewportExtEx(dc, 100, 100, nullptr);
    const struct {
        int width;
        int device;
    } cases[] = {{0, 1}, {1, 1}, {8, 2}, {10, 3}, {-8, 2}};
    for (const auto& c : cases) {
        HPEN pen = CreatePen(PS_SOLID, c.width, RGB(9, 9, 9));
        HGDIOBJ old = SelectObject(dc, pen);
        colour_of_next_line();
        EXPECT_EQ(last_op().width, c.device) << "width " << c.width;
        SelectObject(dc, old);
        DeleteObject(pen);
    }
    EXPECT_EQ(CreatePen(5, 0, 0), nullptr);  // only solid pens exist here
}

TEST_F(GdiObjects, MoveToExReportsThePreviousPosition) {
    POINT previous{-1, -1};
    MoveToEx(dc, 3, 4, nullptr);
    LineTo(dc, 7, 8);
    MoveToEx(dc, 0, 0, &previous);
    EXPECT_EQ(previous.x, 7);
    EXPECT_EQ(previous.y, 8);
}

}  // namespace
