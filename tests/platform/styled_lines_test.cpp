// Styled pens on the recorder: the four cosmetic styles' runs of pixels, a
// geometric pen's user style scaled by the mapping, and Polyline carrying
// that style from one segment to the next where LineTo starts it afresh.
#include <gtest/gtest.h>

#include "platform/gdi/recording_dc.h"

namespace {

// The painted runs a pen leaves on a horizontal line from x 0 to `length`,
// as {first pixel, pixel after the last}.
std::vector<std::pair<int, int>> runs_of(HDC dc) {
    std::vector<std::pair<int, int>> runs;
    for (const RecordedOp& op : recording_of(dc)->device_ops)
        if (op.kind == RecordedOp::Kind::Line) runs.push_back({op.from.x, op.to.x});
    return runs;
}

TEST(StyledPens, CosmeticStylesPaintTheirRuns) {
    const struct {
        int style;
        std::vector<std::pair<int, int>> runs;
    } cases[] = {
        {PS_DASH, {{0, 18}, {24, 42}}},
        {PS_DOT, {{0, 3}, {6, 9}, {12, 15}, {18, 21}, {24, 27}, {30, 33}, {36, 39}, {42, 45}}},
        {PS_DASHDOT, {{0, 9}, {15, 18}, {24, 33}, {39, 42}}},
        {PS_DASHDOTDOT, {{0, 9}, {12, 15}, {18, 21}, {24, 33}, {36, 39}, {42, 45}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        HDC dc = recording_dc_create(100, 10, 96);
        HPEN pen = CreatePen(c.style, 0, RGB(0, 0, 0));
        ASSERT_NE(pen, nullptr);
        SelectObject(dc, pen);
        MoveToEx(dc, 0, 5, nullptr);
        LineTo(dc, 48, 5);
        EXPECT_EQ(runs_of(dc), c.runs);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        DeleteObject(pen);
        DeleteDC(dc);
    }
    EXPECT_EQ(CreatePen(5, 0, 0), nullptr);  // PS_NULL and beyond: not in the subset
}

TEST(StyledPens, GeometricUserStyleScalesWithTheMappingAndRunsAlongAPolyline) {
    HDC dc = recording_dc_create(400, 100, 300);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 200, 200, nullptr);  // two pixels per unit
    const LOGBRUSH brush{BS_SOLID, RGB(255, 0, 0), 0};
    const DWORD dashes[] = {4, 2};  // 8 pixels on, 4 off
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 1, &brush, 2, dashes);
    ASSERT_NE(pen, nullptr);
    SelectObject(dc, pen);
    // Segments of 5 units (10 pixels): the style goes on across the joins.
    const POINT points[] = {{0, 10}, {5, 10}, {10, 10}, {15, 10}};
    EXPECT_TRUE(Polyline(dc, points, 4));
    EXPECT_EQ(runs_of(dc), (std::vector<std::pair<int, int>>{{0, 8}, {12, 20}, {24, 30}}));
    for (const RecordedOp& op : recording_of(dc)->device_ops) EXPECT_EQ(op.width, 2);
    const std::vector<std::string> calls = recording_of(dc)->calls.lines();
    EXPECT_EQ(calls[3], "ExtCreatePen(0x10207,1,0x0000ff,2,[4 2]) -> pen#1");
    EXPECT_EQ(calls[5], "Polyline(4:0,10 5,10 10,10 15,10)");

    // LineTo by LineTo the style starts again at every segment.
    recording_of(dc)->device_ops.clear();
    MoveToEx(dc, 0, 10, nullptr);
    for (int x : {5, 10, 15}) LineTo(dc, x, 10);
    EXPECT_EQ(runs_of(dc), (std::vector<std::pair<int, int>>{{0, 8}, {10, 18}, {20, 28}}));
    EXPECT_FALSE(Polyline(dc, points, 1));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    DeleteDC(dc);
}

TEST(StyledPens, ExtCreatePenRefusesWhatTheSubsetDoesNotDraw) {
    const LOGBRUSH solid{BS_SOLID, 0, 0}, hatched{2, 0, 0};
    const DWORD dashes[] = {3, 3}, zeros[] = {0, 0};
    const DWORD geometric = PS_GEOMETRIC | PS_USERSTYLE;
    EXPECT_EQ(ExtCreatePen(PS_USERSTYLE, 1, &solid, 2, dashes), nullptr);  // cosmetic
    EXPECT_EQ(ExtCreatePen(geometric, 1, &hatched, 2, dashes), nullptr);
    EXPECT_EQ(ExtCreatePen(geometric, 1, &solid, 0, dashes), nullptr);
    EXPECT_EQ(ExtCreatePen(geometric, 1, &solid, 17, dashes), nullptr);
    EXPECT_EQ(ExtCreatePen(geometric, 1, &solid, 2, zeros), nullptr);
    EXPECT_EQ(ExtCreatePen(geometric, 1, &solid, 2, nullptr), nullptr);
    EXPECT_EQ(ExtCreatePen(geometric, 1, nullptr, 2, dashes), nullptr);
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &solid, 0, nullptr);
    EXPECT_NE(pen, nullptr);
    DeleteObject(pen);
}

}  // namespace
