// The frame of modal dialogs and message boxes: a title and a close box
// only, as a modal frame has on Windows.
#pragma once

#include <Qt>

class QWidget;

// Gives a top-level widget, before it is shown, the flags of a modal frame,
// and keeps it from staying minimized: window managers that offer to
// minimize it anyway (some ignore the flags) have it, and its owner, back
// at once, since nothing else could bring a modal window back.
void qt_give_modal_frame(QWidget* window);

// The window flags of a modal frame.
Qt::WindowFlags qt_modal_frame_flags();
