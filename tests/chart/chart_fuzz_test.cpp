// draw_chart over random settings and tables, special values included, on
// the recorder. Whatever it is given, the chart draws its curves only inside
// the frame, keeps every text within its buffer, deletes what it creates and
// leaves no deletion refused. Run under the sanitizers it also
// shows no overflow, no out-of-range read and no float-to-int conversion
// of a value that does not fit.
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "tests/chart/chart_fixture.h"

namespace {

class Fuzz {
public:
    explicit Fuzz(unsigned seed) : engine_(seed) {}

    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }

    // Mostly ordinary values, often the awkward ones.
    double value(double typical) {
        static const double kSpecial[] = {0.0,
                                          -0.0,
                                          std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          1e300,
                                          -1e300,
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::denorm_min(),
                                          2147483647.0,
                                          -2147483649.0,
                                          1000.5,
                                          -1.5};
        if (chance(0.15)) return kSpecial[integer(0, std::size(kSpecial) - 1)];
        return std::uniform_real_distribution<double>(-typical, 2 * typical)(engine_);
    }

private:
    std::mt19937 engine_;
};

struct Coordinates {
    int x;
    int y;
};

// The two coordinates of a MoveToEx or LineTo line.
bool coordinates_of(const std::string& call, Coordinates* at) {
    for (const char* name : {"MoveToEx(%d,%d", "LineTo(%d,%d"})
        if (std::sscanf(call.c_str(), name, &at->x, &at->y) == 2) return true;
    return false;
}

// A pen group without text is a curve segment (the legend's groups draw
// their name): both its ends lie in the frame.
void expect_segments_in_frame(const std::vector<std::string>& calls) {
    for (size_t i = 0; i + 4 < calls.size(); ++i) {
        if (calls[i].rfind("CreatePen(", 0) != 0 || calls[i + 4].rfind("TextOutA(", 0) == 0) continue;
        for (size_t end = i + 2; end <= i + 3; ++end) {
            Coordinates at{};
            ASSERT_TRUE(coordinates_of(calls[end], &at)) << calls[end];
            ASSERT_TRUE(at.x >= 0 && at.x <= 2000 && at.y >= 0 && at.y <= 1000) << calls[end];
        }
    }
}

void randomise(Fuzz& fuzz) {
    ModelParameters& p = model_parameters;
    p.mode = static_cast<InterventionMode>(fuzz.integer(-1, 3));
    p.step_count = fuzz.chance(0.05) ? fuzz.integer(-10, kMaxSteps + 10) : fuzz.integer(0, 400);
    p.equation_count = fuzz.chance(0.05) ? fuzz.integer(-3, 9) : 4;
    p.dt = fuzz.value(1);
    p.r0 = fuzz.value(5);
    p.latent_period = fuzz.value(5);
    p.infectious_period = fuzz.value(5);
    for (OneTimeIntervention& slot : p.one_time) slot = {fuzz.value(1), fuzz.value(100), fuzz.value(100)};
    p.intermittent = {fuzz.value(1), fuzz.value(500), fuzz.value(500)};

    chart_scale = {fuzz.value(200), fuzz.value(200), fuzz.value(1000), fuzz.value(1000)};
    if (fuzz.chance(0.1)) chart_scale.xmax = chart_scale.xmin;
    if (fuzz.chance(0.1)) chart_scale.ymax = chart_scale.ymin;

    const int rows = std::min(std::max(p.step_count, 0), kResultRows);
    for (int r = 0; r < rows; ++r)
        for (double& cell : result_table.rows[r]) cell = fuzz.value(1000);
}

TEST_F(ChartTest, RandomSettingsAndTablesDrawSafely) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Fuzz fuzz(seed);
        randomise(fuzz);
        const int width = fuzz.chance(0.1) ? fuzz.integer(-5, 5) : fuzz.integer(1, 3000);
        const int height = fuzz.chance(0.1) ? fuzz.integer(-5, 5) : fuzz.integer(1, 3000);

        HDC dc = recording_dc_create(std::max(width, 1), std::max(height, 1), 96);
        draw_chart(dc, 0, 0, width, height);
        const std::vector<std::string>& calls = recording_of(dc)->calls.lines();

        expect_segments_in_frame(calls);
        size_t pens = 0, deleted = 0;
        for (const std::string& call : calls) {
            if (call.rfind("TextOutA(", 0) == 0) {
                const int length = std::stoi(call.substr(call.rfind(',') + 1));
                ASSERT_LE(length, 255) << call;
            }
            // An empty area is refused as a viewport; nothing else may fail.
            if (call.rfind("SetViewportExtEx(", 0) != 0) {
                ASSERT_EQ(call.find("-> FALSE"), std::string::npos) << call;
            }
            pens += call.rfind("CreatePen(", 0) == 0;
            deleted += call.rfind("DeleteObject(pen#", 0) == 0;
        }
        EXPECT_EQ(pens, deleted);
        DeleteDC(dc);
    }
}

}  // namespace
