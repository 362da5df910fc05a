// A click on a series' legend row shows or hides that series, as its item
// in View / Series does.
#pragma once

// A click at a client point; true when it toggled a series.
bool toggle_series_at(int x, int y);
