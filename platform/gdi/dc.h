// The device-context record shared by every backend.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/dc_backend.h"
#include "platform/win32.h"

struct HDC__ {
    std::unique_ptr<DcBackend> backend;
    CallLog* log = nullptr;  // the backend's transcript, if it keeps one
    uintptr_t handle = 0;
    int dpi_x = 96;
    int dpi_y = 96;

    int map_mode = MM_TEXT;
    SIZE window_ext{1, 1};
    SIZE viewport_ext{1, 1};
    POINT window_org{0, 0};
    POINT viewport_org{0, 0};

    POINT position{0, 0};  // the current position, logical units
    COLORREF text_colour = 0;

    uintptr_t pen = 0;
    uintptr_t font = 0;
    uintptr_t brush = 0;
    uintptr_t bitmap = 0;  // a memory context's bitmap; 0 for other contexts

    // The selected font as the backend realised it for the current mapping;
    // stale after a new font or a mapping change.
    bool font_realized = false;
    DeviceFontMetrics font_metrics{};
};

// A device context on a backend, in MM_TEXT with BLACK_PEN, SYSTEM_FONT and
// WHITE_BRUSH selected.
HDC dc_create(std::unique_ptr<DcBackend> backend);
// The live record behind a handle, or null for a stale or foreign handle.
HDC__* dc_lookup(HDC dc);
// Frees the context and its backend; false for a stale handle.
bool dc_destroy(HDC dc);

// Logical to device units under the current mapping, rounded to nearest.
POINT dc_to_device(const HDC__& dc, int x, int y);
// A logical length on each axis in device pixels, and back.
int dc_length_to_device_y(const HDC__& dc, int length);
int dc_length_to_device_x(const HDC__& dc, int length);
int dc_length_to_logical_y(const HDC__& dc, int pixels);
int dc_length_to_logical_x(const HDC__& dc, int pixels);

// Makes sure the selected font is realised on the backend.
const DeviceFontMetrics& dc_realized_font(HDC__& dc);
