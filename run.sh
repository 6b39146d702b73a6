#!/usr/bin/env bash
# Installs what is missing, builds the app and starts it: in a window when there is a display,
# otherwise the headless tour, which writes a screenshot of every screen.
set -euo pipefail
cd "$(dirname "$0")"
./tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
app=build/release/bin/abjad
if [ ! -x "$app" ]; then
  echo "The app is not built yet; running the headless frame-loop smoke run instead."
  exec build/release/bin/frame_loop
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$app" "$@"
fi
echo "No display found: running the headless tour."
mkdir -p out/tour
"$app" --tour out/tour "$@"
echo "Screenshots of the tour are in $(pwd)/out/tour"
