#!/usr/bin/env python3
"""Draws the difficulty curve of the level list to a PNG (standard library only).

    tools/draw_level_curve.py [--assets assets] [--out docs/levels/curve.png] [--first 1] [--last 300]

Reads the verdict line of each stored plan (assets/levels/plans/level_NNNN.plan):
    verdict seeds FIRST COUNT solvable N agent N hash HEX [NAME VALUE ...]
The counts are over COUNT seeds. Optional fields, drawn when a record carries them:
    proved N      seeds proved winnable by a complete search (the proved-solvable rate is N / COUNT)
    unwinnable N  seeds proved unwinnable; unknown N: seeds neither proved nor refuted
and an optional line of exact figures (means over the seeds):
    exact states N deadends F winning F margin N forced N
(reachable board states, the share of dead-end states, the share of tap orders that win, the
tightest slot margin along the best line, the number of forced taps).

Top panel, per level: the class's agent band tinted (Easy green, Hard orange, SuperHard red,
tutorial grey), the agent rate (a dot in the class's colour), the solvable rate (a grey line)
and the proved-solvable rate (a blue line) when present. Bottom panel, when any record has exact
figures: the share of dead ends (red) and of winning tap orders (green), the slot margin and the
forced taps (bars, scaled to the largest). A level without a verdict is a gap. Exit 1 when no
verdict could be read.
"""
import argparse
import os
import re
import struct
import sys
import zlib

# A 3x5 pixel font: each glyph five rows of three bits, "1" a lit pixel.
FONT = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", "A": "010101111101101", "B": "110101110101110",
    "C": "011100100100011", "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111", "K": "101101110101101",
    "L": "100100100100111", "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "R": "110101110101101", "S": "011100010001110", "T": "111010010010010",
    "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "%": "101001010100101", "-": "000000111000000", " ": "000000000000000",
    "/": "001001010100100", ".": "000000000000010",
}

WHITE = (255, 255, 255)
INK = (40, 40, 40)
GRID = (225, 225, 225)
CLASS_DOT = {"Tutorial": (120, 120, 120), "Easy": (40, 140, 60), "Hard": (230, 130, 20), "SuperHard": (200, 40, 40)}
CLASS_TINT = {"Tutorial": (235, 235, 235), "Easy": (215, 240, 215), "Hard": (253, 230, 200),
              "SuperHard": (250, 210, 210)}
BANDS = {"Tutorial": (0.95, 1.0), "Easy": (0.70, 0.95), "Hard": (0.40, 0.75), "SuperHard": (0.15, 0.50)}


def class_of(level):
    i = level - 1
    if i <= 4 or i in (9, 14):
        return "Tutorial"
    if (i + 1) % 10 == 0:
        return "SuperHard"
    if (i + 1) % 5 == 0:
        return "Hard"
    return "Easy"


