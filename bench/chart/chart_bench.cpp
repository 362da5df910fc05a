// How much the Win32 layer costs on the longest run the program allows:
// draw_chart of a 40000-step table through the Qt device context into a
// 1280 x 800 image, next to a plain QPainter drawing the same segments with
// a pen change before every one, as the chart does.
//
// The table is a real intermittent run, and the axes are set so that all
// five curves lie in the frame: about 200000 segments.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "chart/chart.h"
#include "model/run.h"
#include "platform/gdi/recording_dc.h"
#include "platform/qt/qt_dc.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

struct Segment {
    QLine line;
    QColor colour;
};

void prepare_longest_run() {
    static bool done = false;
    if (done) return;
    done = true;
    init_series_colours();
    model_parameters.step_count = kMaxSteps;
    model_parameters.mode = Intermittent;
    QTemporaryDir scratch;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    run_simulation(Intermittent);
    QDir::setCurrent(previous);
    chart_scale = {0, kMaxSteps * model_parameters.dt, 0, 100000};
}

// The device segments the chart draws, as the recorder sees them.
std::vector<Segment> chart_segments() {
    HDC dc = recording_dc_create(kWidth, kHeight, 96);
    draw_chart(dc, 0, 0, kWidth, kHeight);
    std::vector<Segment> segments;
    for (const RecordedOp& op : recording_of(dc)->device_ops) {
        if (op.kind != RecordedOp::Kind::Line) continue;
        segments.push_back({QLine(op.from.x, op.from.y, op.to.x, op.to.y),
                            QColor(GetRValue(op.colour), GetGValue(op.colour), GetBValue(op.colour))});
    }
    DeleteDC(dc);
    return segments;
}

void BM_DrawChartThroughQtDc(benchmark::State& state) {
    prepare_longest_run();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        HDC dc = qt_dc_create(&painter);
        draw_chart(dc, 0, 0, kWidth, kHeight);
        qt_dc_destroy(dc);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = static_cast<double>(chart_segments().size());
}

void BM_PlainPainterSameSegments(benchmark::State& state) {
    prepare_longest_run();
    const std::vector<Segment> segments = chart_segments();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (const Segment& segment : segments) {
            QPen pen(segment.colour, 0);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(segment.line);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = static_cast<double>(segments.size());
}

// The plain painter at its best: the five pens made once, still set before
// every segment.
void BM_PlainPainterPensMadeOnce(benchmark::State& state) {
    prepare_longest_run();
    const std::vector<Segment> segments = chart_segments();
    std::vector<QPen> made;
    made.reserve(segments.size());
    std::vector<const QPen*> pens;
    for (const Segment& segment : segments) {
        auto found = std::find_if(made.begin(), made.end(), [&](const QPen& p) { return p.color() == segment.colour; });
        if (found == made.end()) {
            made.emplace_back(segment.colour, 0);
            made.back().setCapStyle(Qt::FlatCap);
            found = made.end() - 1;
        }
        pens.push_back(&*found);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (size_t i = 0; i < segments.size(); ++i) {
            painter.setPen(*pens[i]);
            painter.drawLine(segments[i].line);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK(BM_DrawChartThroughQtDc)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPainterSameSegments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainPainterPensMadeOnce)->Unit(benchmark::kMillisecond);

}  // namespace
