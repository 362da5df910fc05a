#include "chart/chart.h"

// The fifth name carries the multiplication sign as its code page 932 bytes,
// 0x81 0x7E: 19 bytes in all.
SeriesStyle series_styles[kSeriesCount] = {
    {"Susceptible", 0},
    {"Exposed", 0},
    {"Infectious", 0},
    {"Recovered", 0},
    {"Daily infected \x81\x7e"
     "10",
     0},
};

void init_series_colours() {
    constexpr COLORREF kColours[kSeriesCount] = {
        0xFFFF00,  // cyan
        0xFF0000,  // blue
        0x0000FF,  // red
        0x00FF00,  // green
        0x000000,  // black
    };
    for (int s = 0; s < kSeriesCount; ++s) series_styles[s].colour = kColours[s];
}
