// What a device context asks of the device behind it. The core does the
// Win32 semantics (mapping, objects, current position) and hands a backend
// only device units: a line, a text cell, a font to realise, a page.
#pragma once

#include <memory>

#include "platform/win32.h"

class CallLog;

// A font as the device should realise it, in device pixels.
struct DeviceFont {
    int height;      // cell height, or character height when em_height
    bool em_height;  // from a negative CreateFontA height
    int weight;
    bool italic;
    bool monospace;  // FIXED_PITCH or FF_MODERN
};

// What the device made of a DeviceFont, in device pixels.
struct DeviceFontMetrics {
    int height;  // the cell: ascent + descent
    int ascent;
    int descent;
    int internal_leading;
    int ave_char_width;
    int max_char_width;
};

// The pixels of a bitmap, made by a device for contexts compatible with it.
struct BitmapSurface {
    virtual ~BitmapSurface() = default;
};

// GetDeviceCaps indices a backend answers besides LOGPIXELSX/Y.
constexpr int kCapsHorzRes = 8;
constexpr int kCapsVertRes = 10;

class DcBackend {
public:
    virtual ~DcBackend() = default;

    virtual int device_caps(int index) const = 0;
    // Realises a font and makes it the one text() draws with.
    virtual DeviceFontMetrics select_font(const DeviceFont& font) = 0;
    // A line from `from` to `to`, the pixel at `to` left unpainted; width 1
    // and up in device pixels.
    virtual void line(POINT from, POINT to, COLORREF colour, int width) = 0;
    // UTF-16 text, black, on an opaque white box the size of its cell; `at`
    // is the cell's top left.
    virtual void text(POINT at, const char16_t* text, int length) = 0;
    // The width text() gives the text in the realised font, device pixels.
    virtual int text_width(const char16_t* text, int length) = 0;

    // Documents and pages; a device that cannot print answers -1.
    virtual int start_doc(const char* name) = 0;
    virtual int start_page() = 0;
    virtual int end_page() = 0;
    virtual int end_doc() = 0;

    // A rectangle filled with one colour, device units.
    virtual void fill(const RECT& area, COLORREF colour) { (void)area, (void)colour; }
    // The colour text() draws in from now on (black at first).
    virtual void set_text_colour(COLORREF colour) { (void)colour; }

    // Memory contexts. A device that has none answers null: a backend for a
    // context compatible with this one, drawing into the bitmap selected.
    virtual std::unique_ptr<DcBackend> create_compatible() { return nullptr; }
    virtual std::shared_ptr<BitmapSurface> create_bitmap(int width, int height) {
        (void)width, (void)height;
        return nullptr;
    }
    // Draws from now on into `surface` (null: into nothing); false when the
    // surface is not of this device.
    virtual bool select_bitmap(const std::shared_ptr<BitmapSurface>& surface) {
        (void)surface;
        return false;
    }
    // Copies `size` pixels from `source` at `from` to `at`; false when the
    // source is not a context this device can read.
    virtual bool copy_from(DcBackend& source, POINT from, POINT at, SIZE size) {
        (void)source, (void)from, (void)at, (void)size;
        return false;
    }

    // The recorder's transcript; other backends keep none.
    virtual CallLog* call_log() { return nullptr; }
};
