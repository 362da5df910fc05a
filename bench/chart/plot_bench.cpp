// The parameter plot's paint time through the Qt device context into a
// 1280 x 800 image: a 200-point sweep with every outcome as a line, and a
// 300 x 300 heat map (90000 cells, near the most quorvane-run draws).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "chart/parameter_plot.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// Smooth made-up outcomes: the paint time depends on the count, not the values.
ParameterPlot made_plot(int across, int up) {
    ParameterPlot plot;
    plot.swept.push_back({"r0", "1", "3", "0.01", {}});
    for (int i = 0; i < across; ++i) plot.swept[0].values.push_back(1 + 0.01 * i);
    if (up > 0) {
        plot.swept.push_back({"on", "1", "300", "1", {}});
        for (int j = 0; j < up; ++j) plot.swept[1].values.push_back(1 + j);
    }
    const int scenarios = across * std::max(up, 1);
    for (int o = 0; o < kPlotOutcomes; ++o)
        for (int k = 0; k < scenarios; ++k) plot.outcomes[o].push_back(1000 * (o + 1) * (1 + std::sin(0.01 * k)));
    for (int o = 0; o < kPlotOutcomes; ++o) plot.shown.push_back(o);
    return plot;
}

void paint(benchmark::State& state, const ParameterPlot& plot) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        HDC dc = qt_dc_create(&painter);
        draw_parameter_plot(dc, 0, 0, kWidth, kHeight, plot);
        qt_dc_destroy(dc);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_PlotLines200Points(benchmark::State& state) { paint(state, made_plot(200, 0)); }
void BM_PlotHeatMap300x300(benchmark::State& state) { paint(state, made_plot(300, 300)); }

BENCHMARK(BM_PlotLines200Points)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotHeatMap300x300)->Unit(benchmark::kMillisecond);

}  // namespace
