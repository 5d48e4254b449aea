#!/usr/bin/env bash
# Builds the desktop app and starts it. Installs what is missing first (Debian
# packages, through scripts/setup.sh), then configures and builds the `tarnvale` target
# of the release preset; every argument is passed on to the app (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target tarnvale
exec ./build/release/tarnvale "$@"
