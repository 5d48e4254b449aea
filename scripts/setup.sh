#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Tarnvale need; with
# --web also those of the web page (Emscripten, the tools that fetch and unpack Debian's
# sources of its libraries, node and Chromium for its tests). Does nothing when
# everything is already there; otherwise needs root (or sudo).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev clang-format
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libfontconfig-dev libbox2d-dev libpulse-dev
  fonts-sil-andika fonts-dejavu-core librsvg2-bin xvfb xauth python3
  # The narrator's clips are spoken from the texts at build time.
  espeak-ng
  # The tests' own sound server and its remote control.
  pulseaudio pulseaudio-utils
  # Checks of the desktop entry and the metainfo, and the Debian package.
  desktop-file-utils appstream dpkg-dev file
)
if [ "${1:-}" = "--web" ]; then
  PACKAGES+=(emscripten dpkg-dev xz-utils chromium)
  # node brings npm with it where it comes from elsewhere than Debian.
  command -v node > /dev/null || PACKAGES+=(nodejs)
  command -v npm > /dev/null || PACKAGES+=(npm)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
