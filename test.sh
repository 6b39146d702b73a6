#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build, the sanitizer build, the
# Debian package installed into a clean root, then the web build played in headless Chromium.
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
echo "== package =="
# It mounts and chroots into a Debian root of its own under build/: root's work.
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" tests/packaging/install_test.sh
echo "== web =="
./web.sh --test
