#!/usr/bin/env python3
"""Writes the bitmaps of the tree as uncompressed 24-bit BMP files.

Run from the tree's root: python3 resources/make_bitmaps.py
The files are committed; run it again only to change them.
"""
import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def bmp(width, height, pixel):
    """A 24-bit BMP whose pixel (x, y) colour, y from the top, is pixel(x, y) -> (r, g, b)."""
    row_size = (width * 3 + 3) // 4 * 4
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def banner(x, y):
    """The menu notice: a blue band over a grey field."""
    return (40, 80, 160) if y < 36 else (236, 236, 236)


def frame(x, y):
    """The selection frame of the object menu: a red border."""
    edge = x < 3 or y < 3 or x >= 29 or y >= 17
    return (220, 0, 0) if edge else (255, 0, 255)


def swatch(colour):
    return lambda x, y: colour


FILES = {
    "resources/bitmaps/350.bmp": (434, 141, banner),
    "support/trlvObjBmp/IDB_BORDOSEL.bmp": (32, 20, frame),
    "support/trlvObjBmp/IDB__SAMPLE.bmp": (16, 10, swatch((200, 160, 40))),
    "support/trlvPovTexture/IDB_SAMPLE.bmp": (8, 8, swatch((90, 90, 200))),
}

for name, (width, height, pixel) in FILES.items():
    path = ROOT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(bmp(width, height, pixel))
