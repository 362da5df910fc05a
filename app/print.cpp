#include "app/print.h"

#include "app/parameter_plot_view.h"
#include "app/shell_state.h"
#include "app/window_chart.h"

namespace {

void report_print_failure(HWND owner) { MessageBoxA(owner, "Unable to start print job", "Error", MB_ICONERROR); }

}  // namespace

RECT page_rectangle(int pixels_per_inch_x, int pixels_per_inch_y) {
    RECT page{};
    page.bottom = (-pixels_per_inch_y * 116) / 10;  // truncates toward zero
    page.right = (pixels_per_inch_x * 82) / 10;
    return page;
}

void print_view(HWND main_window) {
    // The dialog's result is tested before its device context: after a
    // cancel the record may still hold an old, deleted one.
    if (!PrintDlgA(&print_settings) || !print_settings.hDC) {
        report_print_failure(nullptr);
        return;
    }
    HDC dc = print_settings.hDC;
    HCURSOR previous_cursor = SetCursor(wait_cursor);
    int pixels_per_inch_y = GetDeviceCaps(dc, LOGPIXELSY);
    int pixels_per_inch_x = GetDeviceCaps(dc, LOGPIXELSX);
    RECT page = page_rectangle(pixels_per_inch_x, pixels_per_inch_y);
    DOCINFOA document{};
    document.cbSize = sizeof(DOCINFOA);
    document.lpszDocName = "Quorvane";
    if (StartDocA(dc, &document) < 0) {
        report_print_failure(main_window);
    } else {
        StartPage(dc);
        render_window_view(dc, page.left, page.top, page.right, page.bottom, window_chart_overlays());
        EndPage(dc);
        EndDoc(dc);
    }
    // The record keeps the deleted handle; the next dialog replaces it.
    DeleteDC(dc);
    SetCursor(previous_cursor);
}

void setup_printer() {
    // The set-up has no use for a device context, but the shared flags ask
    // for one: free any it returns, and never touch a stale one.
    print_settings.hDC = nullptr;
    print_settings.Flags |= PD_PRINTSETUP;
    PrintDlgA(&print_settings);
    print_settings.Flags &= ~static_cast<DWORD>(PD_PRINTSETUP);
    if (print_settings.hDC) DeleteDC(print_settings.hDC);
    print_settings.hDC = nullptr;
}
