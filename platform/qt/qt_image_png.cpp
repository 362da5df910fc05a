// PNG pictures through the Qt image device context. A program without a
// window gets a GUI application on the offscreen platform for the fonts.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cstdio>

#include "platform/image_png.h"
#include "platform/qt/qt_dc.h"

namespace {

// Qt's own notes (a missing XDG_RUNTIME_DIR, font set-up) are not the
// console program's messages: a script's standard error holds only those.
void keep_quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void ensure_gui_application() {
    if (QGuiApplication::instance()) return;
    qInstallMessageHandler(keep_quiet);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quorvane";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    // Qt takes the user's locale; numbers stay in the C form the program writes.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

bool paint_png(int width, int height, ImagePainter paint, void* context, std::string* png, std::string* reason) {
    ensure_gui_application();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) {
        *reason = "the image is too large";
        return false;
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    HDC dc = qt_dc_create(&painter);
    paint(dc, width, height, context);
    qt_dc_destroy(dc);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        *reason = "the image could not be encoded";
        return false;
    }
    png->assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}
