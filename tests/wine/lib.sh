# Helpers for driving Quorvane on a virtual X server, sourced by smoke.sh.
# Every wait is bounded: a program that hangs fails the caller within
# QUORVANE_WAIT seconds at any one step.
#
# The caller sets `work` (a scratch directory) before calling anything.

wait_limit=${QUORVANE_WAIT:-30}

log() { echo "wine smoke: $*"; }
fail() {
    echo "wine smoke: FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display, which it tells us itself: a fixed
# number can collide with another server on the same machine.
start_xvfb() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; i++)); do
        [[ -s "$work/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s "$work/display" ]] || fail "Xvfb named no display within 10 s"
    export DISPLAY=":$(head -n 1 "$work/display")"
}

# Prints the id of the first visible window whose title matches the regular
# expression, waiting for it to appear.
wait_window() {
    local id
    id=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [[ -n "$id" ]] || return 1
    echo "$id"
}

# Waits until no visible window's title matches the regular expression.
wait_window_gone() {
    local end=$((SECONDS + wait_limit))
    while ((SECONDS < end)); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Gives the window the keyboard focus and presses the keys there, as a user
# would: through the X server's input, not as synthetic events to a window.
press() {
    local window=$1
    shift
    timeout 10 xdotool windowfocus --sync "$window" || fail "could not focus window $window"
    xdotool key --clearmodifiers --delay 80 "$@"
}

type_text() {
    local window=$1
    timeout 10 xdotool windowfocus --sync "$window" || fail "could not focus window $window"
    xdotool type --clearmodifiers --delay 80 "$2"
}

# Size and modification time of a file, or "none".
file_stamp() {
    stat -c '%s %.9Y' "$1" 2>/dev/null || echo none
}

# Waits until a run has rewritten the file: its stamp differs from the one
# taken before the command, and it has stopped changing.
wait_rewritten() {
    local file=$1 before=$2 now previous="" end=$((SECONDS + wait_limit))
    while ((SECONDS < end)); do
        now=$(file_stamp "$file")
        if [[ "$now" != none && "$now" != "$before" && "$now" == "$previous" ]]; then
            return 0
        fi
        previous=$now
        sleep 0.2
    done
    return 1
}

# Grabs a window into a PPM file (raw pixels, so equal pictures give equal
# files) once two grabs in a row agree: the window has finished painting.
# An optional third argument is the deadline, in $SECONDS.
grab_settled() {
    local window=$1 out=$2 end=${3:-$((SECONDS + wait_limit))}
    import -window "$window" -depth 8 "ppm:$out.a" 2>/dev/null || true
    while ((SECONDS < end)); do
        sleep 0.25
        import -window "$window" -depth 8 "ppm:$out.b" 2>/dev/null || continue
        if cmp -s "$out.a" "$out.b"; then
            mv "$out.b" "$out"
            rm -f "$out.a"
            return 0
        fi
        mv "$out.b" "$out.a"
    done
    return 1
}

# Like grab_settled, but first waits until the picture differs from an
# earlier one: the repaint that a command asked for has happened.
grab_changed() {
    local window=$1 out=$2 earlier=$3 end=$((SECONDS + wait_limit))
    while ((SECONDS < end)); do
        grab_settled "$window" "$out" "$end" || return 1
        cmp -s "$out" "$earlier" || return 0
        sleep 0.25
    done
    return 1
}

# Number of dark pixels below the window's top 60 rows (caption and menu bar):
# the painted view, title page or chart.
ink_below_menu() {
    convert "$1" -crop +0+60 +repage -colorspace Gray -threshold 50% \
        -format '%[fx:round(w*h*(1-mean))]' info:
}
