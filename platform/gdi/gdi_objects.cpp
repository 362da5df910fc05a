// Pens, fonts, brushes and the stock objects: creating, selecting, deleting.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/gdi/call_log.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_handles.h"

HGDIOBJ GetStockObject(int object) {
    const uintptr_t handle = gdi_stock_handle(object);
    // An unknown object number gives handle 0, a null handle; the call goes to every live call
    // log, since it names no context.
    for (CallLog* log : live_call_logs()) log->add("GetStockObject(%d) -> %s", object, log->label(handle).c_str());
    return handle_cast<HGDIOBJ>(handle);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    uintptr_t handle = 0;
    // Only styles PS_SOLID through PS_DASHDOTDOT make a pen; any other gives a null handle and is
    // still logged. The width's sign is dropped and the colour's top byte cleared.
    if (style >= PS_SOLID && style <= PS_DASHDOTDOT) {
        GdiSlot* slot = nullptr;
        handle = gdi_allocate(GdiKind::Pen, &slot);
        slot->pen.style = style;
        slot->pen.width = std::abs(width);
        slot->pen.colour = colour & 0x00ffffff;
    }
    for (CallLog* log : live_call_logs())
        log->add("CreatePen(%d,%d,0x%06x) -> %s", style, width, static_cast<unsigned>(colour),
                 log->label(handle).c_str());
    return handle_cast<HPEN>(handle);
}

// Geometric pens only: solid, or in a user style of 1 to 16 lengths that
// are not all zero, with a solid brush.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD style_count, const DWORD* style_entries) {
    const DWORD kind = style & PS_STYLE_MASK;
    bool valid = (style & PS_TYPE_MASK) == PS_GEOMETRIC && brush && brush->lbStyle == BS_SOLID && width <= 0x7fffffff;
    if (kind == PS_USERSTYLE) {
        valid = valid && style_entries && style_count >= 1 && style_count <= kMostDashes;
        DWORD total = 0;
        // The loop stops at the first entry above 0xffffff; with at most 16 entries of at most
        // 0xffffff each, the total stays below 2^32 and cannot wrap.
        for (DWORD i = 0; valid && i < style_count; ++i) {
            valid = style_entries[i] <= 0xffffff;
            total += style_entries[i];
        }
        valid = valid && total > 0;
    } else {
        // A style that is not a user style must be solid and carry no entries.
        valid = valid && kind == PS_SOLID && style_count == 0;
    }
    uintptr_t handle = 0;
    if (valid) {
        GdiSlot* slot = nullptr;
        handle = gdi_allocate(GdiKind::Pen, &slot);
        slot->pen.style = kind == PS_USERSTYLE ? PS_USERSTYLE : PS_SOLID;
        slot->pen.width = static_cast<int>(width);
        slot->pen.colour = brush->lbColor & 0x00ffffff;
        slot->pen.dash_count = kind == PS_USERSTYLE ? static_cast<int>(style_count) : 0;
        // For example PS_GEOMETRIC | PS_USERSTYLE with entries {4, 2} stores dash_count 2: 4 on, 2
        // off, in logical units.
        for (int i = 0; i < slot->pen.dash_count; ++i) slot->pen.dashes[i] = static_cast<int>(style_entries[i]);
    }
    for (CallLog* log : live_call_logs()) {
        std::string entries;
        // Lists at most the first 16 entries, even when style_count is larger.
        for (DWORD i = 0; style_entries && i < style_count && i < kMostDashes; ++i)
            entries += (i ? " " : "") + std::to_string(style_entries[i]);
        log->add("ExtCreatePen(0x%x,%u,0x%06x,%u,[%s]) -> %s", static_cast<unsigned>(style),
                 static_cast<unsigned>(width), brush ? static_cast<unsigned>(brush->lbColor) : 0u,
                 static_cast<unsigned>(style_count), entries.c_str(), log->label(handle).c_str());
    }
    return handle_cast<HPEN>(handle);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    GdiSlot* slot = nullptr;
    // Never fails, so every call takes a slot.
    const uintptr_t handle = gdi_allocate(GdiKind::Brush, &slot);
    slot->brush.colour = colour & 0x00ffffff;
    for (CallLog* log : live_call_logs())
        log->add("CreateSolidBrush(0x%06x) -> %s", static_cast<unsigned>(colour), log->label(handle).c_str());
    return handle_cast<HBRUSH>(handle);
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strike_out, DWORD char_set, DWORD out_precision, DWORD clip_precision, DWORD quality,
                  DWORD pitch_and_family, LPCSTR face_name) {
    GdiSlot* slot = nullptr;
    const uintptr_t handle = gdi_allocate(GdiKind::Font, &slot);
    HFONT__& font = slot->font;
    font.height = height;
    font.width = width;
    font.weight = weight;
    font.italic = italic != 0;
    font.underline = underline != 0;
    font.strike_out = strike_out != 0;
    font.char_set = static_cast<BYTE>(char_set);
    font.quality = static_cast<BYTE>(quality);
    font.pitch_and_family = static_cast<BYTE>(pitch_and_family);
    // gdi_allocate zeroed the slot's font, so copying at most 31 bytes leaves the face name
    // terminated; longer names are cut.
    if (face_name) std::strncpy(font.face_name, face_name, kFaceNameSize - 1);
    for (CallLog* log : live_call_logs()) {
        // Escapement, orientation and the two precisions are only logged, not stored.
        log->add("CreateFontA(%d,%d,%d,%d,%d,%u,%u,%u,%u,%u,%u,%u,%u,%s) -> %s", height, width, escapement, orientation,
                 weight, italic, underline, strike_out, char_set, out_precision, clip_precision, quality,
                 pitch_and_family, face_name ? quoted_bytes(face_name, int(std::strlen(face_name))).c_str() : "NULL",
                 log->label(handle).c_str());
    }
    return handle_cast<HFONT>(handle);
}

