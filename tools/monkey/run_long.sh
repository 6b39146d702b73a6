#!/bin/sh
# Long monkey runs in parallel processes, then one summary of all of them.
#   tools/monkey/run_long.sh MONKEY TOTAL_FRAMES PROCESSES OUT_DIR [FIRST_SEED]
# Each process runs TOTAL_FRAMES / PROCESSES frames with its own seed; a process that dies (a crash or
# a sanitizer report) is counted and its log kept in OUT_DIR.
set -u
monkey=$1 total=$2 procs=$3 out=$4 seed=${5:-1}
mkdir -p "$out"
each=$((total / procs))
pids=""
i=0
while [ $i -lt "$procs" ]; do
  s=$((seed + i))
  nice -n 10 "$monkey" --frames "$each" --seed "$s" >"$out/monkey_$s.txt" 2>"$out/monkey_$s.err" &
  pids="$pids $!:$s"
  i=$((i + 1))
done
crashes=0
for p in $pids; do
  pid=${p%%:*} s=${p##*:}
  if ! wait "$pid"; then
    crashes=$((crashes + 1))
    echo "seed $s: the monkey process died (see $out/monkey_$s.err)"
  fi
done
reports=$(cat "$out"/monkey_*.err | grep -c 'ERROR: AddressSanitizer\|runtime error:\|ERROR: LeakSanitizer' || true)
echo "processes $procs, crashed $crashes, sanitizer reports $reports"
# Sum the figures of every process: frames, lives, quits, frames per scene, warnings and errors by kind.
cat "$out"/monkey_*.txt | awk '
  $1 == "frames" || $1 == "lives" || $1 == "quits" { total[$1] += $2; next }
  $1 == "scene" { scene[$2] += $3; next }
  $1 == "warning" || $1 == "error" { n = $2; $2 = ""; key = $0; kinds[key] += n; next }
  END {
    printf "frames %d, lives %d, quits by the app itself %d\n", total["frames"], total["lives"], total["quits"]
    for (s in scene) printf "  scene %-22s %d frames\n", s, scene[s]
    for (k in kinds) printf "  %6d x %s\n", kinds[k], k
  }'
