#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quorvane
# need. Does nothing when they are all present.
#   scripts/install-deps.sh            the Linux build and its tests
#   scripts/install-deps.sh windows    the cross-compiled Windows build and its Wine smoke test
#   scripts/install-deps.sh fuzz       the Linux build with clang and libFuzzer (make fuzz)
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libgl-dev libx11-dev locales
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    xvfb xdotool x11-utils imagemagick poppler-utils parallel openbox libxdamage-dev
    fonts-dejavu-core libeigen3-dev
)
if [[ "${1:-}" == fuzz ]]; then
    packages+=(clang libclang-rt-dev)
fi
if [[ "${1:-}" == windows ]]; then
    packages=(
        cmake make libeigen3-dev
        g++-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        wine wine64 fonts-wine
        xvfb xdotool x11-utils imagemagick
    )
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
