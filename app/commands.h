// The main window's command ids, as the menu and the accelerator table in
// resources/quorvane.rc carry them.
#pragma once

constexpr unsigned IDM_PRINT = 104;
constexpr unsigned IDM_PRINTER_SETUP = 105;
constexpr unsigned IDM_EXIT = 106;
constexpr unsigned IDM_HELP = 107;
constexpr unsigned IDM_CALCULATE = 108;
constexpr unsigned IDM_MAIN_PARAMETERS = 110;
constexpr unsigned IDM_ONE_TIME = 111;
constexpr unsigned IDM_INTERMITTENT = 112;
constexpr unsigned IDM_SCALE = 114;
constexpr unsigned IDM_SAVE_DATA = 115;  // File: Save data as...
constexpr unsigned IDM_COMPARE = 116;    // View: Compare with previous run
