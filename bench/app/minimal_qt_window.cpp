// The yardstick for the program's start-up time: the least a Qt program
// does to put a window on the screen, ending after its first paint.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class FirstPaintWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawText(48, 96, QStringLiteral("--- first paint ---"));
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    FirstPaintWindow window;
    window.resize(800, 600);
    window.show();
    return application.exec();
}
