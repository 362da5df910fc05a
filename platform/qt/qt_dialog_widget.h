// The Qt window of a dialog. It turns the keyboard and the close box into the
// commands the dialog procedure expects and leaves ending the dialog to the
// procedure: nothing closes it but EndDialog.
#pragma once

#include <QDialog>

struct DialogWindow;

class DialogWidget : public QDialog {
public:
    explicit DialogWidget(DialogWindow* dialog);

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The arrow keys on the push buttons.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frame_default_for(QWidget* focus);
    DialogWindow* dialog_;
};
