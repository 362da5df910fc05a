#include "platform/qt/qt_style.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

namespace {

// Qt's images of the arrow, in the sizes its own style offers.
QIcon extension_arrow() {
    QIcon icon;
    for (const char* size : {"8", "16", "32"}) {
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png")
                                .arg(QLatin1String(size)),
                            "png");
        reader.setAutoDetectImageFormat(false);  // no plug-in is asked about the file
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QApplication::layoutDirection();
        if (which == SP_ToolBarHorizontalExtensionButton && direction == Qt::LeftToRight) {
            QIcon arrow = extension_arrow();
            if (!arrow.isNull()) return arrow;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QStyle* qt_program_style() { return new ProgramStyle; }
