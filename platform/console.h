// What a console program asks of its platform.
#pragma once

// Whether standard error is a terminal (so a progress line there is seen,
// not stored).
bool standard_error_is_terminal();

// Whether standard output is the very terminal standard error is, so that a
// progress line there would mix into the output.
bool standard_output_is_standard_error_terminal();
