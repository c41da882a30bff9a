#!/usr/bin/env python3
"""Writes the pictures of the object library of support/ into support/trlvObjBmp/.

Each definition gets "IDB__" + name, the cell of the icon menu and the substitution dialog,
and "IDB_" + name, the picture of the parameter dialog and of "Display": the same line
drawing of the object in plan (or, for the stairs' handrails, in elevation) at two sizes.

Run from the tree's root: python3 resources/make_object_pictures.py
The files are committed; run it again after adding a definition.
"""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_bitmaps import FILES as DIALOG_FILES, ROOT, line_drawing, write_files  # noqa: E402

CELL_SIZE = (230, 140)
DIALOG_SIZE = (160, 120)


def rect(x0, y0, x1, y1):
    return [((x0, y0), (x1, y0)), ((x1, y0), (x1, y1)), ((x1, y1), (x0, y1)), ((x0, y1), (x0, y0))]


def arc(cx, cy, r, start, end, steps=24):
    points = [(cx + r * math.cos(start + (end - start) * k / steps),
               cy + r * math.sin(start + (end - start) * k / steps)) for k in range(steps + 1)]
    return list(zip(points, points[1:]))


def circle(cx, cy, r):
    return arc(cx, cy, r, 0.0, 2 * math.pi, 32)


def cross(cx, cy, r):
    return [((cx - r, cy), (cx + r, cy)), ((cx, cy - r), (cx, cy + r))]


def wall_band(y0, y1):
    """The wall's two lines across the picture, broken where the opening is."""
    return [((0.05, y0), (0.3, y0)), ((0.7, y0), (0.95, y0)),
            ((0.05, y1), (0.3, y1)), ((0.7, y1), (0.95, y1))]


def window():
    return (wall_band(0.55, 0.75) + [((0.3, 0.55), (0.3, 0.75)), ((0.7, 0.55), (0.7, 0.75))]
            + rect(0.3, 0.6, 0.7, 0.68) + [((0.3, 0.64), (0.7, 0.64))])


def door():
    return (wall_band(0.6, 0.8) + [((0.3, 0.6), (0.3, 0.8)), ((0.7, 0.6), (0.7, 0.8)),
                                   ((0.3, 0.6), (0.3, 0.15))] + arc(0.3, 0.6, 0.4, -math.pi / 2, 0.0))


def curved_window():
    return (arc(0.5, -0.6, 1.05, 1.2, 1.94) + arc(0.5, -0.6, 1.3, 1.2, 1.94)
            + arc(0.5, -0.6, 1.17, 1.45, 1.69))


def stair():
    segs = rect(0.3, 0.05, 0.7, 0.95) + [((0.5, 0.05), (0.5, 0.95))]
    return segs + [((0.3, 0.05 + k * 0.1), (0.7, 0.05 + k * 0.1)) for k in range(1, 9)]


def handrail(corner):
    if corner:
        return [((0.2, 0.3), (0.8, 0.3)), ((0.8, 0.3), (0.8, 0.9)), ((0.8, 0.1), (0.8, 0.3))]
    return ([((0.1, 0.1 + k * 0.1), (0.1 + (k + 1) * 0.1, 0.1 + k * 0.1)) for k in range(8)]
            + [((0.1, 0.4), (0.9, 1.0)), ((0.1, 0.1), (0.1, 0.4)), ((0.9, 0.7), (0.9, 1.0))])


def progressive(mark):
    return circle(0.5, 0.5, 0.35) + mark


