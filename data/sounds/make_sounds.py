#!/usr/bin/env python3
"""Writes the four sounds of the programs: 8-bit mono PCM WAV files.

    python3 data/sounds/make_sounds.py   # rewrites 16.wav ... 19.wav here

Each sound is a few soft sine notes with a bell-like decay and short fades,
so that nothing clicks. The output is deterministic: run it again and the
files do not change.
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def note(t, frequency, start, decay):
    """One bell note started at `start` seconds, decaying exponentially."""
    if t < start:
        return 0.0
    age = t - start
    attack = min(1.0, age / 0.006)  # 6 ms attack, no click
    envelope = attack * math.exp(-age / decay)
    # A little of the octave makes it sound like a small bell, not a beep.
    return envelope * (math.sin(2 * math.pi * frequency * age)
                       + 0.25 * math.sin(4 * math.pi * frequency * age))


def render(rate, seconds, notes, volume):
    count = round(rate * seconds)  # halves to even, as everywhere else
    fade = max(1, int(rate * 0.010))  # 10 ms fade-out at the end
    samples = bytearray()
    for i in range(count):
        t = i / rate
        value = sum(note(t, f, start, decay) for f, start, decay in notes)
        value *= volume / 1.25
        if i >= count - fade:
            value *= (count - 1 - i) / fade
        value = max(-1.0, min(1.0, value))
        samples.append(128 + round(127 * value))  # 8-bit PCM is unsigned
    return bytes(samples)


def write_wav(path, rate, data):
    fmt = b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, rate, rate, 1, 8)
    chunk = b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        chunk += b"\x00"  # RIFF chunks are word-aligned
    header = b"RIFF" + struct.pack("<I", 4 + len(fmt) + len(chunk)) + b"WAVE"
    with open(path, "wb") as out:
        out.write(header + fmt + chunk)


SOUNDS = {
    # id: (rate, seconds, [(frequency, start, decay)], volume)
    16: (11025, 0.50, [(659.25, 0.00, 0.12), (880.00, 0.09, 0.16)], 0.55),   # E5 A5
    17: (22050, 0.57, [(1046.50, 0.00, 0.10), (783.99, 0.13, 0.10),
                       (659.25, 0.26, 0.10), (523.25, 0.39, 0.14)], 0.50),   # C6 G5 E5 C5
    18: (11025, 0.44, [(523.25, 0.00, 0.10), (659.25, 0.08, 0.10),
                       (783.99, 0.16, 0.14)], 0.50),                         # C5 E5 G5
    19: (11127, 0.15, [(1318.51, 0.00, 0.025)], 0.45),                       # E6 tick
}


def main():
    for sound_id, (rate, seconds, notes, volume) in SOUNDS.items():
        write_wav(os.path.join(HERE, f"{sound_id}.wav"), rate,
                  render(rate, seconds, notes, volume))


if __name__ == "__main__":
    main()
