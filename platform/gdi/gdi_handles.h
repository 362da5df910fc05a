// The handle table behind every GDI handle: pens, fonts, brushes and device
// contexts.
//
// A handle is not an address. Its value packs a slot number, the kind of
// object and the slot's generation, so a handle kept after DeleteObject or
// DeleteDC is recognised as stale and refused instead of being followed into
// freed memory. Freed slots go on a free list and are reused, which keeps the
// create/delete cycle of the chart's thousands of pens free of allocation.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win32.h"

enum class GdiKind : uint8_t { Free = 0, Pen = 1, Font = 2, Brush = 3, Dc = 4, Bitmap = 5 };

struct BitmapSurface;

constexpr int kMostDashes = 16;  // entries of a user style, as the platform allows

struct HPEN__ {
    int style;
    int width;  // logical units; 0 is one device pixel at any scale
    COLORREF colour;
    // A geometric pen's user style: on and off lengths in logical units, by
    // turns from an on length; no entries for a solid or cosmetic pen.
    int dash_count;
    int dashes[kMostDashes];
};

constexpr int kFaceNameSize = 32;

struct HFONT__ {
    int height;  // logical units: > 0 cell height, < 0 character height, 0 default
    int width;
    int weight;
    bool italic;
    bool underline;
    bool strike_out;
    BYTE char_set;
    BYTE quality;
    BYTE pitch_and_family;
    bool stock;  // a stock font keeps its device size whatever the mapping
    char face_name[kFaceNameSize];
};

struct HBRUSH__ {
    COLORREF colour;
};

// A bitmap's pixels live with the device that made them; the slot shares
// them with the memory context it is selected into.
struct HBITMAP__ {
    int width;
    int height;
    std::shared_ptr<BitmapSurface> surface;
};

struct GdiSlot {
    uint32_t generation = 0;
    GdiKind kind = GdiKind::Free;
    bool stock = false;
    int selected_count = 0;  // how many device contexts hold it selected
    uint32_t next_free = 0;
    HPEN__ pen{};
    HFONT__ font{};
    HBRUSH__ brush{};
    HBITMAP__ bitmap{};
    HDC__* dc = nullptr;
};

// A new slot of the given kind and its handle. Never fails short of memory.
uintptr_t gdi_allocate(GdiKind kind, GdiSlot** slot);
// Marks the slot free and retires its handle.
void gdi_release(uintptr_t handle);
// The live slot a handle names, if it is of the given kind; null otherwise.
GdiSlot* gdi_lookup(uintptr_t handle, GdiKind kind);
// The live slot and its kind for a handle of any kind; null when stale.
GdiSlot* gdi_lookup_any(uintptr_t handle, GdiKind* kind);
// One device context fewer holds the object selected; nothing for a stale
// handle.
void gdi_unselect(uintptr_t handle);

// How many objects are alive: pens, fonts, brushes and device contexts, the
// stock objects included (what the platform counts as a process's GDI
// objects).
int gdi_live_object_count();

// The stock objects, made once on first use.
uintptr_t gdi_stock_handle(int object);
// The bitmap a memory context holds before the program selects its own.
uintptr_t gdi_default_bitmap();
// The stock object's name ("BLACK_PEN"), or null for any other handle.
const char* gdi_stock_name(uintptr_t handle);

inline uintptr_t handle_value(const void* handle) { return reinterpret_cast<uintptr_t>(handle); }
template <typename Handle>
Handle handle_cast(uintptr_t value) {
    return reinterpret_cast<Handle>(value);
}
