#!/usr/bin/env python3
"""Brings a spoken clip to the voice lines' common loudness, holding its peaks at -2 dBFS.

    level.py IN.wav OUT.wav      (16-bit mono WAV in and out)

Loudness is measured as tests/content/audio_test.cpp measures it: the mean power of the 20 ms
blocks that are speech (above -50 dBFS and at most 10 dB under the clip's mean block power).
Standard library only; the same input always gives the same bytes.
"""
import math
import sys
import wave
from array import array

TARGET_DB = -16.0
CEILING = 10 ** (-2.0 / 20)  # room for the encoder, whose output overshoots a little
BLOCK_SECONDS = 0.02
LOOKAHEAD_SECONDS = 0.002


def loudness_db(samples, rate):
    n = max(1, int(rate * BLOCK_SECONDS))
    powers = [sum(x * x for x in samples[i:i + n]) / n for i in range(0, len(samples) - n + 1, n)]
    powers = [p for p in powers if p > 1e-5]
    if not powers:
        return None
    mean = sum(powers) / len(powers)
    speech = [p for p in powers if p > mean / 10]
    return 10 * math.log10(sum(speech) / len(speech))


def limit(samples, rate):
    """Gain that keeps every sample under CEILING: the least gain needed within a short window,
    then averaged over the same window, so it never lets a peak through and never steps."""
    need = [min(1.0, CEILING / abs(x)) if x else 1.0 for x in samples]
    if min(need, default=1.0) >= 1.0:
        return samples
    a = max(1, int(rate * LOOKAHEAD_SECONDS))
    n = len(samples)
    low = [min(need[max(0, i - a):i + a + 1]) for i in range(n)]
    out = []
    for i in range(n):
        window = low[max(0, i - a):i + a + 1]
        out.append(samples[i] * sum(window) / len(window))
    return out


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    with wave.open(argv[1], "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2:
            print(f"level.py: {argv[1]}: not 16-bit mono", file=sys.stderr)
            return 1
        rate = w.getframerate()
        pcm = array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    samples = [s / 32768.0 for s in pcm]
    level = loudness_db(samples, rate)
    if level is None:
        print(f"level.py: {argv[1]}: silent", file=sys.stderr)
        return 1
    gain = 10 ** ((TARGET_DB - level) / 20)
    samples = limit([s * gain for s in samples], rate)
    out = array("h", (max(-32768, min(32767, int(round(s * 32768.0)))) for s in samples))
    if sys.byteorder == "big":
        out.byteswap()
    with wave.open(argv[2], "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(out.tobytes())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
