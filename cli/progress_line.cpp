/*
 * Draws sweep progress through a callback that the engine calls with a counted context; drawing is
 * throttled and the widest line is remembered so the end can blank it.
 */
#include "cli/progress_line.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kRedraw = 0.25;  // seconds between lines, at least

void show_progress_line(void* context, long long done, long long total, double seconds) {
    ProgressLine& line = *static_cast<ProgressLine*>(context);
    // The last count is always drawn.
    if (done < total && seconds - line.shown < kRedraw) return;
    line.shown = seconds;
    const double rate = seconds > 0 ? done / seconds : 0;
    const int width = std::fprintf(stderr, "\r%lld/%lld scenarios, %.0f per second, %.0f s left   ", done, total, rate,
                                   rate > 0 ? (total - done) / rate : 0.0);
    // fprintf's count includes the leading '\r', hence the minus one; end_progress_line pads this
    // many spaces.
    line.width = std::max(line.width, width - 1);
}

}  // namespace

SweepProgress progress_on(ProgressLine* line) {
    if (!line) return {};
    return {show_progress_line, line};
}

void end_progress_line(ProgressLine* line) {
    if (!line || line->width == 0) return;
    std::fprintf(stderr, "\r%*s\r", line->width, "");
    line->width = 0;
}
