// The chart's layout lengths. Each factor is a double and the product is
// kept in extended precision before truncation, which is why the header
// sits at 1149 for a frame 1000 high: 1.15 as a double is a little less
// than 1.15.
#include <algorithm>
#include <cmath>

#include "chart/chart_parts.h"
#include "model/parameters.h"

static int frame_part(int height, double factor) { return static_cast<int>(factor * static_cast<long double>(height)); }

// A font no context realises (beyond 2^20 logical units) is held there, so
// the legend's arithmetic stays within int. L is the largest integer
// strictly below the product: 47 for 40 (1.2 as a double is a little less
// than 1.2), and -1, not 0, for a font that comes out 0 units high.
int line_height_for(long tm_height) {
    constexpr double kLineSpacing = 1.2;
    constexpr long kLargestFont = 1L << 20;
    tm_height = std::clamp(tm_height, -kLargestFont, kLargestFont);
    const long double product = kLineSpacing * static_cast<long double>(tm_height);
    return static_cast<int>(std::ceil(product)) - 1;
}

ChartLayout chart_layout() {
    const int h = plot_frame.plot_height;
    ChartLayout layout{};
    layout.width = plot_frame.plot_width;
    layout.height = h;
    layout.tick = frame_part(h, 0.01);
    layout.label_drop = frame_part(h, 0.02);
    layout.zero_label = frame_part(h, 0.04);
    layout.value_label = frame_part(h, 0.1);
    layout.unit_label = frame_part(h, 0.16);
    layout.legend_right = frame_part(h, 0.4);
    layout.legend_left = frame_part(h, 0.5);
    layout.header_top = frame_part(h, 1.15);
    return layout;
}
