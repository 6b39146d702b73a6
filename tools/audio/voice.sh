#!/usr/bin/env bash
# Speaks every line of a lines.tsv (id, language, text) into OUT_DIR/<id>.ogg (Ogg Vorbis,
# 22050 Hz mono): silence trimmed, every line at the same loudness, faded in and out, sped up
# to fit the length some prompts are given by the screens that play them.
#
#   voice.sh LINES_TSV OUT_DIR [JOBS]
#   voice.sh --line OUT_DIR "<id>\t<language>\t<text>"   (one line; used by the parallel run)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
for tool in espeak-ng sox soxi python3; do
  command -v "$tool" >/dev/null || { echo "voice.sh: $tool is missing (tools/deps.sh installs it)" >&2; exit 1; }
done

# Longest allowed clip, in seconds, or nothing. A letter name must end before the word
# that follows it half a second later; the game prompts are followed by the letter name
# after a fixed wait (4 s shadow game, 2 s balloon game).
max_seconds() {
  case "$1" in
    huruf_*) echo 0.55 ;;
    bayangan | bayangan_en) echo 3.8 ;;
    balon | balon_en) echo 1.9 ;;
    *) echo "" ;;
  esac
}

longer() { awk -v a="$1" -v b="$2" 'BEGIN{exit !(a > b)}'; }

# render VOICE SPEED TEXT DIR: speaks TEXT into DIR/trim.wav.
# Every sox call runs with -R: its dither is seeded the same each time, so a build is byte-
# for-byte repeatable.
render() {
  espeak-ng -v "$1" -s "$2" -p 62 -w "$4/raw.wav" "$3"
  # Trim silence at both ends (the reverse trick trims the tail), then normalise. The
  # threshold is low so that soft final consonants (the f of "ef") survive: espeak's pauses
  # are true digital silence.
  sox -R "$4/raw.wav" -r 22050 -c 1 -b 16 "$4/trim.wav" \
    silence 1 0.01 0.1% reverse silence 1 0.01 0.1% reverse norm -3
}

speak_line() {
  local out_dir=$1 line=$2 id lang text voice
  IFS=$'\t' read -r id lang text <<<"$line"
  [[ -n "$id" && -n "$text" ]] || { echo "voice.sh: bad line: $line" >&2; return 1; }
  case "$lang" in
    id) voice=id+f3 ;;
    en) voice=en-us+f3 ;;
    *) echo "voice.sh: $id: unknown language '$lang'" >&2; return 1 ;;
  esac
  # Global, not local: the EXIT trap runs after the function has returned.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT  # each line runs in its own process
  # A little slower and higher than the default voice: friendlier for small children.
  local speed=135 limit dur
  limit=$(max_seconds "$id")
  render "$voice" "$speed" "$text" "$tmp"
  dur=$(soxi -D "$tmp/trim.wav")
  if [[ -n "$limit" ]] && longer "$dur" "$limit"; then
    # Too long: first let espeak speak faster, which sounds more natural than stretching...
    speed=$(awk -v s="$speed" -v d="$dur" -v l="$limit" 'BEGIN{printf "%d", s * d / l * 1.03 + 1}')
    render "$voice" "$speed" "$text" "$tmp"
    dur=$(soxi -D "$tmp/trim.wav")
    if longer "$dur" "$limit"; then
      # ...and only if that is not enough, stretch the tempo.
      local factor
      factor=$(awk -v d="$dur" -v l="$limit" 'BEGIN{printf "%.4f", d / l * 1.02}')
      sox -R "$tmp/trim.wav" "$tmp/fit.wav" tempo -s "$factor" norm -3
      mv "$tmp/fit.wav" "$tmp/trim.wav"
    fi
  fi
  python3 "$here/level.py" "$tmp/trim.wav" "$tmp/level.wav"
  # Starts and ends at zero: no click, whatever the voice does at its edges.
  sox -R "$tmp/level.wav" -b 16 "$tmp/final.wav" fade t 0.005 -0 0.015
  # Quality 3 (about 48 kbit/s here): speech stays clear at a tenth of the WAV's size.
  sox -R "$tmp/final.wav" -C 3 "$tmp/final.ogg"
  mv "$tmp/final.ogg" "$out_dir/$id.ogg"
}

if [[ "${1:-}" == "--line" ]]; then
  speak_line "$2" "$3"
  exit
fi

lines=${1:?usage: voice.sh LINES_TSV OUT_DIR [JOBS]}
out_dir=${2:?usage: voice.sh LINES_TSV OUT_DIR [JOBS]}
jobs=${3:-$(nproc)}
mkdir -p "$out_dir"
# Start clean so that a line taken out of lines.tsv leaves no stale clip behind.
rm -f "$out_dir"/*.wav "$out_dir"/*.ogg
grep -v -e '^#' -e '^[[:space:]]*$' "$lines" \
  | xargs -d '\n' -n 1 -P "$jobs" bash "$0" --line "$out_dir"
