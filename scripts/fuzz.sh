#!/usr/bin/env bash
# Runs the fuzz targets of the sanitize build, each for SECONDS (20 unless given), on
# its seed corpus in tests/fuzz/corpus/<target>. Inputs that reach new code are kept in
# build/sanitize/fuzz/<target>/corpus between runs; an input that breaks a target is
# written beside it as crash-…, leak-… or timeout-…, and the run fails.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]     targets: store figure text (all by default)
#
# Expects the sanitize build (scripts/test.sh --sanitize, or cmake --preset sanitize and
# cmake --build --preset sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(store figure text)

build=build/sanitize
failed=()
for target in "${targets[@]}"; do
  binary=$build/tarnvale_fuzz_$target
  if [ ! -x "$binary" ]; then
    echo "fuzz: no $binary; build the sanitize preset first" >&2
    exit 2
  fi
  work=$build/fuzz/$target
  mkdir -p "$work/corpus"
  echo "fuzz: $target for ${seconds}s"
  # -timeout: one input that takes this long counts as a hang; -rss_limit_mb as a leak
  # of memory. The seed corpus is read, never written.
  if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "tests/fuzz/corpus/$target" >"$work/log.txt" 2>&1; then
    tail -n 60 "$work/log.txt" >&2
    echo "fuzz: $target failed; the input and the whole log are in $work/" >&2
    failed+=("$target")
  else
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$work/log.txt" | sed "s/^/fuzz: $target: /" || true
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz: failed: ${failed[*]}" >&2; exit 1; }
