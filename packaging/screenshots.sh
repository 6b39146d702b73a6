#!/usr/bin/env bash
# Runs the tour with the built app and keeps the screenshots of the named steps as OUT/STEP.png.
#   screenshots.sh APP OUT STEP...
set -euo pipefail
app=$1 out=$2
shift 2
work=$out.tour
rm -rf "$work" "$out"
mkdir -p "$work" "$out"
# The tour's picture cache stays in the build, not in the builder's home.
XDG_CACHE_HOME=$work/cache SDL_AUDIODRIVER=dummy "$app" --tour "$work" --window 1920x1080 >"$work/run.log" 2>&1 ||
  { tail -n 20 "$work/run.log" "$work/tour.log" >&2; exit 1; }
for step in "$@"; do
  shot=$(find "$work" -maxdepth 1 -name "[0-9]*_$step.png" | sort | head -1)
  [ -n "$shot" ] || { echo "screenshots: the tour has no step $step" >&2; exit 1; }
  cp "$shot" "$out/$step.png"
done
rm -rf "$work"
