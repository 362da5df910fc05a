/*
 * Formats the three header lines of temp.dat into one caller buffer: the model settings, the
 * intervention scheme of the run, and the column names. Each piece is written by snprintf at the
 * current end. advance then clamps the running length, so the next piece always starts inside the
 * buffer and never past its terminating byte.
 */
#include "model/temp_header.h"

#include <cstdio>

namespace {

int format_settings_line(char* out, std::size_t size) {
    const ModelParameters& p = model_parameters;
    return std::snprintf(out, size, "%% QUORVANE : R_0 =%6.2f,  Latent period =%6.2f,  Infectious period =%6.2f\n",
                         p.r0, p.latent_period, p.infectious_period);
}

// The length after a piece of `written` characters was formatted at `used`,
// held inside the buffer of `size` (snprintf keeps the text itself inside).
std::size_t advance(std::size_t size, std::size_t used, int written) {
    // A negative snprintf result is an encoding error; the length stays where it was and the next
    // piece writes over it.
    if (written < 0) return used;
    const std::size_t end = used + static_cast<std::size_t>(written);
    // On truncation the length stops at size - 1, where snprintf put the terminator. With size 10,
    // used 4 and written 20 the result is 9, so size - used is 1 and each later piece writes only
    // a terminator.
    return end < size ? end : size - 1;
}

int format_scheme_line(char* out, std::size_t size, InterventionMode mode) {
    const ModelParameters& p = model_parameters;
    // Only the first three one-time windows are printed.
    if (mode == OneTime) {
        const OneTimeIntervention* w = p.one_time;
        return std::snprintf(out, size,
                             "%% One-time intervention: (redct, from, to) = 1 (%6.3f, %7.2f, %7.2f) : "
                             "2 (%6.3f, %7.2f, %7.2f) : 3 (%6.3f, %7.2f, %7.2f)\n",
                             w[0].redct, w[0].t_srt, w[0].t_stp, w[1].redct, w[1].t_srt, w[1].t_stp, w[2].redct,
                             w[2].t_srt, w[2].t_stp);
    }
    if (mode == Intermittent) {
        const IntermittentIntervention& rule = p.intermittent;
        return std::snprintf(out, size,
                             "%% Intermittent intervention: Reduction =%6.3f%%,  On-threshold =%6.2f,  "
                             "Off-threshold =%6.2f\n",
                             reduction_percent(rule), rule.on_threshold, rule.off_threshold);
    }
    // Any mode other than OneTime and Intermittent gets this line.
    return std::snprintf(out, size, "%% No intervention.\n");
}

int format_columns_line(char* out, std::size_t size) {
    return std::snprintf(out, size, "%%  i        t   on_flag     B         S         E         I         R\n");
}

}  // namespace

std::size_t format_temp_header(char* out, std::size_t size, InterventionMode mode) {
    std::size_t used = advance(size, 0, format_settings_line(out, size));
    used = advance(size, used, format_scheme_line(out + used, size - used, mode));
    return advance(size, used, format_columns_line(out + used, size - used));
}
