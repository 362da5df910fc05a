// Mapping modes on the recorder: the isotropic fit, rounding of logical to
// device units, and MM_TEXT's fixed 1:1 scale.
#include <gtest/gtest.h>

#include "platform/gdi/dc.h"
#include "platform/gdi/int_math.h"
#include "platform/gdi/recording_dc.h"

namespace {

struct Recorder {
    explicit Recorder(int dpi_x = 96, int dpi_y = 96) : dc(recording_dc_create(1024, 768, dpi_x, dpi_y)) {}
    ~Recorder() { DeleteDC(dc); }
    const std::vector<RecordedOp>& ops() const { return recording_of(dc)->device_ops; }
    HDC dc;
};

SIZE viewport_of(HDC dc) { return dc_lookup(dc)->viewport_ext; }

struct FitCase {
    const char* name;
    int dpi_x, dpi_y;
    SIZE window, viewport;
    SIZE fitted;
};

class IsotropicFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(IsotropicFit, ShrinksTheLongerUnitKeepingItsSign) {
    const FitCase& c = GetParam();
    Recorder r(c.dpi_x, c.dpi_y);
    SetMapMode(r.dc, MM_ISOTROPIC);
    SetWindowExtEx(r.dc, c.window.cx, c.window.cy, nullptr);
    SetViewportExtEx(r.dc, c.viewport.cx, c.viewport.cy, nullptr);
    const SIZE fitted = viewport_of(r.dc);
    EXPECT_EQ(fitted.cx, c.fitted.cx);
    EXPECT_EQ(fitted.cy, c.fitted.cy);
}

INSTANTIATE_TEST_SUITE_P(Areas, IsotropicFit,
                         ::testing::Values(
                             // 640 x 480: x is the tighter axis, y is shrunk to 640 * 1400 / 2400 = 373.3.
                             FitCase{"tall", 96, 96, {2400, 1400}, {640, -480}, {640, -373}},
                             // 1024 x 768: 597.3 rounds down.
                             FitCase{"window", 96, 96, {2400, 1400}, {1024, -768}, {1024, -597}},
                             // 1600 x 400: y is tighter, x is shrunk to 400 * 2400 / 1400 = 685.7.
                             FitCase{"wide", 96, 96, {2400, 1400}, {1600, -400}, {686, -400}},
                             FitCase{"wide, x negative", 96, 96, {2400, 1400}, {-1600, 400}, {-686, 400}},
                             FitCase{"tall, both negative", 96, 96, {2400, 1400}, {-640, -480}, {-640, -373}},
                             FitCase{"window extent negative", 96, 96, {-2400, 1400}, {640, -480}, {640, -373}},
                             FitCase{"exact", 96, 96, {2400, 1400}, {2400, -1400}, {2400, -1400}},
                             // Never shrunk to nothing: one pixel, sign kept.
                             FitCase{"sliver", 96, 96, {2400, 1400}, {1, -1000}, {1, -1}},
                             // The page of a 600 x 300 dpi printer: equal inches, not equal pixels.
                             FitCase{"printer square", 600, 300, {100, 100}, {600, 300}, {600, 300}},
                             FitCase{"printer tall", 600, 300, {100, 100}, {600, 600}, {600, 300}}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

struct RoundCase {
    int logical;
    int device;
};

// Window 4 onto viewport 2 with the window origin at 10: device = (x - 10) / 2
// rounded to nearest, halves away from zero.
TEST(Mapping, LogicalToDeviceRoundsToNearest) {
    const RoundCase cases[] = {{10, 0}, {11, 1}, {12, 1}, {13, 2}, {9, -1}, {8, -1}, {7, -2}, {-10, -10}};
    Recorder r;
    SetMapMode(r.dc, MM_ISOTROPIC);
    SetWindowExtEx(r.dc, 4, 4, nullptr);
    SetViewportExtEx(r.dc, 2, 2, nullptr);
    SetWindowOrgEx(r.dc, 10, 10, nullptr);
    for (const RoundCase& c : cases) {
        MoveToEx(r.dc, c.logical, c.logical, nullptr);
        LineTo(r.dc, 10, 10);
        const RecordedOp& line = r.ops().back();
        EXPECT_EQ(line.from.x, c.device) << "logical " << c.logical;
        EXPECT_EQ(line.from.y, c.device) << "logical " << c.logical;
    }
}

// The chart's own mapping on 640 x 480: the frame's corners and the header.
TEST(Mapping, ChartMappingOnA640By480Area) {
    Recorder r;
    SetMapMode(r.dc, MM_ISOTROPIC);
    SetWindowExtEx(r.dc, 2400, 1400, nullptr);
    SetViewportExtEx(r.dc, 640, -480, nullptr);
    SetWindowOrgEx(r.dc, -200, 1200, nullptr);
    MoveToEx(r.dc, 0, 0, nullptr);
    LineTo(r.dc, 2000, 1000);
    const RecordedOp& line = r.ops().back();
    EXPECT_EQ(line.from.x, 53);   // 200 * 640 / 2400 = 53.3
    EXPECT_EQ(line.from.y, 320);  // 1200 * 373 / 1400 = 319.7
    EXPECT_EQ(line.to.x, 587);    // 2200 * 640 / 2400 = 586.7
    EXPECT_EQ(line.to.y, 53);     // 200 * 373 / 1400 = 53.3
}

TEST(Mapping, TextModeKeepsExtentsAtOneToOne) {
    Recorder r;
    EXPECT_EQ(SetMapMode(r.dc, MM_TEXT), MM_TEXT);
    EXPECT_TRUE(SetWindowExtEx(r.dc, 100, 100, nullptr));
    EXPECT_TRUE(SetViewportExtEx(r.dc, 10, 10, nullptr));
    SetWindowOrgEx(r.dc, 5, -5, nullptr);
    MoveToEx(r.dc, 7, 7, nullptr);
    LineTo(r.dc, 100, 0);
    EXPECT_EQ(r.ops().back().from.x, 2);
    EXPECT_EQ(r.ops().back().from.y, 12);
    EXPECT_EQ(r.ops().back().to.x, 95);

    // Going back to MM_TEXT after isotropic drops the extents again.
    EXPECT_EQ(SetMapMode(r.dc, MM_ISOTROPIC), MM_TEXT);
    SetWindowExtEx(r.dc, 2, 2, nullptr);
    EXPECT_EQ(SetMapMode(r.dc, MM_TEXT), MM_ISOTROPIC);
    MoveToEx(r.dc, 7, 7, nullptr);
    LineTo(r.dc, 100, 0);
    EXPECT_EQ(r.ops().back().from.x, 2);
}

TEST(Mapping, RefusesUnknownModesAndEmptyExtents) {
    Recorder r;
    EXPECT_EQ(SetMapMode(r.dc, 42), 0);
    SetMapMode(r.dc, MM_ISOTROPIC);
    SetWindowExtEx(r.dc, 10, 10, nullptr);
    SetViewportExtEx(r.dc, 20, 20, nullptr);
    EXPECT_FALSE(SetWindowExtEx(r.dc, 0, 10, nullptr));
    EXPECT_FALSE(SetViewportExtEx(r.dc, 20, 0, nullptr));
    const SIZE kept = viewport_of(r.dc);
    EXPECT_EQ(kept.cx, 20);
    EXPECT_EQ(kept.cy, 20);
}

// Coordinates that the mapping carries beyond 32 bits are held at the edge
// of the range rather than wrapping round.
TEST(Mapping, HugeCoordinatesSaturate) {
    Recorder r;
    SetMapMode(r.dc, MM_ISOTROPIC);
    SetWindowExtEx(r.dc, 1, 1, nullptr);
    SetViewportExtEx(r.dc, 1000, 1000, nullptr);
    MoveToEx(r.dc, INT32_MAX, INT32_MIN, nullptr);
    LineTo(r.dc, 0, 0);
    EXPECT_EQ(r.ops().back().from.x, INT32_MAX);
    EXPECT_EQ(r.ops().back().from.y, INT32_MIN);
}

// The scaling behind every mapped coordinate, at the edges of 32-bit
// operands where the product comes closest to overflowing, and beyond them.
TEST(Mapping, MulDivRoundsHalvesAwayFromZeroAndClamps) {
    constexpr int64_t kMax = INT32_MAX;
    struct Case {
        int64_t a, b, c;
        int expected;
    };
    const Case cases[] = {
        {3, 1, 2, 2},
        {-3, 1, 2, -2},
        {3, 1, -2, -2},
        {-3, -1, -2, -2},
        {-3, 1, -2, 2},
        {7, 1, 3, 2},
        {kMax, kMax, kMax, INT32_MAX},
        {-kMax, kMax, -kMax, INT32_MAX},
        {-kMax, kMax, 2 * kMax, -1073741824},  // -1073741823.5
        {kMax, kMax, 2 * kMax, 1073741824},
        {kMax, kMax, 1, INT32_MAX},
        {-kMax, kMax, 1, INT32_MIN},
        {kMax + 1, kMax + 1, kMax + 1, INT32_MAX},
        {int64_t{1} << 40, 1, int64_t{1} << 20, 1 << 20},
        {int64_t{1} << 40, -(int64_t{1} << 40), int64_t{1} << 60, -1048576},
        {5, 0, 3, 0},
        {5, 7, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mul_div_round(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

}  // namespace