PICTURES = {
    "WINDOW": window(),
    "DOOR": door(),
    "WINDOW_CURVED": curved_window(),
    "FACE_CURVED": arc(0.5, -0.6, 1.2, 1.1, 2.04) + arc(0.5, -0.6, 1.25, 1.1, 2.04),
    "WINDOW_CORNER": ([((0.1, 0.1), (0.9, 0.1)), ((0.1, 0.1), (0.1, 0.9)), ((0.3, 0.3), (0.9, 0.3)),
                       ((0.3, 0.3), (0.3, 0.9)), ((0.2, 0.2), (0.7, 0.2)), ((0.2, 0.2), (0.2, 0.7))]),
    "PILLAR": rect(0.3, 0.2, 0.7, 0.8) + [((0.3, 0.2), (0.7, 0.8)), ((0.7, 0.2), (0.3, 0.8))],
    "SKYLIGHT": rect(0.2, 0.1, 0.8, 0.9) + rect(0.3, 0.2, 0.7, 0.8) + [((0.3, 0.2), (0.7, 0.8))],
    "PLINTH": rect(0.2, 0.2, 0.8, 0.8) + rect(0.25, 0.25, 0.75, 0.75),
    "STAIR_STRAIGHT": stair(),
    "HANDRAIL_SIDE": handrail(False),
    "HANDRAIL_CORNER": handrail(True),
    "SYMBOL_NORTH": circle(0.5, 0.45, 0.35) + [((0.5, 0.8), (0.36, 0.24)), ((0.36, 0.24), (0.64, 0.24)),
                                                ((0.64, 0.24), (0.5, 0.8))],
    "SYMBOL_SECTION": circle(0.5, 0.5, 0.2) + [((0.1, 0.5), (0.9, 0.5))],
    "TMS_SEZ": [((0.1, 0.4), (0.9, 0.4)), ((0.1, 0.4), (0.1, 0.7)), ((0.9, 0.4), (0.9, 0.7))],
    "TMS_SEZ2": [((0.5, 0.1), (0.5, 0.9)), ((0.5, 0.9), (0.75, 0.9)), ((0.5, 0.1), (0.75, 0.1))],
    "TMS_SEZS": circle(0.5, 0.5, 0.25) + [((0.15, 0.5), (0.85, 0.5))],
    "LABEL_ROOM": rect(0.15, 0.3, 0.85, 0.7) + [((0.25, 0.58), (0.75, 0.58)), ((0.3, 0.42), (0.7, 0.42))],
    "OPENINGS_TABLE": rect(0.1, 0.1, 0.9, 0.9) + [((0.1, 0.75), (0.9, 0.75)), ((0.35, 0.85), (0.65, 0.85))],
    "OPENING_SCHEDULE": rect(0.1, 0.1, 0.9, 0.9) + [((0.1, 0.75), (0.9, 0.75)), ((0.1, 0.55), (0.9, 0.55)),
                                                     ((0.1, 0.35), (0.9, 0.35))],
    "OPENING_RECORD": [((0.1, 0.4), (0.9, 0.4)), ((0.15, 0.55), (0.3, 0.55)), ((0.4, 0.55), (0.55, 0.55)),
                       ((0.65, 0.55), (0.8, 0.55))],
    "OPENING_TOTAL": [((0.1, 0.6), (0.9, 0.6)), ((0.1, 0.4), (0.9, 0.4)), ((0.15, 0.5), (0.3, 0.5)),
                      ((0.65, 0.5), (0.8, 0.5))],
    "ROOM_LABEL": [((0.3, 0.7), (0.7, 0.7)), ((0.3, 0.56), (0.55, 0.56)), ((0.3, 0.42), (0.65, 0.42)),
                   ((0.3, 0.28), (0.5, 0.28))],
    "ROOM_TABLE": rect(0.1, 0.1, 0.9, 0.9) + [((0.1, 0.75), (0.9, 0.75)), ((0.35, 0.85), (0.65, 0.85))],
    "ROOM_RECORD": [((0.1, 0.4), (0.9, 0.4)), ((0.15, 0.55), (0.25, 0.55)), ((0.3, 0.55), (0.5, 0.55)),
                    ((0.6, 0.55), (0.75, 0.55)), ((0.8, 0.55), (0.88, 0.55))],
    "ROOM_TOTAL": [((0.1, 0.6), (0.9, 0.6)), ((0.1, 0.4), (0.9, 0.4)), ((0.15, 0.5), (0.3, 0.5)),
                   ((0.6, 0.5), (0.75, 0.5)), ((0.8, 0.5), (0.88, 0.5))],
    "SEPARATOR": [((0.1, 0.5), (0.9, 0.5))],
    "POINT_REF": cross(0.5, 0.5, 0.3),
    "PROGRESSIVE_NUMBER": progressive([((0.5, 0.3), (0.5, 0.7)), ((0.5, 0.7), (0.42, 0.62))]),
    "PROGRESSIVE_LETTER": progressive([((0.4, 0.3), (0.5, 0.7)), ((0.5, 0.7), (0.6, 0.3)),
                                       ((0.44, 0.45), (0.56, 0.45))]),
    "DESK": rect(0.1, 0.35, 0.9, 0.85) + arc(0.5, 0.35, 0.15, math.pi, 2 * math.pi),
    "CABINET": rect(0.2, 0.3, 0.8, 0.7) + [((0.5, 0.3), (0.5, 0.7))],
    "LIGHT_CEILING": circle(0.5, 0.5, 0.3) + [((0.29, 0.29), (0.71, 0.71)), ((0.29, 0.71), (0.71, 0.29))],
    "SOCKET": rect(0.35, 0.3, 0.65, 0.6) + [((0.45, 0.4), (0.45, 0.5)), ((0.55, 0.4), (0.55, 0.5))],
    "key_etiMaglia": circle(0.5, 0.35, 0.2) + [((0.5, 0.55), (0.5, 0.95)), ((0.44, 0.28), (0.5, 0.42)),
                                               ((0.5, 0.42), (0.56, 0.28))],
}


def user_opening():
    """The preview a user-defined opening starts with: a frame and its glass in elevation."""
    return rect(0.3, 0.1, 0.7, 0.9) + rect(0.36, 0.18, 0.64, 0.82) + [((0.5, 0.18), (0.5, 0.82))]


def files():
    out = {"support/USERLIB/DEFAULTUSERLIB.bmp": (CELL_SIZE[0], CELL_SIZE[1],
                                                  line_drawing(CELL_SIZE[0], CELL_SIZE[1], user_opening()))}
    for name, segs in PICTURES.items():
        for prefix, (width, height) in (("IDB__", CELL_SIZE), ("IDB_", DIALOG_SIZE)):
            out[f"support/trlvObjBmp/{prefix}{name}.bmp"] = (width, height, line_drawing(width, height, segs))
    return out


if __name__ == "__main__":
    # The dimension symbols' pictures are drawn with their dialog's, in make_bitmaps.py.
    elsewhere = {Path(name).stem.removeprefix("IDB_") for name in DIALOG_FILES}
    missing = sorted(p.stem for p in (ROOT / "support").glob("*.txt")
                     if p.stem not in PICTURES and p.stem not in elsewhere)
    if missing:
        sys.exit("no picture for " + ", ".join(missing))
    write_files(files())
