/*
 * Keeps every GDI object in one growable vector of slots and hands out handles that pack a slot
 * index, the object's kind and the slot's generation. gdi_allocate takes a slot from the free list
 * or appends one, advances its generation and resets its fields. gdi_release marks the slot Free
 * and pushes it on the free list, and decode refuses any handle whose kind or generation no longer
 * matches its slot. The stock objects are allocated by the first call that needs them and are
 * flagged stock. Lookups return raw pointers into the vector, so callers work on the slot in
 * place.
 */
#include "platform/gdi/gdi_handles.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kNoFreeSlot = UINT32_MAX;
constexpr unsigned kKindBits = 3;
// Three kind bits cover the six kinds 0 to 5, and the index takes the remaining 29 bits of the low
// 32.
constexpr unsigned kIndexBits = 29;
constexpr uintptr_t kKindMask = (uintptr_t{1} << kKindBits) - 1;
constexpr uintptr_t kIndexMask = (uintptr_t{1} << kIndexBits) - 1;

struct HandleTable {
    std::vector<GdiSlot> slots;
    uint32_t free_head = kNoFreeSlot;
};

HandleTable& table() {
    // Built once on first use; growing past the reserved capacity moves every slot, so a GdiSlot
    // pointer stays good only until the next allocation.
    static HandleTable handles = [] {
        HandleTable t;
        t.slots.reserve(1024);
        return t;
    }();
    return handles;
}

uintptr_t encode(uint32_t index, GdiKind kind, uint32_t generation) {
    // The generation goes in the top 32 bits and the index sits above the kind: index 5, kind Pen
    // (1) and generation 2 give (2 << 32) | (5 << 3) | 1 = 0x200000029.
    return (uintptr_t{generation} << 32) | (uintptr_t{index} << kKindBits) | static_cast<uintptr_t>(kind);
}

GdiSlot* decode(uintptr_t handle, GdiKind* kind) {
    HandleTable& t = table();
    const auto index = static_cast<size_t>((handle >> kKindBits) & kIndexMask);
    const auto tag = static_cast<GdiKind>(handle & kKindMask);
    const auto generation = static_cast<uint32_t>(handle >> 32);
    // Handle 0 decodes to kind Free and is refused, as is any index beyond the table.
    if (tag == GdiKind::Free || index >= t.slots.size()) return nullptr;
    GdiSlot& slot = t.slots[index];
    // A released slot reads Free, so every handle to it fails here; once the slot is reused its
    // generation has moved on, so the old handle still fails even when the kind matches.
    if (slot.kind != tag || slot.generation != generation) return nullptr;
    *kind = tag;
    return &slot;
}

struct StockObjects {
    uintptr_t white_brush;
    uintptr_t black_pen;
    uintptr_t system_font;
    uintptr_t device_default_font;
    uintptr_t default_bitmap;  // what a new memory context holds: no pixels
};

uintptr_t make_stock_font(const char* face) {
    GdiSlot* slot = nullptr;
    const uintptr_t handle = gdi_allocate(GdiKind::Font, &slot);
    slot->stock = true;
    slot->font.weight = FW_NORMAL;
    slot->font.stock = true;
    std::strncpy(slot->font.face_name, face, kFaceNameSize - 1);
    return handle;
}

const StockObjects& stock() {
    static const StockObjects objects = [] {
        StockObjects s{};
        GdiSlot* slot = nullptr;
        s.white_brush = gdi_allocate(GdiKind::Brush, &slot);
        slot->stock = true;
        slot->brush.colour = RGB(255, 255, 255);
        s.black_pen = gdi_allocate(GdiKind::Pen, &slot);
        slot->stock = true;
        slot->pen = {PS_SOLID, 0, RGB(0, 0, 0), 0, {}};
        s.system_font = make_stock_font("System");
        s.device_default_font = make_stock_font("Device Default");
        s.default_bitmap = gdi_allocate(GdiKind::Bitmap, &slot);
        slot->stock = true;
        slot->bitmap = {1, 1, nullptr};
        return s;
    }();
    return objects;
}

}  // namespace

uintptr_t gdi_allocate(GdiKind kind, GdiSlot** slot) {
    HandleTable& t = table();
    uint32_t index;
    if (t.free_head != kNoFreeSlot) {
        index = t.free_head;
        t.free_head = t.slots[index].next_free;
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    GdiSlot& s = t.slots[index];
    // Wraps from the largest value to 1, skipping 0.
    const uint32_t generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    // Field by field: a freed slot holds no bitmap pixels, and rebuilding the
    // whole record, shared pixels and all, for each of a drawing's many pens
    // would cost more than the drawing's lines.
    s.generation = generation;
    s.kind = kind;
    s.stock = false;
    s.selected_count = 0;
    s.next_free = 0;
    s.pen = {};
    s.font = {};
    s.brush = {};
    s.bitmap.width = s.bitmap.height = 0;
    s.dc = nullptr;
    *slot = &s;
    return encode(index, kind, generation);
}

void gdi_release(uintptr_t handle) {
    GdiKind kind;
    GdiSlot* slot = decode(handle, &kind);
    if (!slot) return;
    HandleTable& t = table();
    const auto index = static_cast<uint32_t>(slot - t.slots.data());
    // Only a bitmap has pixels to let go of.
    if (kind == GdiKind::Bitmap) slot->bitmap = {};
    slot->kind = GdiKind::Free;
    slot->dc = nullptr;
    // Pushed on the head, so the most recently freed slot is the next one reused.
    slot->next_free = t.free_head;
    t.free_head = index;
}

GdiSlot* gdi_lookup(uintptr_t handle, GdiKind kind) {
    GdiKind found;
    GdiSlot* slot = decode(handle, &found);
    return slot && found == kind ? slot : nullptr;
}

GdiSlot* gdi_lookup_any(uintptr_t handle, GdiKind* kind) { return decode(handle, kind); }

void gdi_unselect(uintptr_t handle) {
    GdiKind kind;
    if (GdiSlot* slot = decode(handle, &kind)) --slot->selected_count;
}

uintptr_t gdi_stock_handle(int object) {
    const StockObjects& s = stock();
    switch (object) {
        case WHITE_BRUSH: return s.white_brush;
        case BLACK_PEN: return s.black_pen;
        case SYSTEM_FONT: return s.system_font;
        case DEVICE_DEFAULT_FONT: return s.device_default_font;
        default: return 0;
    }
}

uintptr_t gdi_default_bitmap() { return stock().default_bitmap; }

// Compares exact handle values, so any other handle, even one to a slot of the same kind, returns
// null.
const char* gdi_stock_name(uintptr_t handle) {
    const StockObjects& s = stock();
    if (handle == 0) return nullptr;
    if (handle == s.white_brush) return "WHITE_BRUSH";
    if (handle == s.black_pen) return "BLACK_PEN";
    if (handle == s.system_font) return "SYSTEM_FONT";
    if (handle == s.device_default_font) return "DEVICE_DEFAULT_FONT";
    if (handle == s.default_bitmap) return "DEFAULT_BITMAP";
    return nullptr;
}

int gdi_live_object_count() {
    int live = 0;
    // Every non-free slot counts, the stock objects included once made, and device-context and
    // bitmap slots as well.
    for (const GdiSlot& slot : table().slots) live += slot.kind != GdiKind::Free;
    return live;
}
