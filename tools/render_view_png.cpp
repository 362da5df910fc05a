// render_view_png: runs the model with a chosen scheme and saves what the
// window would show, through the Qt device context, as a PNG.
//
//   render_view_png [--mode none|onetime|intermittent|title] [--size WxH]
//                   [--log] [--scale XMIN,XMAX,YMIN,YMAX] out.png
//
// --log draws the y axis in decades, as View / Logarithmic y axis does;
// --scale sets the axis ranges as the Scale dialog would.
//
// The run's temp.dat goes to a scratch directory, not the current one.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>

#include "chart/chart.h"
#include "chart/log_axis.h"
#include "chart/view.h"
#include "model/run.h"
#include "platform/image_png.h"

namespace {

// By default: no intervention, 1024 by 768 pixels, a linear y axis and no scale of its own; the
// output must be given.
struct Options {
    InterventionMode mode = NoIntervention;
    int width = 1024;
    int height = 768;
    const char* output = nullptr;
    bool log_axis = false;
    bool scaled = false;
    ChartScale scale{};
};

// Names must match exactly; with no match, *mode is left unchanged and false is returned.
bool parse_mode(const char* text, InterventionMode* mode) {
    const struct {
        const char* name;
        InterventionMode mode;
    } kModes[] = {{"none", NoIntervention}, {"onetime", OneTime}, {"intermittent", Intermittent}, {"title", ShowTitle}};
    for (const auto& known : kModes) {
        if (std::strcmp(text, known.name) == 0) {
            *mode = known.mode;
            return true;
        }
    }
    return false;
}

// Any unknown option, bad value or second output name makes the whole parse fail, and main answers
// with the usage text.
bool parse_options(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
            if (!parse_mode(argv[++i], &options->mode)) return false;
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options->width, &options->height) != 2) return false;
            // Each side must lie from 1 to 16384 pixels.
            if (options->width < 1 || options->height < 1 || options->width > 16384 || options->height > 16384)
                return false;
        } else if (std::strcmp(argv[i], "--log") == 0) {
            options->log_axis = true;
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            ChartScale& s = options->scale;
            if (std::sscanf(argv[++i], "%lf,%lf,%lf,%lf", &s.xmin, &s.xmax, &s.ymin, &s.ymax) != 4) return false;
            options->scaled = true;
        } else if (argv[i][0] != '-' && !options->output) {
            options->output = argv[i];
        } else {
            return false;
        }
    }
    return options->output != nullptr;
}

// Adapts render_view to the callback paint_png takes, ignoring the context pointer.
void paint_view(HDC dc, int width, int height, void*) { render_view(dc, 0, 0, width, height); }

// True only when the file opens and every byte of the PNG is written.
bool save(const QString& path, const std::string& png) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(png.data(), static_cast<qint64>(png.size())) == static_cast<qint64>(png.size());
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application is made, so the offscreen platform is used unless the caller
    // chose one.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Options options;
    if (!parse_options(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: render_view_png [--mode none|onetime|intermittent|title] [--size WxH] [--log]\n"
                     "                       [--scale XMIN,XMAX,YMIN,YMAX] out.png\n");
        return 2;
    }
    // Made absolute now, before the current directory is changed for the run.
    const QString output = QFileInfo(QString::fromLocal8Bit(options.output)).absoluteFilePath();

    init_series_colours();
    model_parameters.mode = options.mode;
    log_y_axis = options.log_axis;
    if (options.scaled) chart_scale = options.scale;
    // The title page needs no run.
    if (options.mode != ShowTitle) {
        QTemporaryDir scratch;
        const QString previous = QDir::currentPath();
        if (!scratch.isValid() || !QDir::setCurrent(scratch.path()) || run_simulation(options.mode) != 0) {
            std::fprintf(stderr, "render_view_png: the run failed\n");
            return 1;
        }
        // The old directory is restored inside the block, before scratch is removed as it leaves
        // scope.
        QDir::setCurrent(previous);
    }
    std::string png, reason;
    // A failure either to paint or to save gives the same message and exit status 1.
    if (!paint_png(options.width, options.height, paint_view, nullptr, &png, &reason) || !save(output, png)) {
        std::fprintf(stderr, "render_view_png: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}
