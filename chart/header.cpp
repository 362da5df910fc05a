// The header above the frame: the model settings, then the intervention.
#include "chart/chart_parts.h"
#include "chart/text_buffer.h"
#include "model/parameters.h"

namespace {

// Prints the five one-time slots over two lines: slots 1 and 2 on the first, and 3 to 5 one
// line_height lower. It reads slot[0] to slot[4], so model_parameters.one_time must hold at least
// five entries.
void draw_one_time_lines(HDC dc, int x, int y, int line_height) {
    const OneTimeIntervention* slot = model_parameters.one_time;
    TextBuffer line;
    format_text(line, "One-time intervention : (redct,from,to) = 1(%5.3f,%6.1f,%6.1f) : 2(%5.3f,%6.1f,%6.1f) :",
                slot[0].redct, slot[0].t_srt, slot[0].t_stp, slot[1].redct, slot[1].t_srt, slot[1].t_stp);
    draw_text(dc, x, y, line);
    format_text(line, "   3(%5.3f,%6.1f,%6.1f) : 4(%5.3f,%6.1f,%6.1f) : 5(%5.3f,%6.1f,%6.1f)", slot[2].redct,
                slot[2].t_srt, slot[2].t_stp, slot[3].redct, slot[3].t_srt, slot[3].t_stp, slot[4].redct, slot[4].t_srt,
                slot[4].t_stp);
    draw_text(dc, x, y - line_height, line);
}

void draw_intermittent_line(HDC dc, int x, int y) {
    const IntermittentIntervention& scheme = model_parameters.intermittent;
    TextBuffer line;
    // %% prints a literal percent sign after the reduction, and the trailing space is part of the
    // drawn text.
    format_text(line, "Intermittent intervention: Reduction =%6.3f%%,  On-threshold =%6.2f,  Off-threshold =%6.2f ",
                reduction_percent(scheme), scheme.on_threshold, scheme.off_threshold);
    draw_text(dc, x, y, line);
}

}  // namespace

void draw_header(HDC dc, const ChartLayout& layout) {
    const int x = 0;
    int y = layout.header_top;
    TextBuffer line;
    format_text(line, "QUORVANE : R_0 =%6.2f,  Latent period =%6.2f,  Infectious period = %6.2f ", model_parameters.r0,
                model_parameters.latent_period, model_parameters.infectious_period);
    draw_text(dc, x, y, line);
    // Logical y grows upward under the chart's mapping, so each following line is placed
    // line_height lower.
    y -= layout.line_height;

    switch (model_parameters.mode) {
        case OneTime: draw_one_time_lines(dc, x, y, layout.line_height); break;
        case Intermittent: draw_intermittent_line(dc, x, y); break;
        // Any mode other than OneTime or Intermittent gets this single line.
        default:
            format_text(line, "No intervention.");
            draw_text(dc, x, y, line);
            break;
    }
}
