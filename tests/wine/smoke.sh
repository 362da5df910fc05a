#!/usr/bin/env bash
# Smoke test of the Windows build under Wine.
#
# Starts build-windows/quorvane.exe under Wine on a virtual X server in a
# fresh Wine prefix and drives it with keys as a user would: the title page
# shows; Ctrl+N runs the model; Ctrl+M opens "Cng_Para0", where a new R_0 and
# Enter rerun it; Ctrl+O, Ctrl+I and Ctrl+S open the other three dialogs,
# which Escape closes (the first two still rerun, with their scheme); Ctrl+E
# saves the run under a typed name, which must hold temp.dat's bytes; a
# scenario opens; Ctrl+U and Ctrl+H show the run summary and shade the
# intervention periods, and turn them off again; Ctrl+W opens the Parameter
# plot, whose OK with a small sweep draws the plot, and Ctrl+N returns to the
# run chart with a run; Ctrl+L opens the Sliders window, where Right moves R_0
# a step and reruns, and Escape closes it; Ctrl+X
# ends the program with status 0 and temp.dat gone. The Linux build is driven
# the same way first, and every temp.dat the Windows build writes must equal
# the Linux build's at the same step line for line, each line ending in CR LF.
#
#   tests/wine/smoke.sh [--screenshots DIR]
#
# Before the session, number_check.exe (built beside quorvane.exe) checks
# under Wine that long double and the C library's number formatting behave
# as on Linux.
# --screenshots DIR keeps a picture of the screen at every view, as
# DIR/linux-<view>.png and DIR/wine-<view>.png.
# QUORVANE_EXE and QUORVANE_LINUX name the two programs (default
# build-windows/quorvane.exe and build/quorvane); QUORVANE_KEEP=1 keeps the
# scratch directory with the logs and files of both runs.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/wine/lib.sh

shots=""
if [[ "${1:-}" == --screenshots ]]; then
    [[ -n "${2:-}" ]] || fail "--screenshots needs a directory"
    mkdir -p "$2"
    shots=$(cd "$2" && pwd)
fi

windows_exe=$(realpath -m "${QUORVANE_EXE:-build-windows/quorvane.exe}")
linux_exe=$(realpath -m "${QUORVANE_LINUX:-build/quorvane}")
number_check="$(dirname "$windows_exe")/number_check.exe"
[[ -f "$windows_exe" && -f "$number_check" ]] || fail "no $windows_exe or number_check.exe: run 'make windows' first"
[[ -x "$linux_exe" ]] || fail "no $linux_exe: run 'make build' first"
for tool in wine wineboot wineserver Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run 'scripts/install-deps.sh windows'"
done
wine_fonts=/usr/share/wine/fonts
[[ -d "$wine_fonts" ]] || fail "$wine_fonts is missing: run 'scripts/install-deps.sh windows'"

