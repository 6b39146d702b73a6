#!/usr/bin/env python3
"""Synthesises the app's sound effects and its two music loops as 22050 Hz mono 16-bit WAV
(the build then compresses the music, tools/audio.cmake). Every sound starts and ends at zero.

    synth.py sfx OUT_DIR            every effect, OUT_DIR/<name>.wav
    synth.py music INDEX OUT_FILE   music piece 0 (menu) or 1 (game)

Standard library only and no unseeded randomness, so every build writes the same bytes.
"""
import math
import random
import sys
import wave
from array import array

RATE = 22050
TAU = 2.0 * math.pi


def write_wav(path, samples, peak):
    """Scales the float samples so that their largest magnitude is `peak` (0..1) and writes them."""
    top = max(1e-9, max(abs(s) for s in samples))
    gain = peak * 32767.0 / top
    pcm = array("h", (max(-32768, min(32767, int(round(s * gain)))) for s in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def note_hz(name):
    """'A4' -> 440.0; sharps as 'F#5'."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((semis + 12 * (int(rest) - 4)) / 12.0)


# ---------------------------------------------------------------- building blocks


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, sound, at_seconds, gain=1.0):
    start = int(round(at_seconds * RATE))
    need = start + len(sound)
    if need > len(buf):
        buf.extend([0.0] * (need - len(buf)))
    for i, s in enumerate(sound):
        buf[start + i] += s * gain


def tone(hz, seconds, decay=8.0, attack=0.004, partials=((1, 1.0),), glide_to=None):
    """A struck tone: quick attack, exponential decay; `partials` are (ratio, amplitude);
    `glide_to` bends the pitch linearly to that frequency over the tone."""
    n = int(round(seconds * RATE))
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = hz if glide_to is None else hz + (glide_to - hz) * (i / max(1, n - 1))
        phase += TAU * f / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        out[i] = env * sum(a * math.sin(phase * r) for r, a in partials)
    return end_softly(out)


def noise_burst(seconds, decay, seed, smooth=0.0):
    """White noise with an exponential decay; `smooth` (0..1) is a one-pole low-pass."""
    rng = random.Random(seed)
    n = int(round(seconds * RATE))
    out = [0.0] * n
    last = 0.0
    for i in range(n):
        last = smooth * last + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out[i] = last * math.exp(-decay * i / RATE)
    return end_softly(out)


def start_softly(samples, seconds=0.003):
    """Ramps the first few milliseconds up from zero so that no effect starts with a click."""
    n = min(len(samples), int(seconds * RATE))
    for k in range(n):
        samples[k] *= k / n
    return samples


def end_softly(samples, seconds=0.006):
    """Ramps the last few milliseconds to zero so that no effect ends in a click."""
    n = min(len(samples), int(seconds * RATE))
    for k in range(n):
        samples[len(samples) - 1 - k] *= k / n
    return samples


BELL = ((1, 1.0), (2.76, 0.25), (5.4, 0.08))  # inharmonic partials of a small bell
WARM = ((1, 1.0), (2, 0.25), (3, 0.08))


# ---------------------------------------------------------------- effects


def fx_button():
    # A soft round "pop": a low sine that drops quickly in pitch.
    return tone(880, 0.07, decay=45, attack=0.002, partials=((1, 1.0), (2, 0.1)), glide_to=420)


def fx_salah():
    # "Uh-oh": two soft falling tones, a minor third apart, round timbre so it never scares.
    buf = silence(0.6)
    mix_into(buf, tone(note_hz("A4"), 0.22, decay=5, attack=0.02, partials=WARM), 0.0)
    mix_into(buf, tone(note_hz("F#4"), 0.36, decay=5, attack=0.02, partials=WARM,
                       glide_to=note_hz("F4")), 0.22)
    return end_softly(buf)


def fx_terpasang():
    # Snap into place: a short click followed by a bright, quickly damped knock.
    buf = silence(0.18)
    mix_into(buf, noise_burst(0.02, 250, seed=3, smooth=0.3), 0.0, 0.5)
    mix_into(buf, tone(1200, 0.15, decay=35, attack=0.001, partials=((1, 1.0), (1.5, 0.3))), 0.004)
    mix_into(buf, tone(1760, 0.12, decay=30, attack=0.001), 0.03, 0.4)
    return end_softly(buf)


def fx_bintang():
    # Twinkle: a fast rising run of small bells.
    buf = silence(0.8)
    for k, name in enumerate(("C6", "E6", "G6", "C7", "E7")):
        mix_into(buf, tone(note_hz(name), 0.45, decay=9, partials=BELL), 0.07 * k, 0.8)
    return end_softly(buf)


def fx_komplit():
    # A short happy fanfare: three quick notes up, then a held major chord.
    buf = silence(1.5)
    brass = ((1, 1.0), (2, 0.45), (3, 0.25), (4, 0.1))
    for k, name in enumerate(("G4", "C5", "E5")):
        mix_into(buf, tone(note_hz(name), 0.2, decay=6, attack=0.01, partials=brass), 0.13 * k)
    for name in ("C5", "E5", "G5", "C6"):
        mix_into(buf, tone(note_hz(name), 1.1, decay=2.6, attack=0.015, partials=brass), 0.39, 0.5)
    mix_into(buf, tone(note_hz("C6"), 1.1, decay=4, partials=BELL), 0.39, 0.4)
    return end_softly(buf[: int(1.5 * RATE)], 0.05)


def fx_korek():
    # Balloon pop: a sharp noise burst over a short low thump.
    buf = silence(0.16)
    mix_into(buf, noise_burst(0.12, 40, seed=7, smooth=0.15), 0.0)
    mix_into(buf, tone(160, 0.12, decay=30, attack=0.001, glide_to=70), 0.0, 0.7)
    return end_softly(buf)


def fx_letter_done():
    # A whole letter traced: a bright rising arpeggio that rings out.
    buf = silence(1.1)
    for k, name in enumerate(("G5", "C6", "E6", "G6")):
        mix_into(buf, tone(note_hz(name), 0.7, decay=5, partials=BELL), 0.1 * k)
    mix_into(buf, tone(note_hz("C7"), 0.7, decay=5, partials=BELL), 0.4, 0.6)
    return end_softly(buf)


def fx_stroke_done():
    # One stroke done: two small notes up.
    buf = silence(0.35)
    mix_into(buf, tone(note_hz("E6"), 0.2, decay=14, partials=BELL), 0.0)
    mix_into(buf, tone(note_hz("A6"), 0.25, decay=12, partials=BELL), 0.08)
    return end_softly(buf)


def fx_stroke_left():
    # Off the stroke: a soft, low "hmm-mm", quieter than the praise sounds.
    buf = silence(0.4)
    mix_into(buf, tone(note_hz("E4"), 0.17, decay=8, attack=0.02, partials=WARM), 0.0)
    mix_into(buf, tone(note_hz("D4"), 0.22, decay=8, attack=0.02, partials=WARM), 0.17)
    return end_softly(buf)


def fx_try_again():
    # Not taken, try again: a soft "oo-ooh?" that rises at its end, like a kind question.
    buf = silence(0.5)
    mix_into(buf, tone(note_hz("G4"), 0.16, decay=7, attack=0.025, partials=WARM), 0.0, 0.8)
    mix_into(buf, tone(note_hz("E4"), 0.14, decay=8, attack=0.025, partials=WARM), 0.15, 0.7)
    mix_into(buf, tone(note_hz("A4"), 0.2, decay=6, attack=0.03, partials=WARM), 0.28, 0.8)
    return end_softly(buf)


def fx_locked():
    # Locked letter: two dull knocks on wood.
    buf = silence(0.3)
    for at in (0.0, 0.13):
        mix_into(buf, tone(180, 0.12, decay=40, attack=0.001, partials=((1, 1.0), (2.3, 0.3)),
                           glide_to=140), at)
        mix_into(buf, noise_burst(0.03, 150, seed=11, smooth=0.8), at, 0.3)
    return end_softly(buf)


def fx_bubble():
    # A bubble: a sine that sweeps up fast.
    return tone(350, 0.12, decay=18, attack=0.005, glide_to=1300)


def fx_star():
    # One star lights up: a single clear chime.
    buf = tone(note_hz("G6"), 0.6, decay=6, partials=BELL)
    mix_into(buf, tone(note_hz("D7"), 0.45, decay=8, partials=BELL), 0.0, 0.3)
    return end_softly(buf)


# name -> (generator, peak). Quiet companions of an action peak lower than results.
EFFECTS = {
    "button": (fx_button, 0.6),
    "salah": (fx_salah, 0.45),  # a sustained tone: lower peak to sound as loud as the others
    "terpasang": (fx_terpasang, 0.7),
    "bintang": (fx_bintang, 0.6),
    "komplit": (fx_komplit, 0.7),
    "korek": (fx_korek, 0.7),
    "letter_done": (fx_letter_done, 0.7),
    "stroke_done": (fx_stroke_done, 0.6),
    "stroke_left": (fx_stroke_left, 0.45),
    "try_again": (fx_try_again, 0.4),
    "locked": (fx_locked, 0.6),
    "bubble": (fx_bubble, 0.55),
    "star": (fx_star, 0.6),
}


# ---------------------------------------------------------------- music
#
# A piece is a list of bars, each a chord and a melody of (note, beats). Everything is
# rendered into a ring as long as the whole piece: a note ringing past the end carries on
# at the start, so the loop joins without a click or a gap.

MENU = {
    "bpm": 96,
    "bars": [
        ("C", [("E5", 1), ("G5", 1), ("A5", .5), ("G5", .5), ("E5", 1)]),
        ("Am", [("C5", 1), ("E5", 1), ("A5", 2)]),
        ("F", [("A5", 1), ("G5", .5), ("F5", .5), ("A5", 1), ("C6", 1)]),
        ("G", [("B5", 1), ("A5", .5), ("G5", .5), ("D5", 2)]),
        ("C", [("E5", 1), ("G5", 1), ("A5", .5), ("G5", .5), ("E5", 1)]),
        ("Am", [("C5", 1), ("E5", 1), ("A5", 2)]),
        ("Dm", [("F5", 1), ("A5", 1), ("D6", 1), ("C6", 1)]),
        ("G", [("B5", 2), ("G5", 2)]),
        ("F", [("A5", 1), ("C6", 1), ("A5", 1), ("F5", 1)]),
        ("G", [("G5", 1), ("B5", 1), ("D6", 2)]),
        ("C", [("C6", 1), ("G5", 1), ("E5", 1), ("G5", 1)]),
        ("G", [("D5", 1), ("F5", .5), ("E5", .5), ("D5", 1), ("G4", 1)]),
    ],
}

GAME = {
    "bpm": 120,
    "bars": [
        ("G", [("B4", .5), ("D5", .5), ("G5", 1), ("F#5", .5), ("G5", .5), ("A5", 1)]),
        ("Em", [("G5", .5), ("E5", .5), ("B4", 1), ("E5", 1), ("G5", 1)]),
        ("C", [("E5", .5), ("G5", .5), ("C6", 1), ("B5", .5), ("A5", .5), ("G5", 1)]),
        ("D", [("F#5", 1), ("A5", 1), ("D5", 2)]),
        ("G", [("B4", .5), ("D5", .5), ("G5", 1), ("F#5", .5), ("G5", .5), ("A5", 1)]),
        ("Em", [("G5", .5), ("E5", .5), ("B4", 1), ("E5", 1), ("G5", 1)]),
        ("C", [("E5", .5), ("G5", .5), ("C6", 1), ("E6", 1), ("D6", 1)]),
        ("D", [("C6", .5), ("B5", .5), ("A5", 1), ("F#5", 2)]),
        ("C", [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)]),
        ("D", [("F#5", 1), ("A5", 1), ("D6", 1), ("A5", 1)]),
        ("Bm", [("D6", 1), ("B5", 1), ("F#5", 1), ("B5", 1)]),
        ("Em", [("G5", 1.5), ("F#5", .5), ("E5", 2)]),
        ("C", [("E5", .5), ("F#5", .5), ("G5", 1), ("C6", 1), ("G5", 1)]),
        ("D", [("A5", .5), ("B5", .5), ("C6", 1), ("A5", 1), ("F#5", 1)]),
        ("G", [("G5", 1), ("D5", 1), ("B4", 1), ("D5", 1)]),
        ("D", [("A4", 1), ("D5", 1), ("F#5", 1), ("A5", 1)]),
    ],
}

CHORDS = {
    "C": ("C", "E", "G"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"), "G": ("G", "B", "D"),
    "Dm": ("D", "F", "A"), "Em": ("E", "G", "B"), "D": ("D", "F#", "A"), "Bm": ("B", "D", "F#"),
}


def ring_add(ring, sound, start):
    n = len(ring)
    for i, s in enumerate(sound):
        ring[(start + i) % n] += s


def render_piece(piece):
    beat = 60.0 / piece["bpm"]
    bar_samples = int(round(4 * beat * RATE))
    ring = [0.0] * (bar_samples * len(piece["bars"]))
    cache = {}

    def voice(kind, hz, beats):
        key = (kind, round(hz, 3), beats)
        if key not in cache:
            secs = beats * beat
            if kind == "lead":  # a soft mallet: rings a little past the note
                cache[key] = tone(hz, secs + 0.35, decay=3.2, attack=0.006, partials=WARM)
            elif kind == "bass":
                cache[key] = tone(hz, secs + 0.1, decay=2.2, attack=0.01,
                                  partials=((1, 1.0), (2, 0.3)))
            else:  # chord pluck
                cache[key] = tone(hz, secs, decay=6.0, attack=0.008, partials=((1, 1.0), (2, 0.15)))
        return cache[key]

    for b, (chord, melody) in enumerate(piece["bars"]):
        bar_start = b * bar_samples
        pos = 0.0
        for name, beats in melody:
            ring_add(ring, [0.55 * s for s in voice("lead", note_hz(name), beats)],
                     bar_start + int(round(pos * beat * RATE)))
            pos += beats
        assert abs(pos - 4) < 1e-9, f"bar {b + 1} has {pos} beats"
        root, third, fifth = CHORDS[chord]
        # Bass: root on beat 1, fifth on beat 3, kept within G2..F#3 so a phone speaker plays it.
        for at, name in ((0, root), (2, fifth)):
            hz = note_hz(name + "2")
            if hz < 98:
                hz *= 2
            ring_add(ring, [0.5 * s for s in voice("bass", hz, 2)], bar_start + int(round(at * beat * RATE)))
        # Soft off-beat chord plucks around the fourth octave.
        for at in (1, 3):
            for name in (root, third, fifth):
                hz = note_hz(name + "4")
                ring_add(ring, [0.12 * s for s in voice("pluck", hz, 1)],
                         bar_start + int(round(at * beat * RATE)))

    # A light echo, also around the ring, so the join stays seamless.
    delay = int(round(0.75 * beat * RATE))
    n = len(ring)
    echoed = [ring[i] + 0.22 * ring[(i - delay) % n] for i in range(n)]
    return quiet_join(echoed)


def quiet_join(ring, window_seconds=0.01):
    """Turns the ring so that it starts where the sound crosses zero, within a few milliseconds
    of the first beat: the piece then starts and ends at silence and still loops seamlessly."""
    n = len(ring)
    w = int(window_seconds * RATE)
    k = min(range(-w, w + 1), key=lambda i: (abs(ring[(i - 1) % n]) + abs(ring[i % n]), abs(i)))
    k %= n
    return ring[k:] + ring[:k]


PIECES = [MENU, GAME]


def main(argv):
    if len(argv) == 3 and argv[1] == "sfx":
        import os
        os.makedirs(argv[2], exist_ok=True)
        for name, (make, peak) in EFFECTS.items():
            write_wav(os.path.join(argv[2], name + ".wav"), start_softly(make()), peak)
        return 0
    if len(argv) == 4 and argv[1] == "music":
        # Quiet: the voice has to sit on top of it. Peak -12 dBFS.
        write_wav(argv[3], render_piece(PIECES[int(argv[2])]), 10 ** (-12 / 20))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
