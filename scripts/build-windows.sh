#!/usr/bin/env bash
# Cross-compiles Quorvane for 64-bit Windows into build-windows/quorvane.exe and
# the console program build-windows/quorvane-run.exe.
# `make windows` runs `scripts/install-deps.sh windows` first.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${QUORVANE_WINDOWS_BUILD_DIR:-build-windows}
cmake -S . -B "$build_dir" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --target quorvane quorvane-run number_check -j "$(nproc)"
echo "Built $build_dir/quorvane.exe and $build_dir/quorvane-run.exe"
