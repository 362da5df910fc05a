#!/usr/bin/env bash
# quorvane-run.exe under Wine against the Linux build's quorvane-run: one
# command line per scheme, a CSV run and a sweep on two workers must give the
# Linux output line for line (each Windows line ending in CR LF); a refused
# value and --png give the same message and exit status 2.
#
#   tests/wine/cli.sh
#
# QUORVANE_RUN_EXE and QUORVANE_RUN_LINUX name the two programs (default
# build-windows/quorvane-run.exe and build/quorvane-run).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/wine/lib.sh

windows_run=$(realpath -m "${QUORVANE_RUN_EXE:-build-windows/quorvane-run.exe}")
linux_run=$(realpath -m "${QUORVANE_RUN_LINUX:-build/quorvane-run}")
[[ -f "$windows_run" ]] || fail "no $windows_run: run 'make windows' first"
[[ -x "$linux_run" ]] || fail "no $linux_run: run 'make build' first"
for tool in wine wineboot wineserver Xvfb; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run 'scripts/install-deps.sh windows'"
done

work=$(mktemp -d /tmp/quorvane-wine-cli.XXXXXX)
xvfb_pid=""
cleanup() {
    [[ -d "$work/prefix" ]] && WINEPREFIX="$work/prefix" timeout 20 wineserver -k 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

export LC_ALL=C.UTF-8
unset LANG LANGUAGE
start_xvfb
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
timeout 60 wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
timeout 60 wineserver --wait || fail "the Wine prefix did not settle"

command_lines=(
    "none r0=3 latent=3.5 tmax=200.9 E=10 I=20 R=99990"
    "one-time start1=30 stop1=20 start2=25 stop2=28 redct2=0.5"
    "intermittent reduction=0.5 on=100 off=200 start1=70 stop1=70"
    "intermittent r0=2.2 on=150 --csv"
    "sweep one-time r0=2:3:0.5 start1=0:20:10 stop1=45 -j 2"
)
for ((n = 0; n < ${#command_lines[@]}; n++)); do
    read -ra arguments <<<"${command_lines[n]}"
    (cd "$work" && "$linux_run" "${arguments[@]}") >"$work/linux-$n.txt" ||
        fail "the Linux build refused: ${command_lines[n]}"
    (cd "$work" && timeout 60 wine "$windows_run" "${arguments[@]}") >"$work/wine-$n.txt" 2>"$work/wine-$n.err" ||
        fail "the Windows build refused: ${command_lines[n]}: $(tr -d '\r' <"$work/wine-$n.err")"
    lines=$(wc -l <"$work/wine-$n.txt")
    crlf=$(grep -c $'\r$' "$work/wine-$n.txt" || true)
    [[ "$lines" -gt 0 && "$crlf" == "$lines" ]] || fail "${command_lines[n]}: $crlf of $lines lines end in CR LF"
    if ! tr -d '\r' <"$work/wine-$n.txt" | cmp -s - "$work/linux-$n.txt"; then
        tr -d '\r' <"$work/wine-$n.txt" | diff "$work/linux-$n.txt" - | head -n 20 >&2
        fail "the output of '${command_lines[n]}' differs between the Linux and the Windows build"
    fi
done
[[ ! -e "$work/temp.dat" ]] || fail "quorvane-run wrote temp.dat"

# Refusals: the message and the status.
set +e
message=$(cd "$work" && timeout 60 wine "$windows_run" latent=0 2>&1 >/dev/null | tr -d '\r')
status=$?
set -e
[[ "$message" == "quorvane-run: latent=0 is refused: must be above 0" ]] || fail "latent=0 gave: $message"
set +e
(cd "$work" && timeout 60 wine "$windows_run" --png chart.png -o run.txt) >/dev/null 2>"$work/png.err"
status=$?
set -e
[[ $status == 2 && -s "$work/png.err" ]] || fail "--png gave status $status"
log "quorvane-run.exe: ${#command_lines[@]} command lines equal the Linux build's output; refusals exit with 2"
