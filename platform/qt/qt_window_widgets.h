// The Qt widgets behind a layer window: the frame with its menu bar, and
// the client area that turns Qt's events into messages.
#pragma once

#include <QMainWindow>
#include <QWidget>

struct QtWindow;

class ClientArea : public QWidget {
public:
    ClientArea(QtWindow* window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QtWindow* window_;
};

class WindowFrame : public QMainWindow {
public:
    explicit WindowFrame(QtWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QtWindow* window_;
};
