// The Sliders window: a modeless window beside the chart with a trackbar for
// R_0, the latent and the infectious period, and the intervention of the
// scheme the chart shows. A moved slider applies its value as typing it into
// its dialog and pressing OK would; the owner then reruns the scheme.
#pragma once

#include "platform/win32.h"
#include "resources/resource.h"

// What the owner does for the sliders.
struct SlidersHost {
    // Reruns the scheme the chart shows on the settings the sliders just
    // applied, and shows the run. The first run of a move (a drag, a key
    // press, a click) keeps the run shown before the move for comparing; the
    // later runs of the same move only replace the current run.
    void (*run)(HWND owner, bool first_of_move);
};

// The window's controls: rows k = 0 .. kSliderRows - 1 of a caption, a
// trackbar and a value text, and one status line.
constexpr int kSliderRows = 6;
constexpr int kSliderCaption = IDC_SLIDER_CAPTION;    // + k
constexpr int kSliderTrackbar = IDC_SLIDER_TRACKBAR;  // + k
constexpr int kSliderValue = IDC_SLIDER_VALUE;        // + k
constexpr int kSliderStatus = IDC_SLIDER_STATUS;
// Posted to itself when a position arrives: the newest position of each
// slider is applied once, when the program gets round to it.
constexpr UINT kApplySlidersMessage = WM_APP + 0x51;

// Opens the Sliders window over its owner, or brings it forward where it
// was left. False when the window cannot be made.
bool show_sliders(HWND owner, const SlidersHost* host);
// The Sliders window (perhaps hidden), or null while there is none; the
// message loop hands it its messages.
HWND sliders_window();
// Moves the sliders and their texts to the settings as they now stand, after
// a dialog's OK, an opened scenario or a change of scheme.
void sync_sliders();
// Destroys the Sliders window, if there is one.
void close_sliders();

INT_PTR CALLBACK sliders_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
