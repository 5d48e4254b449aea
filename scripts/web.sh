#!/usr/bin/env bash
# Builds the app as a web page into build/web/page/ (index.html with its script,
# WebAssembly and packed assets, the manifest, the service worker and the icons).
#
#   scripts/web.sh            build the page
#   scripts/web.sh --test     build it and its tests, run the tests under node, then the
#                             page in headless Chromium (tests/web/page-test.mjs)
#   scripts/web.sh --serve    build it and serve build/web/page on http://127.0.0.1:8080
#                             (PORT=... for another port) to try it in a browser
#
# It installs what is missing (Debian's emscripten and chromium, puppeteer-core from npm
# for the browser test, at the versions of tests/web/package-lock.json), builds the libraries once from Debian's sources
# (scripts/web-deps.sh, kept in a cache folder) and the placeholder sounds with the host's
# generator (the debug preset). JOBS=n sets how many compilers run at once (default: one
# per core).
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-}
case "$mode" in
  "" | --test | --serve) ;;
  *)
    echo "usage: scripts/web.sh [--test | --serve]" >&2
    exit 2
    ;;
esac

bash scripts/setup.sh --web
jobs=${JOBS:-$(nproc)}
# Emscripten's optimising link steps run Debian's acorn, outside node's own search path.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

# The placeholder sounds, from the host's generator.
cmake --preset debug > /dev/null
cmake --build --preset debug -j "$jobs" --target tarnvale_generated_assets

TARNVALE_WEB_PREFIX=$(JOBS=$jobs bash scripts/web-deps.sh | tail -1)
export TARNVALE_WEB_PREFIX
# Libraries in another folder (other versions, another compiler) need a configure from
# nothing: CMake keeps where it found each package.
fresh=()
if [ -f build/web/CMakeCache.txt ] &&
  ! grep -qxE "CMAKE_PREFIX_PATH:[A-Z]*=$TARNVALE_WEB_PREFIX" build/web/CMakeCache.txt; then
  fresh=(--fresh)
fi
cmake --preset web "${fresh[@]}" > /dev/null
if [ "$mode" = "--test" ]; then
  cmake --build --preset web -j "$jobs"
else
  cmake --build --preset web -j "$jobs" --target tarnvale-web
fi

page=build/web/page
sizes() {
  for f in index.wasm index.js index.data index.html; do
    printf '  %-11s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$page/$f")" "$(gzip -9 -c "$page/$f" | wc -c)"
  done
}
echo "The page is in $page:"
sizes

case "$mode" in
  --test)
    ctest --preset web -j "$jobs"
    # puppeteer-core at the versions of the committed lock file; the browser is Debian's,
    # none is downloaded.
    (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --silent)
    node tests/web/page-test.mjs "$page"
    ;;
  --serve)
    port=${PORT:-8080}
    echo "Serving $page on http://127.0.0.1:$port/ (Ctrl-C ends it)"
    exec node tests/web/serve.mjs "$page" "$port"
    ;;
esac
