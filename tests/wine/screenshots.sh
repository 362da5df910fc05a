#!/usr/bin/env bash
# Pictures of the Windows build under Wine beside the Linux build, for looking
# at the two side by side: runs the smoke test with pictures into out/wine/
# (or the directory given) and joins each pair into compare-<view>.png,
# Linux left, Wine right. Views: title, chart (after Ctrl+N), and the four
# dialogs main-parameters (Ctrl+M), one-time (Ctrl+O), intermittent (Ctrl+I)
# and scale (Ctrl+S).
#   tests/wine/screenshots.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-out/wine}
mkdir -p "$out"
tests/wine/smoke.sh --screenshots "$out"
for linux in "$out"/linux-*.png; do
    view=${linux#"$out"/linux-}
    convert "$linux" "$out/wine-$view" +append "$out/compare-$view"
done
echo "Pictures in $out/"
