#!/bin/sh
# Builds the fuzz harnesses with clang (address, undefined-behaviour and float-cast sanitizers) and
# runs them side by side.   fuzz/run.sh [SECONDS] [HARNESS...]   (default: 60 s, all five)
# New inputs found go to build/fuzz/corpus/NAME; the committed seeds in fuzz/corpus/NAME stay as
# they are. Crashes are written as build/fuzz/crash-NAME-* and make the script exit non-zero.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
harnesses=${*:-prefs settings letters script backup}
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DABJAD_FUZZ=ON -DABJAD_TESTS=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
targets=""
for h in $harnesses; do targets="$targets fuzz_$h"; done
cmake --build "$build" -j"${FUZZ_JOBS:-8}" --target $targets

pids=""
for h in $harnesses; do
  mkdir -p "$build/corpus/$h"
  (cd "$build" && nice -n 10 "$build/bin/fuzz_$h" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -artifact_prefix="$build/crash-$h-" -print_final_stats=1 \
      "$build/corpus/$h" "$root/fuzz/corpus/$h" >"$build/fuzz_$h.log" 2>&1) &
  pids="$pids $!"
done
failed=0
for p in $pids; do wait "$p" || failed=1; done
for h in $harnesses; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz_$h.log" | grep -o '[0-9]*$' || echo "?")
  crashes=$(ls "$build"/crash-"$h"-* 2>/dev/null | wc -l)
  reports=$(grep -c 'ERROR: AddressSanitizer\|runtime error:\|ERROR: libFuzzer' "$build/fuzz_$h.log" || true)
  echo "fuzz_$h: $runs inputs in ${seconds} s, $crashes crashes, $reports sanitizer reports (log: $build/fuzz_$h.log)"
done
exit $failed
