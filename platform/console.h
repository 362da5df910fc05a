// What a console program asks of its platform.
#pragma once

// Whether standard error is a terminal (so a progress line there is seen,
// not stored).
bool standard_error_is_terminal();
