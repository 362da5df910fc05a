// A device context that records: every GDI call made on it, one line per
// call in call order with its arguments ("TextOutA(0,1149,\"...\",76)",
// "CreatePen(0,0,0x0000ff) -> pen#3"), and what reached the device, in device
// units. Its fonts are realised deterministically from the mapping, so tests
// can state exact transcripts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/call_log.h"
#include "platform/win32.h"

// One operation as the device received it.
struct RecordedOp {
    enum class Kind { Line, Text };
    Kind kind;
    POINT from;       // a line's start; a text cell's top left
    POINT to;         // a line's end (left unpainted); a text cell's bottom right
    COLORREF colour;  // the pen of a line
    int width;        // the pen width of a line, device pixels
    std::u16string text;
};

// What a recorder keeps. It outlives the context when a caller holds it, so
// code that deletes the context itself (a print job) can still be checked.
struct Recording {
    CallLog calls;
    std::vector<RecordedOp> device_ops;
};

// A recorder for a device of width x height pixels at `dpi` on both axes,
// or at its own resolution on each (a 600 by 300 dpi printer).
HDC recording_dc_create(int width, int height, int dpi);
HDC recording_dc_create(int width, int height, int dpi_x, int dpi_y);

// The recording of a live recorder; null for any other context.
std::shared_ptr<Recording> recording_of(HDC dc);
// The calls so far, one per line, each ending in '\n'.
std::string recording_dc_transcript(HDC dc);

// Every font this context realises gets this cell height in pixels, whatever
// its requested size; 0 goes back to sizes from the mapping.
void recording_dc_set_font_pixel_height(HDC dc, int pixels);
// What StartDocA answers from now on; a negative value is a job that could
// not start.
void recording_dc_set_start_doc_result(HDC dc, int result);

// The transcript lines joined, each ending in '\n'.
std::string transcript_text(const Recording& recording);
