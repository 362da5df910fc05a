/*
 * Makes a horizontal QSlider behave as a Win32 trackbar. TBM_ messages read or change the
 * position, range and step sizes without telling the dialog. Moves made by the user with the
 * mouse, wheel or keys reach the dialog procedure as WM_HSCROLL, carrying a TB_ code.
 * actionTriggered records the code before Qt applies the step, so the valueChanged that follows
 * can be reported with it. Every report goes through notify, which adds the position only for
 * thumb codes.
 */
#include "platform/qt/qt_dialog_trackbar.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/qt/qt_dialog.h"

DialogTrackbar::DialogTrackbar(DialogWindow* dialog, int id, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), dialog_(dialog), id_(id) {
    // The range is 0 to 100 until TBM_SETRANGEMIN or TBM_SETRANGEMAX changes it.
    setRange(0, 100);
    setTracking(true);
    // The mouse's page steps and thumb moves, told apart by the action.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        switch (action) {
            case SliderPageStepAdd: action_code_ = TB_PAGEDOWN; break;
            case SliderPageStepSub: action_code_ = TB_PAGEUP; break;
            case SliderSingleStepAdd: action_code_ = TB_LINEDOWN; break;
            case SliderSingleStepSub: action_code_ = TB_LINEUP; break;
            // Any other action, such as SliderMove during a drag, is reported as thumb tracking.
            default: action_code_ = TB_THUMBTRACK; break;
        }
    });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) { user_moved(); });
}

// Changes made by the program (TBM_SETPOS, ranges) are silent, as on
// Windows; valueChanged reaches here only for the user's.
void DialogTrackbar::user_moved() { notify(isSliderDown() ? TB_THUMBTRACK : action_code_); }

void DialogTrackbar::notify(int code) {
    HWND self = GetDlgItem(dialog_, id_);
    // Only the thumb codes carry the position: value 42 with TB_THUMBTRACK gives
    // MAKEWPARAM(TB_THUMBTRACK, 42), while TB_LINEUP gives MAKEWPARAM(TB_LINEUP, 0).
    const WPARAM position = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? static_cast<WPARAM>(value()) : 0;
    send_to_dialog(dialog_, WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(self));
}

LRESULT DialogTrackbar::message(UINT message, WPARAM, LPARAM lparam) {
    // Blocking signals stops setValue, and any clamping by setMinimum or setMaximum, from emitting
    // valueChanged, so these changes never reach user_moved.
    const QSignalBlocker quiet(this);
    const int value = static_cast<int>(lparam);
    switch (message) {
        case TBM_GETPOS: return this->value();
        case TBM_SETPOS: setValue(value); return 0;
        case TBM_SETRANGEMIN: setMinimum(value); return 0;
        case TBM_SETRANGEMAX: setMaximum(value); return 0;
        case TBM_SETPAGESIZE: {
            // The previous page size is returned. While it is unset, that is a fifth of the range
            // and at least 1: 0–100 gives 20, and 0–3 gives 1.
            const int previous = page_size_ ? page_size_ : std::max(1, (maximum() - minimum()) / 5);
            page_size_ = value;
            setPageStep(value);
            return previous;
        }
        case TBM_SETLINESIZE: {
            const int previous = line_size_;
            line_size_ = value;
            setSingleStep(value);
            return previous;
        }
        default: return 0;
    }
}

bool DialogTrackbar::key_down(UINT key) {
    const int page = page_size_ ? page_size_ : std::max(1, (maximum() - minimum()) / 5);
    int code = 0;
    int target = value();
    switch (key) {
        case VK_LEFT:
        case VK_UP:
            code = TB_LINEUP;
            target -= line_size_;
            break;
        case VK_RIGHT:
        case VK_DOWN:
            code = TB_LINEDOWN;
            target += line_size_;
            break;
        case VK_PRIOR:
            code = TB_PAGEUP;
            target -= page;
            break;
        case VK_NEXT:
            code = TB_PAGEDOWN;
            target += page;
            break;
        case VK_HOME:
            code = TB_TOP;
            target = minimum();
            break;
        case VK_END:
            code = TB_BOTTOM;
            target = maximum();
            break;
        default: return false;
    }
    {
        const QSignalBlocker quiet(this);
        // The target is clamped: at 95 with a page of 20, VK_NEXT aims at 115 and lands on 100.
        // Signals are blocked so that only notify reports the move, with the key's code.
        setValue(std::clamp(target, minimum(), maximum()));
    }
    // The report is sent even when the clamped value did not change.
    notify(code);
    return true;
}

bool DialogTrackbar::key_up(UINT key) {
    switch (key) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END: notify(TB_ENDTRACK); return true;
        default: return false;
    }
}

// A drag ends with the thumb's last position, then the end of the move; a
// click on the channel with the end of the move alone.
void DialogTrackbar::mouseReleaseEvent(QMouseEvent* event) {
    // isSliderDown is read before the base handler clears it.
    const bool dragged = isSliderDown();
    QSlider::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    if (dragged) notify(TB_THUMBPOSITION);
    notify(TB_ENDTRACK);
}

// A turn of the wheel is a move of its own.
void DialogTrackbar::wheelEvent(QWheelEvent* event) {
    QSlider::wheelEvent(event);
    notify(TB_ENDTRACK);
}
