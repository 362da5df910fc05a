// From a slider's new position to the finished repaint, as a drag delivers
// it: the trackbar's WM_HSCROLL, the message the Sliders window posts to
// itself taken from the queue and handled (the value applied through the
// dialogs' rules, the run, temp.dat written), then the repaint of the chart
// at 1280 x 800. The argument is the run's length in steps: the default 800
// and the longest, 40000, with the x axis showing all of it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "app/commands.h"
#include "app/main_window.h"
#include "bench/app/offscreen_main.h"
#include "dialogs/sliders_dialog.h"
#include "model/parameters.h"
#include "platform/qt/qt_message.h"
#include "platform/qt/qt_window_record.h"

namespace {

HWND main_window() {
    static HWND window = open_main_window_sized(kBenchClientWidth, kBenchClientHeight);
    return window;
}

// The posted messages, handled as the program's loop does.
bool handle_queued_messages(HWND sliders) {
    bool handled = false;
    MSG message;
    while (qt_take_message(&message)) {
        if (!IsDialogMessageA(sliders, &message)) DispatchMessageA(&message);
        handled = true;
    }
    return handled;
}

void BM_SliderToRepaint(benchmark::State& state) {
    HWND window = main_window();
    QWidget* client = qt_window_record(window)->client;
    model_parameters = kDefaultParameters;
    model_parameters.step_count = static_cast<int32_t>(state.range(0));
    chart_scale = kDefaultChartScale;
    chart_scale.xmax = model_parameters.step_count * model_parameters.dt;
    main_window_proc(window, WM_COMMAND, IDM_CALCULATE, 0);
    main_window_proc(window, WM_COMMAND, IDM_SLIDERS, 0);
    HWND sliders = sliders_window();
    HWND r0 = GetDlgItem(sliders, kSliderTrackbar);
    client->repaint();
    // The thumb goes back and forth over R_0 from 2.5 to 3, a step per move.
    int position = 50, direction = 1;
    for (auto _ : state) {
        position += direction;
        if (position == 50 || position == 60) direction = -direction;
        SendMessageA(r0, TBM_SETPOS, TRUE, position);
        SendMessageA(sliders, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(r0));
        if (!handle_queued_messages(sliders)) state.SkipWithError("the position was not applied");
        client->repaint();
    }
    if (model_parameters.r0 < 2.5 || model_parameters.r0 > 3) state.SkipWithError("R_0 is not the slider's");
    close_sliders();
}

BENCHMARK(BM_SliderToRepaint)->Arg(800)->Arg(kMaxSteps)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return run_window_benchmarks(argc, argv); }
