#!/bin/sh
# Long monkey runs in parallel processes, in chunks, then one summary of every finished chunk.
#   tools/monkey/run_long.sh MONKEY TOTAL_FRAMES PROCESSES OUT_DIR [FIRST_SEED] [CHUNK_FRAMES]
# Each of the PROCESSES lanes runs chunks of CHUNK_FRAMES (default 250000) frames one after another,
# each chunk with its own seed, until the lane has its share of TOTAL_FRAMES. A chunk that dies (a
# crash or a sanitizer report) is counted and its log kept in OUT_DIR. Run it again with the same
# OUT_DIR and no frames (TOTAL_FRAMES 0) to sum what has finished so far. To end a run early, make
# the file OUT_DIR/stop and send SIGTERM to the monkey processes: each prints what it ran and its
# lane starts no further chunk.
set -u
monkey=$1 total=$2 procs=$3 out=$4 seed=${5:-1} chunk=${6:-250000}
mkdir -p "$out"
lane() {
  left=$1 s=$2
  while [ "$left" -gt 0 ] && [ ! -e "$out/stop" ]; do
    n=$chunk
    [ "$left" -lt "$n" ] && n=$left
    if ! nice -n 10 "$monkey" --frames "$n" --seed "$s" >"$out/monkey_$s.part" 2>"$out/monkey_$s.err"; then
      echo "seed $s: the monkey process died (see $out/monkey_$s.err)" >>"$out/deaths.txt"
    else
      mv "$out/monkey_$s.part" "$out/monkey_$s.txt"
    fi
    left=$((left - n))
    s=$((s + 1))
  done
}
if [ "$total" -gt 0 ]; then
  i=0
  while [ $i -lt "$procs" ]; do
    lane $((total / procs)) $((seed + i * 1000)) &
    i=$((i + 1))
  done
  wait
fi
deaths=$(cat "$out/deaths.txt" 2>/dev/null | wc -l)
reports=$(cat "$out"/monkey_*.err 2>/dev/null | grep -c 'ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer' || true)
chunks=$(ls "$out"/monkey_*.txt 2>/dev/null | wc -l)
echo "finished chunks $chunks, chunks that died $deaths, sanitizer reports $reports"
# Sum the figures of every finished chunk: frames, lives, quits, frames per scene, warnings and errors by kind.
cat "$out"/monkey_*.txt 2>/dev/null | awk '
  $1 == "frames" || $1 == "lives" || $1 == "quits" { total[$1] += $2; next }
  $1 == "scene" { scene[$2] += $3; next }
  $1 == "warning" || $1 == "error" { n = $2; $2 = ""; key = $0; kinds[key] += n; next }
  END {
    printf "frames %d, lives %d, quits by the app itself %d\n", total["frames"], total["lives"], total["quits"]
    for (s in scene) printf "  scene %-22s %d frames\n", s, scene[s]
    for (k in kinds) printf "  %8d x %s\n", kinds[k], k
  }'
