// The 97.5% point of Student's t distribution: the half-width of a 95%
// interval in standard errors.
#pragma once

double student_t_975(int degrees_of_freedom);
