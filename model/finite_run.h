// Runs that leave the numbers: settings the dialogs accept can make the
// quarter-day step diverge (an R_0 of 90, a period of 0.1 day), and the run
// then fills with infinities and NaNs. The run stays as the model computes
// it; these say where it left the numbers and the likely cause, so the user
// is told instead of being shown an empty chart.
#pragma once

#include <string>

#include "model/parameters.h"
#include "model/run.h"

// The first row of the run of these settings in the table that holds a value
// that is not a finite number, or -1 when every value is finite.
int first_non_finite_row(const ModelParameters& parameters, const ResultTable& table);

// "The run is not finite from day D: CAUSE" for the run of these settings
// whose first such row is `row`.
std::string non_finite_message(const ModelParameters& parameters, int row);