def read_record(path):
    """The verdict's rates and exact figures of one plan file, or None."""
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return None
    m = re.search(r"^verdict seeds \d+ (\d+)((?: \S+ \S+)*)\s*$", text, re.M)
    if not m or int(m.group(1)) <= 0:
        return None
    seeds = int(m.group(1))
    tokens = m.group(2).split()
    fields = dict(zip(tokens[0::2], tokens[1::2]))
    rec = {}
    for name in ("solvable", "agent", "proved"):
        if re.fullmatch(r"\d+", fields.get(name, "")):
            rec[name] = int(fields[name]) / seeds
    if "agent" not in rec:
        return None
    e = re.search(r"^exact((?: \S+ \S+)*)\s*$", text, re.M)
    if e:
        t = e.group(1).split()
        for name, value in zip(t[0::2], t[1::2]):
            try:
                rec[name] = float(value)
            except ValueError:
                pass
    return rec


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(bytes(WHITE) * (w * h))

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            o = (y * self.w + x) * 3
            self.px[o:o + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, min(y0, y1)), min(self.h, max(y0, y1) + 1)):
            for x in range(max(0, min(x0, x1)), min(self.w, max(x0, x1) + 1)):
                self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            self.set(round(x0 + (x1 - x0) * k / n), round(y0 + (y1 - y0) * k / n), c)

    def text(self, x, y, s, c, scale=2):
        for ch in s.upper():
            g = FONT.get(ch, FONT[" "])
            for r in range(5):
                for q in range(3):
                    if g[r * 3 + q] == "1":
                        self.rect(x + q * scale, y + r * scale, x + q * scale + scale - 1, y + r * scale + scale - 1, c)
            x += 4 * scale

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        head = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def draw(records, first, last, out):
    col = 4  # pixels per level
    left, top, plot_h = 60, 40, 360
    exact = any(k in r for r in records.values() for k in ("deadends", "winning", "margin", "forced"))
    lower_h = 160 if exact else 0
    width = left + col * (last - first + 1) + 20
    height = top + plot_h + 50 + (lower_h + 40 if exact else 0)
    cv = Canvas(width, height)
    x_of = lambda level: left + (level - first) * col
    y_of = lambda rate, y0=top, h=plot_h: y0 + round((1 - rate) * h)
    for level in range(first, last + 1):  # the class's band, tinted
        lo, hi = BANDS[class_of(level)]
        cv.rect(x_of(level), y_of(hi), x_of(level) + col - 1, y_of(lo), CLASS_TINT[class_of(level)])
    for p in range(0, 101, 10):
        y = y_of(p / 100)
        for x in range(left, width - 20, 3):
            cv.set(x, y, GRID)
        cv.text(left - 34, y - 4, f"{p:3d}", INK)
    for level in range(first, last + 1):
        if level % 50 == 0 or level == first:
            cv.line(x_of(level), top + plot_h, x_of(level), top + plot_h + 5, INK)
            cv.text(x_of(level) - 8, top + plot_h + 10, str(level), INK)
    cv.line(left, top, left, top + plot_h, INK)
    cv.line(left, top + plot_h, width - 20, top + plot_h, INK)

    def series(name, colour, y0=top, h=plot_h, scale=1.0):
        prev = None
        for level in range(first, last + 1):
            r = records.get(level)
            if r is None or name not in r:
                prev = None
                continue
            point = (x_of(level) + col // 2, y_of(min(1.0, r[name] / scale), y0, h))
            if prev:
                cv.line(prev[0], prev[1], point[0], point[1], colour)
            prev = point

    series("solvable", (150, 150, 150))
    series("proved", (40, 90, 200))
    for level, r in records.items():
        x, y = x_of(level) + col // 2, y_of(r["agent"])
        cv.rect(x - 1, y - 1, x + 1, y + 1, CLASS_DOT[class_of(level)])
    legend = [("AGENT RATE", CLASS_DOT["Easy"]), ("SOLVABLE", (150, 150, 150)), ("PROVED SOLVABLE", (40, 90, 200)),
              ("EASY BAND", CLASS_TINT["Easy"]), ("HARD BAND", CLASS_TINT["Hard"]),
              ("SUPERHARD BAND", CLASS_TINT["SuperHard"])]
    x = left
    for label, colour in legend:
        cv.rect(x, 14, x + 10, 24, colour)
        cv.text(x + 14, 15, label, INK)
        x += 14 + 8 * len(label) + 16
    cv.text(left + 4, top + plot_h + 28, "LEVEL", INK)
    if exact:
        y0 = top + plot_h + 70
        cv.rect(left, y0, width - 20, y0 + lower_h, (248, 248, 248))
        for name in ("margin", "forced"):
            peak = max((r[name] for r in records.values() if name in r), default=0) or 1
            for level, r in records.items():
                if name in r:
                    h = round(lower_h * min(1.0, r[name] / peak) / 2)
                    xx = x_of(level) + (0 if name == "margin" else col // 2)
                    cv.rect(xx, y0 + lower_h - h, xx + col // 2 - 1, y0 + lower_h, (190, 190, 230) if name == "margin"
                            else (200, 200, 200))
        series("deadends", (200, 40, 40), y0, lower_h)
        series("winning", (40, 140, 60), y0, lower_h)
        cv.text(left, y0 - 16, "DEAD ENDS  WINNING TAP ORDERS  SLOT MARGIN / FORCED TAPS (BARS)", INK)
    cv.png(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--assets", default="assets")
    ap.add_argument("--out", default="docs/levels/curve.png")
    ap.add_argument("--first", type=int, default=1)
    ap.add_argument("--last", type=int, default=300)
    a = ap.parse_args()
    records = {}
    for level in range(a.first, a.last + 1):
        rec = read_record(os.path.join(a.assets, "levels", "plans", f"level_{level:04d}.plan"))
        if rec is not None:
            records[level] = rec
    if not records:
        print("draw_level_curve: no verdict read", file=sys.stderr)
        return 1
    draw(records, a.first, a.last, a.out)
    missing = a.last - a.first + 1 - len(records)
    print(f"draw_level_curve: {len(records)} levels drawn to {a.out}; {missing} without a verdict")
    return 0


if __name__ == "__main__":
    sys.exit(main())
