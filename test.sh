#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build, the sanitizer build, then the
# web build played in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
jobs=$(nproc)
for preset in debug asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== web =="
./web.sh --test
