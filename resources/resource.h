// The ids quorvane.rc shares with the program: menu commands (IDM_) and
// dialog controls (IDC_). Only #define lines with plain numbers, so that the
// resource compiler, the program's own script reader and the C++ all read
// the same file. Where the code counts through a row of controls, only the
// first has a name and the script adds the offset.
#pragma once

// ---- Menu commands ------------------------------------------------------------

#define IDM_PRINT 104
#define IDM_PRINTER_SETUP 105
#define IDM_EXIT 106
#define IDM_HELP 107
#define IDM_CALCULATE 108
#define IDM_MAIN_PARAMETERS 110
#define IDM_ONE_TIME 111
#define IDM_INTERMITTENT 112
#define IDM_SCALE 114
#define IDM_SAVE_DATA 115            // File: Save data as...
#define IDM_COMPARE 116              // View: Compare with previous run
#define IDM_LOG_AXIS 117             // View: Logarithmic y axis
#define IDM_FIT_TO_RUN 118           // View: Fit to run
#define IDM_OPEN_SCENARIO 119        // File: Open scenario...
#define IDM_SAVE_SCENARIO 120        // File: Save scenario as...
#define IDM_RUN_SUMMARY 121          // View: Run summary
#define IDM_SHADE_PERIODS 122        // View: Intervention periods
#define IDM_KEEP_RUN 123             // View: Keep this run
#define IDM_CLEAR_KEPT_RUNS 124      // View: Clear kept runs
#define IDM_SHOW_SUSCEPTIBLE 125     // View / Series: one item per series,
#define IDM_SHOW_DAILY_INFECTED 129  // 125 + the series' number
#define IDM_SLIDERS 130              // View: Sliders
#define IDM_PARAMETER_PLOT 131       // View: Parameter plot...
#define IDM_OPEN_OBSERVED 140        // File: Open observed data...
#define IDM_SHOW_OBSERVED 141        // View: Observed data
#define IDM_FIT_OBSERVED 142         // View: Fit to observed data...

// ---- Change Scale of Axis ---------------------------------------------------

#define IDC_XMIN 201
#define IDC_XMAX 202
#define IDC_YMIN 203
#define IDC_YMAX 204

// ---- Change Parameter0 ------------------------------------------------------

#define IDC_R0 205
#define IDC_LATENT 206
#define IDC_INFECTIOUS 207
#define IDC_TMAX 208
#define IDC_INITIAL_S 210  // shown only
#define IDC_INITIAL_E 211
#define IDC_INITIAL_I 212
#define IDC_INITIAL_R 213

// ---- One-time intervention: slot k's three fields are 3 (k - 1) on ----------

#define IDC_REDCT1 220
#define IDC_TSRT1 221
#define IDC_TSTP1 222
#define IDC_REDCT2 223
#define IDC_TSRT2 224
#define IDC_TSTP2 225
#define IDC_REDCT3 226
#define IDC_TSRT3 227
#define IDC_TSTP3 228
#define IDC_REDCT4 229
#define IDC_TSRT4 230
#define IDC_TSTP4 231
#define IDC_REDCT5 232
#define IDC_TSRT5 233
#define IDC_TSTP5 234

// ---- Intermittent intervention ----------------------------------------------

#define IDC_REDUCTION 251
#define IDC_ON_THRESHOLD 252
#define IDC_OFF_THRESHOLD 253

// ---- Fit to observed data: row k of the settings the scheme fits ------------

#define IDC_FIT_CHECK 300  // + k
#define IDC_FIT_LOW 330    // + k
#define IDC_FIT_HIGH 360   // + k

// ---- Parameter plot ---------------------------------------------------------

#define IDC_PLOT_SETTING 400
#define IDC_PLOT_FROM 401
#define IDC_PLOT_TO 402
#define IDC_PLOT_STEP 403
#define IDC_PLOT_SETTING2 410  // the second setting's row: the first's ids + 10
#define IDC_PLOT_FROM2 411
#define IDC_PLOT_TO2 412
#define IDC_PLOT_STEP2 413
#define IDC_PLOT_OUTCOME 420  // + the outcome's column
#define IDC_PLOT_REASON 430

// ---- Sliders: row k ---------------------------------------------------------

#define IDC_SLIDER_CAPTION 400   // + k
#define IDC_SLIDER_TRACKBAR 410  // + k
#define IDC_SLIDER_VALUE 420     // + k
#define IDC_SLIDER_STATUS 430
