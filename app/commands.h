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
constexpr unsigned IDM_LOG_AXIS = 117;       // View: Logarithmic y axis
constexpr unsigned IDM_FIT_TO_RUN = 118;     // View: Fit to run
constexpr unsigned IDM_OPEN_SCENARIO = 119;  // File: Open scenario...
constexpr unsigned IDM_SAVE_SCENARIO = 120;  // File: Save scenario as...
constexpr unsigned IDM_RUN_SUMMARY = 121;        // View: Run summary
constexpr unsigned IDM_SHADE_PERIODS = 122;      // View: Intervention periods
constexpr unsigned IDM_KEEP_RUN = 123;           // View: Keep this run
constexpr unsigned IDM_CLEAR_KEPT_RUNS = 124;    // View: Clear kept runs
constexpr unsigned IDM_SHOW_SUSCEPTIBLE = 125;   // View / Series: one item per series,
constexpr unsigned IDM_SHOW_DAILY_INFECTED = 129;  // 125 + the series' number
constexpr unsigned IDM_SLIDERS = 130;         // View: Sliders
constexpr unsigned IDM_PARAMETER_PLOT = 131;  // View: Parameter plot...
constexpr unsigned IDM_OPEN_OBSERVED = 140;  // File: Open observed data...
constexpr unsigned IDM_SHOW_OBSERVED = 141;  // View: Observed data
constexpr unsigned IDM_FIT_OBSERVED = 142;   // View: Fit to observed data...
