// Modal dialogs built from the resource script's dialog templates.
//
// A dialog is a window handle like the main window: the record below derives
// from HWND__, and its procedure receives it as the dialog handle. The
// controls are Qt widgets found by their template ids.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/qt_window.h"
#include "platform/rc/resources.h"

class QEventLoop;
class QFont;
class QRect;

struct DialogWindow : HWND__ {
    DLGPROC procedure = nullptr;
    HWND owner = nullptr;
    std::map<int, QWidget*> items;  // by control id; labels with id 0xFFFF are not reachable
    QWidget* first_tab_stop = nullptr;
    int default_id = IDOK;                                   // the BS_DEFPUSHBUTTON control, which Enter presses
    bool ended = false;                                      // EndDialog was called
    INT_PTR result = 0;                                      // what EndDialog was given
    QEventLoop* modal_loop = nullptr;                        // running while the dialog is shown
    std::map<int, std::unique_ptr<HWND__>> control_handles;  // GetDlgItem's handles, made on demand
    // Every control in template order, with whether it starts a group
    // (WS_GROUP): the arrow keys move within a group.
    std::vector<std::pair<QWidget*, bool>> controls;
    bool modeless = false;  // made by CreateDialogParamA: shown beside its owner, keys through the queue
};

// The arrow keys on a control that does not take them itself: the focus
// moves to the next (or previous) control of its group, round to the
// group's first (or last), over the controls that can take it, as
// IsDialogMessage moves it. False when the control is in no group of the
// dialog or nothing else can take the focus.
bool move_focus_in_group(DialogWindow* dialog, QWidget* from, bool forward);

// The font of every dialog: the layer's system font, a sans font whose cell
// is 16 pixels high as on a 96-dpi screen.
QFont dialog_font();

// Dialog base units of a font: the average width of the Latin letters and the
// cell height, the units behind every template rectangle.
struct DialogBaseUnits {
    int x;
    int y;
};
DialogBaseUnits dialog_base_units(const QFont& font);
// A rectangle in dialog units as pixels (horizontal quarters and vertical
// eighths of the base units, rounded).
QRect dialog_rect_to_pixels(int x, int y, int width, int height, DialogBaseUnits units);

// Builds the dialog of a template, hidden, with its controls in template
// order. The owner may be null.
DialogWindow* create_dialog(const rc::DialogTemplate& dialog_template, HWND owner, DLGPROC procedure);
void destroy_dialog(DialogWindow* dialog);

// Sends a message to the dialog's procedure and returns its answer.
INT_PTR send_to_dialog(DialogWindow* dialog, UINT message, WPARAM wparam, LPARAM lparam);
// A control's notification to the procedure: WM_COMMAND with the control id.
void send_dialog_command(DialogWindow* dialog, int id);

// Shows a dialog modally: WM_INITDIALOG first, then the dialog until its
// procedure calls EndDialog; returns what EndDialog was given.
INT_PTR run_modal_dialog(const rc::DialogTemplate& dialog_template, HWND owner, DLGPROC procedure, LPARAM init_param);

// The dialog a handle stands for, or null for any other window.
DialogWindow* dialog_of(HWND window);
// A control of a dialog by id, or null.
QWidget* dialog_item(HWND dialog, int id);
// The innermost dialog now shown modally, or null.
DialogWindow* active_dialog();

// ShowWindow, IsWindowVisible and DestroyWindow for a dialog or one of its
// controls (handles that are no window of the layer's own class).
BOOL show_dialog_window(HWND window, int show);
BOOL dialog_window_visible(HWND window);
BOOL destroy_modeless_dialog(DialogWindow* dialog);
