#include "platform/qt/qt_style.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

namespace {

// Qt's images of the arrow, in the sizes its own style offers.
QIcon extension_arrow() {
    QIcon icon;
    for (const char* size : {"8", "16", "32"}) {
        QImageReader reader(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png").arg(QLatin1String(size)),
            "png");
        reader.setAutoDetectImageFormat(false);  // no plug-in is asked about the file
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

// The arrow is shown only when the window is too narrow for the menu bar's
// titles: its images are read the first time it is drawn, not while each
// menu bar is made.
class ExtensionArrowEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        images().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return images().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return images().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return images().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return images().availableSizes(mode, state);
    }
    bool isNull() override { return images().isNull(); }
    QIconEngine* clone() const override { return new ExtensionArrowEngine; }

private:
    const QIcon& images() {
        if (!read_) {
            images_ = extension_arrow();
            read_ = true;
        }
        return images_;
    }
    QIcon images_;
    bool read_ = false;
};

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QApplication::layoutDirection();
        if (which == SP_ToolBarHorizontalExtensionButton && direction == Qt::LeftToRight)
            return QIcon(new ExtensionArrowEngine);
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QStyle* qt_program_style() { return new ProgramStyle; }
