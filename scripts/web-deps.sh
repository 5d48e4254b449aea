#!/usr/bin/env bash
# Builds the libraries of the web build with Emscripten, from Debian's own source
# packages, once: SDL2, FreeType, SDL2_ttf (without HarfBuzz), SDL2_image (stb_image
# for reading, miniz for writing PNG), Box2D, GoogleTest and nlohmann-json. Emscripten's
# own ports of these are download recipes, which cannot work without the internet.
#
# The result goes into a folder keyed by the versions, the compiler and this script's
# commands (not its comments), so a later run (CI on the same machine, another work
# tree) reuses it:
#   ${TARNVALE_WEB_DEPS:-${XDG_CACHE_HOME:-~/.cache}/tarnvale-web-deps}/<key>/
# The last line printed is that folder (the prefix to build against). JOBS=n sets how
# many compilers each of the builds that run side by side may start (default: one per
# core).
#
# Sources come through apt-get source with a private APT configuration: its deb-src
# entries are the machine's own deb entries, so no system file changes. Where the index
# names a version that the archive no longer holds (a security update can be gone), the
# next version of the same upstream release is tried.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# Source package, upstream version.
PACKAGES=(
  "libsdl2 2.26.5"
  "freetype 2.12.1"
  "libsdl2-ttf 2.20.1"
  "libsdl2-image 2.6.3"
  "box2d 2.4.1"
  "googletest 1.12.1"
  "nlohmann-json3 3.11.2"
)

emcc_version=$(emcc --version | head -1)
key=$( (printf '%s\n' "${PACKAGES[@]}" "$emcc_version"; grep -v '^[[:space:]]*#' "$0") | sha256sum | cut -c1-16)
base=${TARNVALE_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnvale-web-deps}
prefix=$base/$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$base/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/state/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources" "$work/src" "$prefix"
log=$work/log
mkdir -p "$log"
step() { echo "web-deps: $*" >&2; }

# --- Sources --------------------------------------------------------------------------
# The deb entries of the machine, in both formats, turned into deb-src entries.
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f"
  done
} > "$work/apt/sources/derived.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$work/apt/sources/$(basename "$f")"
done
cat > "$work/apt/apt.conf" <<EOF
Dir::State "$work/apt/state";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$work/apt/cache";
Dir::Etc::SourceList "/dev/null";
Dir::Etc::SourceParts "$work/apt/sources";
EOF
export APT_CONFIG=$work/apt/apt.conf
step "reading the source index"
apt-get update -q > "$log/apt-update.txt" 2>&1 || { cat "$log/apt-update.txt" >&2; exit 1; }

# Fetches source package $1 of upstream version $2 and unpacks it into src/$1.
fetch() {
  local package=$1 upstream=$2 dir=$work/src/$1 version
  mkdir -p "$dir/get"
  local versions
  versions=$(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | grep -E "^([0-9]+:)?${upstream//./\\.}([^0-9]|$)" |
    sort -u -r -V)
  [ -n "$versions" ] || { echo "web-deps: no source of $package $upstream in the index" >&2; return 1; }
  for version in $versions; do
    if (cd "$dir/get" && apt-get source --download-only -q "$package=$version" > "$log/fetch-$package.txt" 2>&1); then
      local dsc
      dsc=$(ls "$dir/get"/*.dsc | grep -F "_${version#*:}.dsc" | head -1)
      (cd "$dir" && dpkg-source --no-check -x "$dsc" unpacked > "$log/unpack-$package.txt" 2>&1) && return 0
    fi
  done
  # No version came whole: the upstream tarball alone, without Debian's changes.
  local orig
  orig=$(ls "$dir/get"/*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | grep -v -- '-ft2' | head -1 || true)
  [ -n "$orig" ] || { echo "web-deps: cannot fetch $package $upstream" >&2; cat "$log/fetch-$package.txt" >&2; return 1; }
  mkdir -p "$dir/unpacked"
  tar -xf "$orig" -C "$dir/unpacked" --strip-components=1
}

for entry in "${PACKAGES[@]}"; do
  read -r package upstream <<< "$entry"
  step "fetching $package $upstream"
  fetch "$package" "$upstream"
done

# --- Builds ---------------------------------------------------------------------------
# Emscripten's optimising link steps run Debian's acorn, which lives outside node's own
# search path.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
export CFLAGS="-O2" CXXFLAGS="-O2 -fexceptions" LDFLAGS="-fexceptions"
jobs=${JOBS:-$(nproc)}
cmake_build() {
  local name=$1
  shift
  local src=$work/src/$name/unpacked
  emcmake cmake -S "$src" -B "$work/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" > "$log/configure-$name.txt" 2>&1
  cmake --build "$work/build/$name" -j "$jobs" > "$log/build-$name.txt" 2>&1
  cmake --install "$work/build/$name" > "$log/install-$name.txt" 2>&1
}
run() {
  local name=$1
  shift
  step "building $name"
  "$@" || {
    echo "web-deps: building $name failed; its logs are in $log" >&2
    tail -30 "$(ls -t "$log"/*"$name"* | head -1)" >&2
    return 1
  }
}

sdl2() {
  # Threads off: the page runs on the browser's main thread, and SDL's audio callback
  # with it.
  cmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
}
freetype() {
  cmake_build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_ZLIB=ON
}
sdl2_ttf() {
  cmake_build libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
}
sdl2_image() {
  cmake_build libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_INSTALL=ON
}
box2d() { cmake_build box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF; }
googletest() { cmake_build googletest -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON; }
json() { cmake_build nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON; }

# SDL2's configure takes longest; what does not need it builds beside it.
pids=()
(run libsdl2 sdl2 && run libsdl2-image sdl2_image) &
pids+=($!)
(run freetype freetype && run box2d box2d) &
pids+=($!)
(run googletest googletest && run nlohmann-json3 json) &
pids+=($!)
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] || exit 1
run libsdl2-ttf sdl2_ttf

touch "$prefix/.complete"
rm -rf "$work"
step "done in ${SECONDS}s"
echo "$prefix"
