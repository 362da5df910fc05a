// The application's style.
#pragma once

class QStyle;

// The platform's own style, but for the menu bar's overflow button: its
// arrow is read from Qt's PNG images as PNG. Read as Qt reads them, with the
// format to be detected, they load every image format plug-in (and libjpeg)
// while the first menu bar is made, before the window can be shown; the
// arrow is the same.
QStyle* qt_program_style();
