#!/usr/bin/env bash
# Builds SDL2, freetype, SDL2_image and SDL2_ttf for the web from Debian's source packages into one
# static prefix (default build/web-deps/prefix). Kept between builds: a second run only checks.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
deps=${1:-$root/build/web-deps}
prefix=$deps/prefix
jobs=$(nproc)
export NODE_PATH=/usr/share/nodejs

# The stamp names the sources and this script: a change to either rebuilds the prefix.
sources=(libsdl2 freetype libsdl2-image libsdl2-ttf)
versions=$(apt-cache showsrc "${sources[@]}" 2>/dev/null | awk '/^Package:/{p=$2} /^Version:/{print p"="$2}' | sort -u | tr '\n' ' ')
stamp_text="$versions $(sha1sum "$0" "$(dirname "$0")/sdl2_checks.cmake" | cut -c1-40 | tr '\n' ' ')"
if [ -f "$deps/stamp" ] && [ "$(cat "$deps/stamp")" = "$stamp_text" ] && [ -f "$prefix/lib/libSDL2_ttf.a" ]; then
  exit 0
fi

rm -rf "$deps/src" "$deps/work" "$prefix"
mkdir -p "$deps/src" "$deps/work"
(cd "$deps/src" && apt-get source -qq "${sources[@]}" 2>&1 | grep -v -E '^(W: Download is performed unsandboxed|dpkg-source: info)' || true)
src_of() {
  local dir
  dir=$(find "$deps/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -1)
  [ -n "$dir" ] || { echo "web deps: no source folder for $1 (apt-get source failed?)" >&2; exit 1; }
  echo "$dir"
}

# Configures and installs one library; the rest of the arguments go to cmake.
build() {
  local name=$1 src=$2
  shift 2
  echo "web deps: $name"
  emcmake cmake -G Ninja -S "$src" -B "$deps/work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$deps/work/$name.configure.log" 2>&1 ||
    { tail -n 30 "$deps/work/$name.configure.log"; exit 1; }
  cmake --build "$deps/work/$name" -j "$jobs" --target install > "$deps/work/$name.build.log" 2>&1 ||
    { tail -n 30 "$deps/work/$name.build.log"; exit 1; }
}

checks=()
# The cached answers hold for the toolchain they came from only.
if emcc --version | head -1 | grep -q ' 3\.1\.6 '; then checks=(-C "$root/tools/web/sdl2_checks.cmake"); fi
build sdl2 "$(src_of libsdl2)" "${checks[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "$(src_of freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# Emscripten's sysroot has SDL2 config files of its own that mean its download-at-build port.
addon=(-DCMAKE_FIND_ROOT_PATH="$prefix" -DSDL2_DIR="$prefix/lib/cmake/SDL2")
image_formats=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do image_formats+=("-DSDL2IMAGE_$f=OFF"); done
build sdl2_image "$(src_of libsdl2-image)" "${addon[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${image_formats[@]}"
build sdl2_ttf "$(src_of libsdl2-ttf)" "${addon[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
echo "$stamp_text" > "$deps/stamp"
