#!/usr/bin/env bash
# Builds Tarnvale and runs every test. With --sanitize: the clang build under
# AddressSanitizer and UndefinedBehaviorSanitizer instead, and then each fuzz target for
# a short while (TARNVALE_FUZZ_SECONDS each, 20 unless set).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

preset=debug
[ "${1:-}" = "--sanitize" ] && preset=sanitize
jobs=$(nproc)

bash scripts/check-format.sh
python3 scripts/check-includes.py
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
if [ "$preset" = sanitize ]; then
  bash scripts/fuzz.sh "${TARNVALE_FUZZ_SECONDS:-20}"
fi
