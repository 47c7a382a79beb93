#!/usr/bin/env python3
"""Draws the animated picture of the about box (data/pictures/apropos.gif):
a green pharmacy cross over a beating heart line, 12 frames, 64 x 64.
Our own drawing, written as GIF89a with a small LZW encoder (no library).
Run from the repository root: python3 data/tools/apropos/make_apropos_gif.py"""

import math
import struct

SIZE = 64
FRAMES = 12
DELAY_CS = 8  # hundredths of a second per frame

# Palette: 0 background (transparent), 1 white, 2 green, 3 dark
# green, 4 red, 5 yellow, rest black.
PALETTE = [(0, 0, 255), (255, 255, 255), (0, 176, 80), (0, 110, 50),
           (230, 40, 40), (255, 255, 0), (0, 0, 0), (0, 0, 0)]


def frame(t):
    px = [[0] * SIZE for _ in range(SIZE)]
    # Cross, breathing in size.
    scale = 1.0 + 0.12 * math.sin(2 * math.pi * t / FRAMES)
    arm, half = 9 * scale, 24 * scale
    c = SIZE / 2 - 6
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = abs(x + 0.5 - SIZE / 2), abs(y + 0.5 - c)
            inside = (dx <= arm and dy <= half) or (dy <= arm and dx <= half)
            edge = inside and ((dx > arm - 2 and dy > arm) or (dy > arm - 2 and dx > arm) or dx > half - 2 or dy > half - 2)
            if inside:
                px[y][x] = 3 if edge else 2
    # Heart-beat line running across the bottom, its spike moving.
    base = SIZE - 10
    spike = (t * SIZE // FRAMES) % SIZE
    for x in range(SIZE):
        d = x - spike
        y = base
        if 0 <= d < 3:
            y = base - 4 * (d + 1)
        elif 3 <= d < 6:
            y = base - 12 + 6 * (d - 2)
        elif 6 <= d < 8:
            y = base + 6 - 3 * (d - 5)
        for yy in range(min(y, base), max(y, base) + 1):
            if 0 <= yy < SIZE:
                px[yy][x] = 4
        px[y][x] = 5 if d in (2, 3) else 4
    return px


def lzw(indices, min_size=3):
    clear, end = 1 << min_size, (1 << min_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {(i,): i for i in range(clear)}
    size, nxt = min_size + 1, end + 1
    emit(clear, size)
    w = ()
    for k in indices:
        wk = w + (k,)
        if wk in table:
            w = wk
            continue
        emit(table[w], size)
        if nxt < 4096:
            table[wk] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {(i,): i for i in range(clear)}
            size, nxt = min_size + 1, end + 1
        w = (k,)
    if w:
        emit(table[w], size)
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def main():
    data = bytearray(b"GIF89a")
    data += struct.pack("<HHBBB", SIZE, SIZE, 0xF2, 0, 0)  # global table of 8 colours
    for r, g, b in PALETTE:
        data += bytes((r, g, b))
    data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for t in range(FRAMES):
        # Disposal 2 (back to background) and colour 0 transparent: the box's
        # gradient shows through.
        data += b"\x21\xF9\x04\x09" + struct.pack("<H", DELAY_CS) + b"\x00\x00"
        data += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        pixels = [i for row in frame(t) for i in row]
        block = lzw(pixels)
        data += b"\x03"
        for i in range(0, len(block), 255):
            chunk = block[i:i + 255]
            data += bytes((len(chunk),)) + chunk
        data += b"\x00"
    data += b"\x3B"
    with open("data/pictures/apropos.gif", "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
