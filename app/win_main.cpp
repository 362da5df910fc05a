// The program entry: start-up, the message loop and the clean-up.
#include "app/shell_state.h"
#include "app/startup.h"
#include "app/window_run.h"
#include "dialogs/sliders_dialog.h"

namespace {

int message_loop(HWND main_window, HACCEL accelerators) {
    MSG message{};
    // The accelerators act for the main window whichever window a key
    // press was meant for. A failed GetMessageA (-1) ends the loop as well,
    // instead of spinning on the error.
    // The Sliders window, while there is one, takes its keys and messages
    // after the accelerators.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorA(main_window, accelerators, &message)) continue;
        if (sliders_window() && IsDialogMessageA(sliders_window(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return message.message == WM_QUIT ? static_cast<int>(message.wParam) : 0;
}

// Start-up, the main window and the loop; 0 when the class or the window
// cannot be made.
int run_program(HINSTANCE instance, HINSTANCE previous, int show) {
    init_shell_state(instance);
    if (!previous && !register_main_class()) return 0;
    HWND main_window = create_main_window();
    if (!main_window) return 0;
    ShowWindow(main_window, show);
    UpdateWindow(main_window);
    HACCEL accelerators = LoadAcceleratorsA(app_instance, "Quorvane_acc");
    return message_loop(main_window, accelerators);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show) {
    int status = run_program(instance, previous, show);
    // The run's data file does not outlive the program, however it ends;
    // a link to it goes, not its target.
    remove_run_file();
    return status;
}
