// A trackbar control ("msctls_trackbar32") of a dialog: a horizontal QSlider
// that answers the TBM_ messages and tells the dialog procedure what moved
// it with WM_HSCROLL, as the common control does. The keys come from
// IsDialogMessageA (key_down, key_up); the mouse from Qt.
#pragma once

#include <QSlider>

#include "platform/win32.h"

struct DialogWindow;

class DialogTrackbar : public QSlider {
public:
    DialogTrackbar(DialogWindow* dialog, int id, QWidget* parent);

    // TBM_GETPOS, TBM_SETPOS, TBM_SETRANGEMIN/MAX, TBM_SETPAGESIZE,
    // TBM_SETLINESIZE; 0 for any other message.
    LRESULT message(UINT message, WPARAM wparam, LPARAM lparam);

    // An arrow, Page Up/Down, Home or End moves the position as on Windows:
    // left and up go towards the minimum, Page Up by a page towards it, Home
    // to it; the procedure hears the TB_ code. False for another key.
    bool key_down(UINT virtual_key);
    // The release of such a key ends the move: TB_ENDTRACK.
    bool key_up(UINT virtual_key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void notify(int code);
    void user_moved();
    DialogWindow* dialog_;
    int id_;
    int line_size_ = 1;
    int page_size_ = 0;                // 0 until set: a fifth of the range, as the control's default
    int action_code_ = TB_THUMBTRACK;  // what the user's last action was, as a TB_ code
};