namespace {

// Swaps the selection of one kind and keeps the selection counts that stop
// a selected object from being deleted.
uintptr_t swap_selection(uintptr_t& selected, uintptr_t object, GdiSlot& slot) {
    const uintptr_t previous = selected;
    // Reselecting the current object changes no count. Otherwise the old object's count drops,
    // with nothing done for 0 or a stale handle, and the new one's rises.
    if (previous == object) return previous;
    gdi_unselect(previous);
    ++slot.selected_count;
    selected = object;
    return previous;
}

// Only a memory context takes a bitmap, and a bitmap is in one context at a
// time, as on Windows.
uintptr_t select_bitmap(HDC__& dc, uintptr_t object, GdiSlot& slot) {
    // A zero bitmap marks a context that is not a memory context, and such a context takes no
    // bitmap.
    if (dc.bitmap == 0) return 0;
    if (dc.bitmap == object) return object;
    // A non-stock bitmap already in another context is refused; the stock default bitmap can sit
    // in many contexts at once.
    if (slot.selected_count > 0 && !slot.stock) return 0;
    // If the backend refuses the surface, the selection stays as it was.
    if (!dc.backend->select_bitmap(slot.bitmap.surface)) return 0;
    return swap_selection(dc.bitmap, object, slot);
}

uintptr_t select_into(HDC__& dc, uintptr_t object) {
    GdiKind kind;
    GdiSlot* slot = gdi_lookup_any(object, &kind);
    if (!slot) return 0;
    switch (kind) {
        case GdiKind::Pen: return swap_selection(dc.pen, object, *slot);
        case GdiKind::Brush: return swap_selection(dc.brush, object, *slot);
        case GdiKind::Font: {
            const uintptr_t previous = swap_selection(dc.font, object, *slot);
            // Clearing font_realized makes the next text call realise the new font.
            if (previous != object) dc.font_realized = false;
            return previous;
        }
        case GdiKind::Bitmap: return select_bitmap(dc, object, *slot);
        // Device-context handles cannot be selected and fall through to return 0, as a stale
        // handle does.
        case GdiKind::Dc:
        case GdiKind::Free: break;
    }
    return 0;
}

}  // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    HDC__* record = dc_lookup(dc);
    // An unknown context returns null without logging.
    if (!record) return nullptr;
    const uintptr_t previous = select_into(*record, handle_value(object));
    if (record->log)
        record->log->add("SelectObject(%s) -> %s", record->log->label(handle_value(object)).c_str(),
                         record->log->label(previous).c_str());
    return handle_cast<HGDIOBJ>(previous);
}

// Stock objects are shared and live for the whole process: deleting one
// succeeds and does nothing. An object still selected into a device context
// is refused, so no context is left holding a freed object.
BOOL DeleteObject(HGDIOBJ object) {
    const uintptr_t handle = handle_value(object);
    GdiKind kind;
    GdiSlot* slot = gdi_lookup_any(handle, &kind);
    BOOL ok = FALSE;
    // Device-context handles are refused here.
    if (slot && kind != GdiKind::Dc) {
        ok = TRUE;
        // The selection count is checked first, so any object a context holds is refused, stock
        // ones included; only an unselected non-stock object is released.
        if (slot->selected_count > 0) ok = FALSE;
        else if (!slot->stock) gdi_release(handle);
    }
    for (CallLog* log : live_call_logs())
        log->add("DeleteObject(%s)%s", log->label(handle).c_str(), ok ? "" : " -> FALSE");
    return ok;
}
