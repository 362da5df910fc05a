// The recorder: its transcript, what it answers, and how tests steer it.
#include <gtest/gtest.h>

#include "platform/gdi/recording_dc.h"

namespace {

// Each call is one transcript line; results follow "->", created objects are named by kind and a
// count (pen#1, font#1), stock objects by name, and calls that succeed with nothing to report show
// no result.
TEST(RecordingDc, TranscribesEveryCallInOrder) {
    HDC dc = recording_dc_create(640, 480, 96);
    // The stock object's index is recorded as a number, and its handle by name.
    HGDIOBJ stock = GetStockObject(DEVICE_DEFAULT_FONT);
    SelectObject(dc, stock);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 2400, 1400, nullptr);
    // Viewport and window extents are equal, so one logical unit is one pixel and the 40-unit font
    // below reports tmHeight 40.
    SetViewportExtEx(dc, 2400, -1400, nullptr);
    SetWindowOrgEx(dc, -200, 1200, nullptr);
    HFONT font = CreateFontA(40, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 2, 49, nullptr);
    HGDIOBJ held = SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // Nine bytes; the transcript escapes the quotes and the backslash, writes 0x81 as \x81 and
    // shows 0x7e as '~'.
    TextOutA(dc, 0, 1149, "say \"\\\x81\x7e\"", 9);
    HPEN pen = CreatePen(PS_SOLID, 0, 0x0000ff);
    SelectObject(dc, pen);
    MoveToEx(dc, 2000, 0, nullptr);
    LineTo(dc, 0, 0);
    // A pen still selected into the context cannot be deleted; the refusal is recorded as FALSE.
    DeleteObject(pen);  // still selected: refused
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
    // After a successful delete the handle keeps its name, and deleting it again is refused.
    DeleteObject(pen);  // already gone
    SelectObject(dc, held);
    DeleteObject(font);
    GetDeviceCaps(dc, LOGPIXELSY);
    // A zero viewport extent is refused and recorded as FALSE.
    SetViewportExtEx(dc, 0, 5, nullptr);

    EXPECT_EQ(recording_dc_transcript(dc),
              "GetStockObject(14) -> DEVICE_DEFAULT_FONT\n"
              "SelectObject(DEVICE_DEFAULT_FONT) -> SYSTEM_FONT\n"
              "SetMapMode(7) -> 1\n"
              "SetWindowExtEx(2400,1400)\n"
              "SetViewportExtEx(2400,-1400)\n"
              "SetWindowOrgEx(-200,1200)\n"
              "CreateFontA(40,0,0,0,400,0,0,0,1,0,0,2,49,NULL) -> font#1\n"
              "SelectObject(font#1) -> DEVICE_DEFAULT_FONT\n"
              "GetTextMetricsA() -> tmHeight=40\n"
              "TextOutA(0,1149,\"say \\\"\\\\\\x81~\\\"\",9)\n"
              "CreatePen(0,0,0x0000ff) -> pen#1\n"
              "SelectObject(pen#1) -> BLACK_PEN\n"
              "MoveToEx(2000,0)\n"
              "LineTo(0,0)\n"
              "DeleteObject(pen#1) -> FALSE\n"
              "GetStockObject(7) -> BLACK_PEN\n"
              "SelectObject(BLACK_PEN) -> pen#1\n"
              "DeleteObject(pen#1)\n"
              "DeleteObject(pen#1) -> FALSE\n"
              "SelectObject(DEVICE_DEFAULT_FONT) -> font#1\n"
              "DeleteObject(font#1)\n"
              "GetDeviceCaps(90) -> 96\n"
              "SetViewportExtEx(0,5) -> FALSE\n");
    DeleteDC(dc);
}

// A context's calls go to its own transcript; object calls, which name no
// context, go to every recorder alive.
TEST(RecordingDc, ObjectCallsReachEveryLiveRecorderUntilItIsDeleted) {
    HDC first = recording_dc_create(10, 10, 96);
    HDC second = recording_dc_create(10, 10, 96);
    // The shared pointer keeps the second recording readable after its context is deleted.
    std::shared_ptr<Recording> kept = recording_of(second);
    MoveToEx(first, 1, 1, nullptr);
    // CreatePen names no context, so it reaches both transcripts; after DeleteDC(second),
    // DeleteObject reaches only the first.
    HPEN pen = CreatePen(PS_SOLID, 0, 0x123456);
    DeleteDC(second);
    DeleteObject(pen);

    EXPECT_EQ(recording_dc_transcript(first),
              "MoveToEx(1,1)\n"
              "CreatePen(0,0,0x123456) -> pen#1\n"
              "DeleteObject(pen#1)\n");
    EXPECT_EQ(transcript_text(*kept),
              "CreatePen(0,0,0x123456) -> pen#1\n"
              "DeleteDC()\n");
    DeleteDC(first);
    // Once its context is deleted, a recording can no longer be looked up.
    EXPECT_EQ(recording_of(first), nullptr);
}

TEST(RecordingDc, ForcedFontHeightOverridesTheMapping) {
    HDC dc = recording_dc_create(2400, 1400, 96);
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 2400, 1400, nullptr);
    SetViewportExtEx(dc, 2400, -1400, nullptr);
    HFONT font = CreateFontA(40, 0, 0, 0, 400, 0, 0, 0, 1, 0, 0, 2, 49, nullptr);
    SelectObject(dc, font);
    for (int pixels : {39, 40, 41}) {
        // The forced height wins over the mapping, which would otherwise give 40, so each of 39,
        // 40 and 41 comes back as set.
        recording_dc_set_font_pixel_height(dc, pixels);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        EXPECT_EQ(tm.tmHeight, pixels);
    }
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
    DeleteDC(dc);
}

TEST(RecordingDc, DocumentsAndPages) {
    HDC dc = recording_dc_create(2480, 3508, 300);
    const DOCINFOA doc{sizeof(DOCINFOA), "Quorvane", nullptr, nullptr, 0};
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
    // A page needs an open document first.
    EXPECT_LT(StartPage(dc), 0);  // no document yet
    EXPECT_GT(StartDocA(dc, &doc), 0);
    EXPECT_GT(StartPage(dc), 0);
    EXPECT_GT(EndPage(dc), 0);
    EXPECT_GT(EndDoc(dc), 0);
    // A second EndDoc has no document to end.
    EXPECT_LT(EndDoc(dc), 0);
    // Forcing StartDocA's result to -1 makes it fail, and the StartPage that follows fails for
    // want of a document.
    recording_dc_set_start_doc_result(dc, -1);
    EXPECT_LT(StartDocA(dc, &doc), 0);
    EXPECT_LT(StartPage(dc), 0);
    EXPECT_LT(StartDocA(dc, nullptr), 0);
    const std::string transcript = recording_dc_transcript(dc);
    // Only the successful run is checked as a substring, since the failed calls after it also
    // appear in the transcript.
    EXPECT_NE(transcript.find("StartDocA(\"Quorvane\") -> 1\nStartPage() -> 1\nEndPage() -> 1\nEndDoc() -> 1\n"),
              std::string::npos);
    DeleteDC(dc);
}

}  // namespace
