#!/usr/bin/env bash
# The app in a web browser: installs what is missing, builds build/web/ (the page, its script, the
# wasm, the assets package, the manifest, icons and the offline worker), and with --serve serves it,
# with --test runs the browser tests.
#   ./web.sh            build
#   ./web.sh --serve    build, then serve build/web/ on 127.0.0.1 (PORT, default 8080)
#   ./web.sh --test     build, then play it in headless Chromium (tests/web/)
#   ./web.sh --figures  build, then print its download sizes, load times and heap
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
mode=${1:-build}
case "$mode" in build | --serve | --test | --figures) ;; *) echo "usage: $0 [--serve|--test|--figures]" >&2; exit 2 ;; esac

./tools/deps.sh       # the asset generators
./tools/web/deps.sh   # Emscripten, Chromium, Debian sources
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)

./tools/web/build_deps.sh "$root/build/web-deps"
# Exceptions are off by default in Emscripten; the coroutine warning is about the toolchain, not us.
# -O3, not the desktop's -Os: -Os makes the wasm 10 % smaller (895 against 989 KB gzip) but slid the
# album at 55 frames a second instead of 60 on a phone with the CPU slowed 4x (bench/web_figures.mjs).
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DABJAD_TESTS=OFF \
  -DABJAD_WEB_DEPS="$root/build/web-deps/prefix" \
  -DCMAKE_CXX_FLAGS="-fexceptions -Wno-deprecated-experimental-coroutine" -DCMAKE_EXE_LINKER_FLAGS=-fexceptions \
  -DCMAKE_CXX_FLAGS_RELEASE="-O3 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O3 -DNDEBUG" >/dev/null
cmake --build build/web-cmake -j "$jobs" --target abjad

out=build/web
tools/web/make_site.sh build/web-cmake/bin "$out"
echo "web: $out/ ($(du -sh "$out" | cut -f1))"

case "$mode" in
  --serve)
    port=${PORT:-8080}
    echo "Serving $out/ at http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory "$out" "$port"
    ;;
  --test | --figures)
    cd tests/web
    # Only the locked versions, and no browser download: the tests drive Debian's Chromium.
    if ! cmp -s package-lock.json node_modules/.abjad-lock 2>/dev/null; then
      PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
      cp package-lock.json node_modules/.abjad-lock
    fi
    if [ "$mode" = --test ]; then exec node run.mjs "$root/$out" "$root/out/web"; fi
    exec node "$root/bench/web_figures.mjs" "$root/$out"
    ;;
esac
