// Fonts realised in whole device pixels, metrics reported in logical units,
// and text bytes in code page 932.
#include <gtest/gtest.h>

#include "platform/gdi/cp932.h"
#include "platform/gdi/recording_dc.h"

namespace {

HFONT chart_font() {
    return CreateFontA(40, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       PROOF_QUALITY, FIXED_PITCH | FF_MODERN, nullptr);
}

void set_chart_mapping(HDC dc, int width, int height) {
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 2400, 1400, nullptr);
    SetViewportExtEx(dc, width, -height, nullptr);
    SetWindowOrgEx(dc, -200, 1200, nullptr);
}

struct FontCase {
    int width, height;
    int cell_pixels;  // 40 logical units realised in whole pixels
    int tm_height;    // and reported back in logical units
};

class ChartFontSize : public ::testing::TestWithParam<FontCase> {};

TEST_P(ChartFontSize, IsWholePixelsReportedInLogicalUnits) {
    const FontCase& c = GetParam();
    HDC dc = recording_dc_create(c.width, c.height, 96);
    set_chart_mapping(dc, c.width, c.height);
    HFONT font = chart_font();
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    EXPECT_EQ(tm.tmHeight, c.tm_height);
    EXPECT_EQ(tm.tmPitchAndFamily & 0xF0, FF_MODERN);
    TextOutA(dc, 0, 0, "x", 1);
    const RecordedOp& text = recording_of(dc)->device_ops.back();
    EXPECT_EQ(text.to.y - text.from.y, c.cell_pixels);
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
}

INSTANTIATE_TEST_SUITE_P(Areas, ChartFontSize,
                         ::testing::Values(FontCase{640, 480, 11, 41},    // 40 * 373 / 1400 = 10.7
                                           FontCase{1024, 768, 17, 40},   // 40 * 597 / 1400 = 17.06
                                           FontCase{2400, 1400, 40, 40},  // one pixel a unit
                                           FontCase{240, 140, 4, 40},     // 4 * 1400 / 140
                                           FontCase{24, 14, 1, 100}));    // 0.4 pixels: never below one

// Stock fonts are device fonts: 16 pixels at 96 dpi, scaled by the dpi and
// by nothing else.
TEST(StockFont, IsSixteenPixelsAt96Dpi) {
    const struct {
        int dpi;
        int pixels;
    } cases[] = {{96, 16}, {192, 32}, {300, 50}, {600, 100}, {72, 12}};
    for (const auto& c : cases) {
        HDC dc = recording_dc_create(800, 600, c.dpi);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        EXPECT_EQ(tm.tmHeight, c.pixels) << c.dpi << " dpi";
        EXPECT_EQ(tm.tmPitchAndFamily & 0x01, 0x01);  // proportional
        SelectObject(dc, GetStockObject(DEVICE_DEFAULT_FONT));
        GetTextMetricsA(dc, &tm);
        EXPECT_EQ(tm.tmHeight, c.pixels) << c.dpi << " dpi";
        DeleteDC(dc);
    }
    // Under the chart's mapping it keeps its 16 pixels, about 60 logical units.
    HDC dc = recording_dc_create(640, 480, 96);
    set_chart_mapping(dc, 640, 480);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    EXPECT_EQ(tm.tmHeight, 60);
    DeleteDC(dc);
}

TEST(Text, CellTopLeftIsTheReferencePointUnderAnyMapping) {
    HDC dc = recording_dc_create(640, 480, 96);
    set_chart_mapping(dc, 640, 480);
    HFONT font = chart_font();
    SelectObject(dc, font);
    TextOutA(dc, 0, 1149, "ab", 2);
    const RecordedOp& text = recording_of(dc)->device_ops.back();
    EXPECT_EQ(text.from.x, 53);     // 200 * 640 / 2400
    EXPECT_EQ(text.from.y, 14);     // 51 * 373 / 1400 = 13.6
    EXPECT_EQ(text.to.y, 14 + 11);  // the cell extends downward on the device
    EXPECT_EQ(text.text, u"ab");
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteDC(dc);
}

TEST(Text, RefusesMissingTextAndNegativeLengths) {
    HDC dc = recording_dc_create(100, 100, 96);
    EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOutA(dc, 0, 0, "abc", -1));
    EXPECT_TRUE(TextOutA(dc, 0, 0, "abc", 0));
    EXPECT_EQ(recording_of(dc)->device_ops.size(), 1u);
    EXPECT_FALSE(GetTextMetricsA(dc, nullptr));
    DeleteDC(dc);
}

TEST(Cp932, DecodesTheBytesTheProgramUses) {
    const struct {
        const char* bytes;
        int length;
        std::u16string text;
    } cases[] = {
        {"Daily infected \x81\x7e"
         "10",
         19, u"Daily infected \u00d710"},
        {"plain ASCII ~!", 14, u"plain ASCII ~!"},
        {"\xb1\xdf", 2, u"\uff71\uff9f"},  // half-width katakana
        {"\x81\x40", 2, u"\ufffd"},        // a pair this program never draws: one replacement
        {"a\x81", 2, u"a\ufffd"},          // a lead byte cut off by the length
        {"\x81 ", 2, u"\ufffd "},          // not a trail byte: the lead alone is replaced
        {"\x80\xa0\xfd", 3, u"\ufffd\ufffd\ufffd"},
        {"a\0b", 3, std::u16string(u"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(decode_cp932(c.bytes, c.length), c.text) << c.bytes;
}

}  // namespace
