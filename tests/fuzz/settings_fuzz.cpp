// Dialog text as a user could type it, through the dialogs' field reading
// and OK rules into a run, its file and its chart. The input is lines: the
// first byte of the input picks the scheme; the first byte of each line picks
// a field by name and the rest of the line is its text. Besides what the
// sanitizers catch, a finding is: refused texts that still changed a
// setting, a run's file that does not hold one line per row, a chart that
// leaves a pen undeleted or draws a text longer than its buffer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "chart/chart.h"
#include "settings/settings_by_name.h"
#include "model/run.h"
#include "platform/gdi/recording_dc.h"

namespace {

std::string work_dir;

void remove_work_dir() {
    std::remove((work_dir + "/temp.dat").c_str());
    rmdir(work_dir.c_str());
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

std::vector<NamedSetting> named_settings(std::string_view text) {
    const auto names = setting_names();
    std::vector<NamedSetting> values;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty()) continue;
        values.push_back({names[static_cast<unsigned char>(line[0]) % names.size()], line.substr(1)});
    }
    return values;
}

// Every setting the dialogs edit, bit for bit (a NaN equals itself).
bool same_settings(const Settings& a, const Settings& b) {
    for (std::string_view name : setting_names()) {
        double x = 0, y = 0;
        if (setting_value(a, name, &x) != setting_value(b, name, &y) || std::memcmp(&x, &y, sizeof x) != 0)
            return false;
    }
    return a.parameters.mode == b.parameters.mode;
}

int file_lines(const char* path) {
    std::ifstream in(path);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

void check_chart(int width, int height) {
    HDC dc = recording_dc_create(std::max(width, 1), std::max(height, 1), 96);
    draw_chart(dc, 0, 0, width, height);
    size_t pens = 0, deleted = 0;
    for (const std::string& call : recording_of(dc)->calls.lines()) {
        pens += call.rfind("CreatePen(", 0) == 0;
        deleted += call.rfind("DeleteObject(pen#", 0) == 0;
        if (call.rfind("TextOutA(", 0) == 0)
            check(std::atoi(call.c_str() + call.rfind(',') + 1) <= 255, "text too long");
    }
    check(pens == deleted, "a pen left undeleted");
    DeleteDC(dc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // temp.dat goes to a directory of the target's own, removed at the end.
    char pattern[] = "/tmp/quorvane-fuzz-XXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
    work_dir = pattern;
    std::atexit(remove_work_dir);
    init_series_colours();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    model_parameters = kDefaultParameters;
    chart_scale = kDefaultChartScale;
    const InterventionMode mode = static_cast<InterventionMode>(data[0] % 3);
    const std::vector<NamedSetting> values = named_settings({reinterpret_cast<const char*>(data + 1), size - 1});

    const Settings before = current_settings();
    std::string error;
    if (!apply_named_settings(values, &error)) {
        check(same_settings(before, current_settings()), "refused settings changed something");
        check(!error.empty(), "refused without a message");
        return 0;
    }
    model_parameters.mode = mode;
    if (run_simulation(mode) == 0) {
        const int rows = std::clamp(model_parameters.step_count, 0, kMaxSteps) + 1;
        check(file_lines("temp.dat") == 3 + rows, "temp.dat does not hold its rows");
    }
    check_chart(640, 480);
    check_chart(787, -1113);  // a printed page
    return 0;
}
