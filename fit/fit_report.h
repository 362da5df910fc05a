// A fit's outcome as text: the command line's CSV and the window's message.
#pragma once

#include <string>
#include <vector>

#include "fit/fit.h"

// name,value,std_error,low_95,high_95, a row per setting, then
// "# rmse=R runs=N"; numbers in the shortest form that reads back exactly,
// '.' the decimal point whatever the locale, "inf" where there is no bound.
std::string fit_csv(const FitResult& result);

// Each value with its standard error and 95% interval, the residual root
// mean square, the runs and the time; a value the data cannot decide says so.
std::string fit_message(const FitResult& result, const std::vector<FitSetting>& fitted);
