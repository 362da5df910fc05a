/*
 * Turns a FitResult into text: fit_csv writes each value in its shortest exact form with a closing
 * rmse/runs line, and fit_message rounds to six significant digits for the window, flagging values
 * whose interval exceeds their search range.
 */
#include "fit/fit_report.h"

#include <charconv>
#include <cmath>

#include "model/shortest_text.h"

namespace {

// Infinities are caught before shortest_text, so an undecided standard error and its interval ends
// print as inf or -inf.
std::string number(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return shortest_text(value);
}

// Six significant digits for reading, '.' in every locale.
std::string rounded(double value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[40];
    // to_chars writes no terminator; the string ends at the returned pointer, and 40 characters
    // hold any six-digit form such as "-1.23457e+308".
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

}  // namespace

std::string fit_csv(const FitResult& result) {
    std::string text = "name,value,std_error,low_95,high_95\n";
    for (const FittedValue& value : result.values)
        text += value.name + "," + number(value.value) + "," + number(value.std_error) + "," + number(value.low_95) +
                "," + number(value.high_95) + "\n";
    return text + "# rmse=" + number(result.rmse) + " runs=" + std::to_string(result.runs) + "\n";
}

std::string fit_message(const FitResult& result, const std::vector<FitSetting>& fitted) {
    std::string text = result.stopped ? "Stopped: the best values so far.\n\n" : "";
    for (std::size_t j = 0; j < result.values.size(); ++j) {
        const FittedValue& value = result.values[j];
        text += value.name + " = " + rounded(value.value) + "   std. error " + rounded(value.std_error) +
                "   95%: " + rounded(value.low_95) + " .. " + rounded(value.high_95);
        // Values and requested settings are matched by position; the size test keeps the flag off
        // a value without a matching request.
        if (j < fitted.size() && poorly_determined(value, fitted[j])) text += "   (poorly determined by the data)";
        text += "\n";
    }
    text += "\nResidual root mean square: " + rounded(result.rmse) + " per 100,000\n";
    text += "Runs: " + std::to_string(result.runs) + "   Time: " + rounded(result.seconds) + " s";
    return text;
}