work=$(mktemp -d /tmp/quorvane-wine.XXXXXX)
xvfb_pid=""
program_pid=""
cleanup() {
    [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null
    [[ -d "$work/prefix" ]] && WINEPREFIX="$work/prefix" timeout 20 wineserver -k 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    if [[ "${QUORVANE_KEEP:-0}" == 1 ]]; then
        echo "wine smoke: kept $work"
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT

# Both builds in the same plain locale, whatever the caller's: the one a
# fresh system starts in.
export LC_ALL=C.UTF-8
unset LANG LANGUAGE
start_xvfb
log "X server on $DISPLAY"

# ---- Driving one build ------------------------------------------------------

# Keeps the screen as DIR/<build>-<view>.png when pictures were asked for.
keep_screen() {
    [[ -n "$shots" ]] || return 0
    sleep 0.5
    import -window root "$shots/$1-$2.png"
}

# Runs the command after the first three arguments, which must make a run,
# and keeps the temp.dat it writes; the third argument is the failure when
# the file stays as it was.
run_step() {
    local build=$1 view=$2 no_run=$3 before
    shift 3
    before=$(file_stamp "$dir/temp.dat")
    "$@"
    wait_rewritten "$dir/temp.dat" "$before" || fail "$build: $no_run"
    cp "$dir/temp.dat" "$work/$build-$view.dat"
}

# Opens a dialog with a key, keeps its picture, then presses keys in it (after
# typing the text, if any) and waits for it to close.
dialog_step() {
    local build=$1 view=$2 main=$3 key=$4 caption=$5 text=$6 close=$7 dialog
    press "$main" "$key"
    dialog=$(wait_window "^$caption\$") || fail "$build: $key showed no \"$caption\" dialog"
    grab_settled "$dialog" "$work/$build-$view.ppm" || fail "$build: \"$caption\" never settled"
    keep_screen "$build" "$view"
    [[ -z "$text" ]] || type_text "$dialog" "$text"
    press "$dialog" "$close"
    wait_window_gone "^$caption\$" || fail "$build: \"$caption\" stayed open after $close"
}

# Drives one build through the whole session. The program runs in its own
# directory, $dir, where it writes temp.dat; a copy of each run's file is
# kept as $work/<build>-<view>.dat.
# File / Open scenario with a scenario handed to the program: its settings
# and scheme must give the same run on both builds.
open_scenario() {
    local build=$1 main=$2 open_dialog
    printf '# a class exercise\nscheme = one-time\nr0 = 2.2\nredct1 = 0.5\nstart1 = 15\nstop1 = 45\n' \
        >"$dir/class.scenario"
    press "$main" ctrl+shift+o
    open_dialog=$(wait_window '^Open scenario$') || fail "$build: Ctrl+Shift+O showed no \"Open scenario\" dialog"
    grab_settled "$open_dialog" "$work/$build-open.ppm" || fail "$build: \"Open scenario\" never settled"
    keep_screen "$build" open-scenario
    press "$open_dialog" Home shift+End
    type_text "$open_dialog" class.scenario
    press "$open_dialog" Return
    wait_window_gone '^Open scenario$' || fail "$build: \"Open scenario\" stayed open after Return"
}

# View / Parameter plot: Ctrl+W, R_0 from 1 to 3 by 0.5 (FROM, TO and STEP
# follow the list, which has the focus) and OK draw the plot in the window.
parameter_plot() {
    local build=$1 main=$2 plot_dialog
    grab_settled "$main" "$work/$build-before-plot.ppm" || fail "$build: the chart never settled before Ctrl+W"
    press "$main" ctrl+w
    plot_dialog=$(wait_window '^Parameter plot$') || fail "$build: Ctrl+W showed no \"Parameter plot\" dialog"
    grab_settled "$plot_dialog" "$work/$build-plot-dialog.ppm" || fail "$build: \"Parameter plot\" never settled"
    keep_screen "$build" parameter-plot-dialog
    press "$plot_dialog" Tab Tab Home shift+End
    type_text "$plot_dialog" 3
    press "$plot_dialog" Tab Home shift+End
    type_text "$plot_dialog" 0.5
    press "$plot_dialog" Return
    wait_window_gone '^Parameter plot$' || fail "$build: \"Parameter plot\" stayed open after Return"
    grab_changed "$main" "$work/$build-plot.ppm" "$work/$build-before-plot.ppm" ||
        fail "$build: the window showed no parameter plot"
    keep_screen "$build" parameter-plot
}

dir=""
drive() {
    local build=$1 main ink
    shift
    dir="$work/$build"
    mkdir -p "$dir"
    (cd "$dir" && exec timeout 120 "$@" >"$work/$build.log" 2>&1) &
    program_pid=$!

    main=$(wait_window '^Quorvane$') || fail "$build: the main window did not appear"
    grab_settled "$main" "$work/$build-title.ppm" || fail "$build: the title page never settled"
    ink=$(ink_below_menu "$work/$build-title.ppm")
    ((ink > 50)) || fail "$build: the window shows no title page (only $ink dark pixels)"
    keep_screen "$build" title

    run_step "$build" calculate "ctrl+n wrote no temp.dat" press "$main" ctrl+n
    grab_changed "$main" "$work/$build-chart.ppm" "$work/$build-title.ppm" ||
        fail "$build: the window did not repaint after Ctrl+N"
    keep_screen "$build" chart

    run_step "$build" main-parameters "OK in \"Change Parameter0\" made no run" \
        dialog_step "$build" main-parameters "$main" ctrl+m "Change Parameter0" 1.75 Return
    grab_changed "$main" "$work/$build-chart2.ppm" "$work/$build-chart.ppm" ||
        fail "$build: the chart did not change with R_0"

    # Cancelling an intervention dialog still runs its scheme.
    run_step "$build" one-time "the one-time command made no run" \
        dialog_step "$build" one-time "$main" ctrl+o "One-time intervention" "" Escape

    # The intermittent dialog's template carries the one-time caption too.
    run_step "$build" intermittent "the intermittent command made no run" \
        dialog_step "$build" intermittent "$main" ctrl+i "One-time intervention" "" Escape

    dialog_step "$build" scale "$main" ctrl+s "Change Scale of Axis" "" Escape

    # Ctrl+E saves the current run under a typed name, over the name the
    # dialog offers: the bytes of temp.dat.
    local save_dialog saved_by=$((SECONDS + wait_limit))
    press "$main" ctrl+e
    save_dialog=$(wait_window '^Save data as$') || fail "$build: Ctrl+E showed no \"Save data as\" dialog"
    grab_settled "$save_dialog" "$work/$build-save.ppm" || fail "$build: \"Save data as\" never settled"
    keep_screen "$build" save
    press "$save_dialog" Home shift+End
    type_text "$save_dialog" saved.dat
    press "$save_dialog" Return
    wait_window_gone '^Save data as$' || fail "$build: \"Save data as\" stayed open after Return"
    until cmp -s "$dir/saved.dat" "$dir/temp.dat"; do
        ((SECONDS < saved_by)) || fail "$build: saved.dat is missing or differs from temp.dat"
        sleep 0.1
    done

    run_step "$build" scenario "opening a scenario made no run" open_scenario "$build" "$main"

    # The run summary and the shaded intervention periods, on and off again;
    # neither makes a run.
    grab_settled "$main" "$work/$build-plain.ppm" || fail "$build: the scenario's chart never settled"
    press "$main" ctrl+u
    grab_changed "$main" "$work/$build-summary.ppm" "$work/$build-plain.ppm" ||
        fail "$build: Ctrl+U showed no run summary"
    keep_screen "$build" summary
    press "$main" ctrl+h
    grab_changed "$main" "$work/$build-shaded.ppm" "$work/$build-summary.ppm" ||
        fail "$build: Ctrl+H shaded no intervention period"
    keep_screen "$build" shaded
    press "$main" ctrl+u ctrl+h

    # The parameter plot, then Calculate back to the run chart with a run.
    parameter_plot "$build" "$main"
    run_step "$build" after-plot "Ctrl+N after the parameter plot made no run" press "$main" ctrl+n
    # The Sliders window: Ctrl+L opens it with R_0's slider focused, Right
    # moves it a step and reruns the scheme, Escape puts the window away.
    local sliders
    press "$main" ctrl+l
    sliders=$(wait_window '^Sliders$') || fail "$build: Ctrl+L showed no \"Sliders\" window"
    grab_settled "$sliders" "$work/$build-sliders.ppm" || fail "$build: \"Sliders\" never settled"
    keep_screen "$build" sliders
    run_step "$build" sliders "Right on R_0's slider made no run" press "$sliders" Right
    press "$sliders" Escape
    wait_window_gone '^Sliders$' || fail "$build: \"Sliders\" stayed open after Escape"

    press "$main" ctrl+x
    local status="" end=$((SECONDS + wait_limit))
    while ((SECONDS < end)); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program_pid" 2>/dev/null && fail "$build: still running ${wait_limit} s after Ctrl+X"
    wait "$program_pid" && status=0 || status=$?
    program_pid=""
    [[ "$status" == 0 ]] || fail "$build: exit status $status after Ctrl+X (log: $(tail -n 5 "$work/$build.log"))"
    [[ ! -e "$dir/temp.dat" ]] || fail "$build: temp.dat is still there after Ctrl+X"
    log "$build: session passed"
}

# ---- The Linux build, for the reference files -------------------------------

QT_QPA_PLATFORM=xcb drive linux "$linux_exe"

# ---- A fresh Wine prefix ----------------------------------------------------

export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
# No prompts to install Mono or Gecko: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
started=$SECONDS
timeout 60 wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
timeout 60 wineserver --wait || fail "the Wine prefix did not settle"
# Debian's Wine finds its own fonts only inside the prefix; without them the
# system font, and with it every dialog's size, is wrong.
cp "$wine_fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
# With no window manager, Wine draws the frames itself.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 ||
    fail "could not set the X11 driver's Managed value"
timeout 60 wineserver --wait || fail "the Wine prefix did not settle"
log "Wine prefix ready in $((SECONDS - started)) s"

timeout 60 wine "$number_check" >"$work/number_check.log" 2>&1 ||
    fail "numbers differ from the Linux build's: $(cat "$work/number_check.log")"
log "$(tail -n 1 "$work/number_check.log" | tr -d '\r')"

drive wine wine "$windows_exe"

# ---- Both builds wrote the same files ---------------------------------------

for view in calculate main-parameters one-time intermittent scenario after-plot sliders; do
    linux_file="$work/linux-$view.dat"
    wine_file="$work/wine-$view.dat"
    lines=$(wc -l <"$wine_file")
    crlf=$(grep -c $'\r$' "$wine_file" || true)
    [[ "$lines" -gt 0 && "$crlf" == "$lines" ]] ||
        fail "temp.dat after $view: $crlf of $lines lines end in CR LF"
    grep -q $'\r' "$linux_file" && fail "the Linux build's temp.dat after $view has CR in it"
    if ! tr -d '\r' <"$wine_file" | cmp -s - "$linux_file"; then
        tr -d '\r' <"$wine_file" | diff "$linux_file" - | head -n 20 >&2
        fail "temp.dat after $view differs between the Linux and the Windows build"
    fi
done
grep -q '^% QUORVANE : R_0 =  1.75,' "$work/wine-main-parameters.dat" ||
    fail "the R_0 typed into \"Change Parameter0\" is not in temp.dat"

grep -q '^% QUORVANE : R_0 =  2.20,' "$work/wine-scenario.dat" ||
    fail "the R_0 of the opened scenario is not in temp.dat"

grep -q '^% QUORVANE : R_0 =  2.25,' "$work/wine-sliders.dat" ||
    fail "the R_0 of the Sliders window's step is not in temp.dat"

log "passed: the 7 temp.dat files equal the Linux build's line for line"
