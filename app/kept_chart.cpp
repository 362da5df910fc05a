#include "app/kept_chart.h"

#include "app/parameter_plot_view.h"
#include "app/window_chart.h"
#include "chart/chart_parts.h"
#include "chart/view.h"
#include "model/parameters.h"

namespace {

struct KeptChart {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ initial_bitmap = nullptr;
    int width = 0;
    int height = 0;
    bool stale = true;
    RECT frame{};  // device pixels: left, top (y of H), right, bottom (y of 0)
};

KeptChart kept;

bool make_kept_chart(HDC dc, int width, int height) {
    release_kept_chart();
    kept.dc = CreateCompatibleDC(dc);
    if (!kept.dc) return false;
    kept.bitmap = CreateCompatibleBitmap(dc, width, height);
    if (!kept.bitmap) {
        release_kept_chart();
        return false;
    }
    kept.initial_bitmap = SelectObject(kept.dc, kept.bitmap);
    kept.width = width;
    kept.height = height;
    kept.stale = true;
    return true;
}

// A logical frame in device pixels by the mapping left on the context,
// which then goes back to pixels so that copying from it copies pixels.
RECT frame_in_pixels(const RECT& frame) {
    POINT corners[] = {{frame.left, frame.top}, {frame.right, frame.bottom}};
    LPtoDP(kept.dc, corners, 2);
    SetMapMode(kept.dc, MM_TEXT);
    SetWindowOrgEx(kept.dc, 0, 0, nullptr);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// The view drawn on white, as a paint draws it after the erase. The chart
// leaves its mapping behind: the frame's corners are read from it.
void draw_kept_chart(const RECT& client) {
    SetMapMode(kept.dc, MM_TEXT);
    SetWindowOrgEx(kept.dc, 0, 0, nullptr);
    const RECT all{0, 0, kept.width, kept.height};
    FillRect(kept.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT frame{0, plot_frame.plot_height, plot_frame.plot_width, 0};
    render_window_view(kept.dc, client.left, client.top, client.right, client.bottom, window_chart_overlays(), &frame);
    kept.frame = frame_in_pixels(frame);
    kept.stale = false;
}

}  // namespace

bool paint_kept_chart(HDC dc, const RECT& client) {
    const int width = client.right - client.left, height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return false;
    if ((!kept.dc || kept.width != width || kept.height != height) && !make_kept_chart(dc, width, height)) return false;
    if (kept.stale) draw_kept_chart(client);
    return BitBlt(dc, client.left, client.top, width, height, kept.dc, 0, 0, SRCCOPY) != FALSE;
}

void discard_kept_chart() { kept.stale = true; }

void release_kept_chart() {
    if (kept.dc && kept.initial_bitmap) SelectObject(kept.dc, kept.initial_bitmap);
    if (kept.bitmap) DeleteObject(kept.bitmap);
    if (kept.dc) DeleteDC(kept.dc);
    kept = {};
}

bool window_chart_layout(const RECT& client, ChartLayout* layout, RECT* frame) {
    if (!kept.dc) return false;
    *layout = chart_layout_for_area(kept.dc, client.left, client.top, client.right, client.bottom);
    *frame = frame_in_pixels(RECT{0, layout->height, layout->width, 0});
    return true;
}

bool kept_chart_frame(RECT* frame) {
    if (!kept.dc || kept.stale) return false;
    *frame = kept.frame;
    return true;
}
