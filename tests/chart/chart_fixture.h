// Chart tests start from the program's defaults with the series colours set,
// and draw on a recorder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/chart.h"
#include "chart/chart_overlays.h"
#include "model/parameters.h"
#include "model/run.h"
#include "platform/gdi/recording_dc.h"

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        model_parameters = kDefaultParameters;
        chart_scale = kDefaultChartScale;
        result_table = {};
        init_series_colours();
    }

    // A real run of the model with the scheme, as the shell makes it.
    static void run(InterventionMode mode) {
        model_parameters.mode = mode;
        ASSERT_EQ(run_simulation(mode), 0);
    }

    // Sets the first rows of one column and the step count to match.
    static void set_column(int series, const std::vector<double>& values) {
        for (size_t r = 0; r < values.size(); ++r) result_table.rows[r][series] = values[r];
        model_parameters.step_count = static_cast<int>(values.size());
    }

    // What the chart draws besides the run; none unless a test asks.
    ChartOverlays overlays;

    // The transcript of draw_chart with the overlays over the whole of a
    // width x height area.
    std::vector<std::string> chart_calls(int width, int height, int font_pixels = 0) const {
        HDC dc = recording_dc_create(width, height, 96);
        if (font_pixels) recording_dc_set_font_pixel_height(dc, font_pixels);
        draw_chart(dc, 0, 0, width, height, overlays);
        std::vector<std::string> calls = recording_of(dc)->calls.lines();
        DeleteDC(dc);
        return calls;
    }
};

// The calls that start with a prefix, in order.
inline std::vector<std::string> calls_starting(const std::vector<std::string>& calls, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
}

// The calls after the legend's last pen is deleted: the curves alone.
inline std::vector<std::string> curve_calls(const std::vector<std::string>& calls) {
    int legend_pens = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].rfind("DeleteObject(pen#", 0) == 0 && ++legend_pens == kSeriesCount) {
            std::vector<std::string> rest(calls.begin() + static_cast<long>(i) + 1, calls.end());
            rest.resize(rest.size() - 2);  // the font put back and deleted
            return rest;
        }
    }
    return {};
}
