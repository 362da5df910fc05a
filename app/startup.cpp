#include "app/startup.h"

#include "app/main_window.h"
#include "app/shell_state.h"
#include "chart/chart.h"

namespace {

constexpr char kClassName[] = "Quorvane";
// No selection, no page numbers, return a device context, show Help.
constexpr DWORD kPrintFlags = 0x90C;

void init_print_settings() {
    print_settings = PRINTDLGA{};
    // The record's own size: the 66 of the 32-bit layout would make
    // PrintDlgA refuse the record on 64-bit Windows.
    print_settings.lStructSize = sizeof(PRINTDLGA);
    print_settings.Flags = kPrintFlags;
    print_settings.hwndOwner = nullptr;
}

}  // namespace

void init_shell_state(HINSTANCE instance) {
    app_instance = instance;
    wait_cursor = LoadCursorA(nullptr, IDC_WAIT);
    init_print_settings();
    init_series_colours();
}

bool register_main_class() {
    WNDCLASSA window_class{};
    window_class.style = CS_HREDRAW | CS_VREDRAW;
    window_class.lpfnWndProc = main_window_proc;
    window_class.cbClsExtra = 0;
    window_class.cbWndExtra = 0;
    window_class.hInstance = app_instance;
    window_class.hIcon = LoadIconA(app_instance, kClassName);
    window_class.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    window_class.lpszMenuName = "Quorvane_menu";
    window_class.lpszClassName = kClassName;
    return RegisterClassA(&window_class) != 0;
}

HWND create_main_window() {
    return CreateWindowExA(0, kClassName, "Quorvane", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, nullptr,
                           nullptr, app_instance, nullptr);
}
