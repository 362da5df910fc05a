// Memory device contexts and their bitmaps, copying between contexts, and
// the fill and text colour that drawing over a copy needs.
#include <algorithm>

#include "platform/gdi/call_log.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_handles.h"

// A new memory context starts with the shared default bitmap selected and counted, so its bitmap
// field is nonzero, which is what select_bitmap checks to accept a bitmap. A null or unknown
// source, or a backend that makes no compatible backend, gives a null handle.
HDC CreateCompatibleDC(HDC dc) {
    HDC__* source = dc_lookup(dc);
    std::unique_ptr<DcBackend> backend = source ? source->backend->create_compatible() : nullptr;
    HDC memory = backend ? dc_create(std::move(backend)) : nullptr;
    if (HDC__* record = dc_lookup(memory)) {
        record->bitmap = gdi_default_bitmap();
        ++gdi_lookup(record->bitmap, GdiKind::Bitmap)->selected_count;
    }
    if (source && source->log)
        source->log->add("CreateCompatibleDC() -> %s", source->log->label(handle_value(memory)).c_str());
    return memory;
}

// Zero or negative sizes, or a backend that returns no surface, give a null handle without taking
// a slot; the call is still logged, with handle 0.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    HDC__* record = dc_lookup(dc);
    std::shared_ptr<BitmapSurface> surface;
    if (record && width > 0 && height > 0) surface = record->backend->create_bitmap(width, height);
    uintptr_t handle = 0;
    if (surface) {
        GdiSlot* slot = nullptr;
        handle = gdi_allocate(GdiKind::Bitmap, &slot);
        slot->bitmap = {width, height, std::move(surface)};
    }
    if (record && record->log)
        record->log->add("CreateCompatibleBitmap(%d,%d) -> %s", width, height, record->log->label(handle).c_str());
    return handle_cast<HBITMAP>(handle);
}

// Only SRCCOPY: a copy of the source's pixels, positions and sizes in each
// context's logical units.
BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int source_x, int source_y, DWORD rop) {
    HDC__* target = dc_lookup(dc);
    HDC__* from = dc_lookup(source);
    BOOL ok = FALSE;
    if (target && from && rop == SRCCOPY) {
        // Width and height are scaled by the target's mapping only, while each corner goes through
        // its own context's mapping; in isotropic mode with window 1000 and viewport 250, a width
        // of 400 becomes 100 pixels.
        const SIZE size{dc_length_to_device_x(*target, width), dc_length_to_device_y(*target, height)};
        ok = target->backend->copy_from(*from->backend, dc_to_device(*from, source_x, source_y),
                                        dc_to_device(*target, x, y), size);
    }
    if (target && target->log)
        target->log->add("BitBlt(%d,%d,%d,%d,%s,%d,%d,0x%08x)%s", x, y, width, height,
                         target->log->label(handle_value(source)).c_str(), source_x, source_y,
                         static_cast<unsigned>(rop), ok ? "" : " -> FALSE");
    return ok;
}

// The rectangle's left and top are filled, its right and bottom are not.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    HDC__* record = dc_lookup(dc);
    GdiSlot* slot = gdi_lookup(handle_value(brush), GdiKind::Brush);
    if (!record || !rect) return 0;
    if (slot) {
        const POINT a = dc_to_device(*record, rect->left, rect->top);
        const POINT b = dc_to_device(*record, rect->right, rect->bottom);
        // Taking min and max of both converted corners keeps the area well formed when a negative
        // extent flips an axis: viewport cy -100 over window cy 100 maps top 10 to -10 and bottom
        // 20 to -20, giving top -20 and bottom -10.
        const RECT area{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        record->backend->fill(area, slot->brush.colour);
    }
    if (record->log)
        record->log->add("FillRect(%d,%d,%d,%d,%s)%s", rect->left, rect->top, rect->right, rect->bottom,
                         record->log->label(handle_value(brush)).c_str(), slot ? "" : " -> 0");
    // An unknown or deleted brush fills nothing and returns 0, but the call is still logged.
    return slot ? 1 : 0;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    HDC__* record = dc_lookup(dc);
    if (!record) return 0xFFFFFFFF;  // CLR_INVALID
    const COLORREF previous = record->text_colour;
    // The top byte is cleared before storing, so the value the next call returns is always masked.
    record->text_colour = colour & 0x00FFFFFF;
    record->backend->set_text_colour(record->text_colour);
    if (record->log)
        record->log->add("SetTextColor(0x%06x) -> 0x%06x", static_cast<unsigned>(colour),
                         static_cast<unsigned>(previous));
    return previous;
}
