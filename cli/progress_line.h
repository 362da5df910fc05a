// A sweep's progress on a terminal's standard error: done/total, scenarios
// per second and time left on one line, redrawn at most four times a second
// and cleared at the end, so that it never stays under the prompt.
#pragma once

#include "sweep/sweep.h"

struct ProgressLine {
    int width = 0;     // of the longest line shown
    double shown = 0;  // seconds into the sweep when the line was last drawn
};

// The engine's progress record drawing on the line; a record that shows
// nothing for no line.
SweepProgress progress_on(ProgressLine* line);

// Blanks the line, if one was drawn, and puts the cursor back at its start.
void end_progress_line(ProgressLine* line);
