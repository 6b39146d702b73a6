#!/usr/bin/env bash
# Installs what is missing, builds the app (only the app: ./test.sh builds the tests and benchmarks)
# and starts it: in a window when there is a display, otherwise the headless tour, which writes a
# screenshot of every screen. The terminal shows warnings and errors; --verbose shows every line.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target abjad
app=build/release/bin/abjad
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" "$@"
fi
echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): running the headless tour instead."
rm -rf out/tour
mkdir -p out/tour
status=0
"$app" --tour out/tour "$@" || status=$?
echo "Screenshots of the tour are in $(pwd)/out/tour (what each step did: out/tour/tour.log)"
exit "$status"
