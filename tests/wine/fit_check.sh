#!/usr/bin/env bash
# The fit of the Windows build under Wine against the Linux build's:
# `quorvane-run.exe fit` on the shipped example data, for one, two and three
# settings, must print the same CSV (line ends aside), and the fitted
# scenario must read back to the same run.
#
#   tests/wine/fit_check.sh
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
command -v wine >/dev/null || fail "wine is missing: run 'scripts/install-deps.sh windows'"

work=$(mktemp -d /tmp/quorvane-wine-fit.XXXXXX)
trap 'WINEPREFIX="$work/prefix" timeout 20 wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
timeout 120 wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot: $(tail -n 5 "$work/wineboot.log")"
cp docs/cases.csv "$work/cases.csv"
cd "$work"

check() {
    "$linux_run" fit cases.csv "$@" -o linux.scenario >linux.csv
    timeout 120 wine "$windows_run" fit cases.csv "$@" -o wine.scenario >wine.csv 2>wine.err ||
        fail "quorvane-run.exe fit $*: $(cat wine.err)"
    if ! tr -d '\r' <wine.csv | cmp -s - linux.csv; then
        tr -d '\r' <wine.csv | diff linux.csv - >&2 || true
        fail "fit $* differs between the Linux and the Windows build"
    fi
    tr -d '\r' <wine.scenario | cmp -s - linux.scenario || fail "the fitted scenarios of fit $* differ"
    log "fit $*: the same CSV"
}

check r0
check r0 infectious
check r0=1:4 latent infectious
