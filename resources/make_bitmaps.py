#!/usr/bin/env python3
"""Writes the bitmaps of the tree as uncompressed 24-bit BMP files.

Run from the tree's root: python3 resources/make_bitmaps.py
The files are committed; run it again only to change them.
"""
import math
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


# A 5 x 7 font of the letters the notice needs, one string of five columns per row.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "(": ["00010", "00100", "01000", "01000", "01000", "00100", "00010"],
    ")": ["01000", "00100", "00010", "00010", "00010", "00100", "01000"],
    ",": ["00000", "00000", "00000", "00000", "00110", "00100", "01000"],
    " ": ["00000"] * 7,
}


def text_pixels(text, left, top, scale):
    """The set of pixels (x, y) that the text covers, written from (left, top)."""
    covered = set()
    for i, char in enumerate(text):
        for row, bits in enumerate(GLYPHS[char]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    x0 = left + (i * 6 + col) * scale
                    y0 = top + row * scale
                    covered.update((x0 + dx, y0 + dy) for dx in range(scale) for dy in range(scale))
    return covered


# The menu notice: a strip of ribbon buttons over a grey field that tells the user how to load
# the menu the first time.
NOTICE_TEXT = (
    text_pixels("LOAD THE MENU (TOOLBARS, RIBBON)", 25, 50, 2)
    | text_pixels("THE FIRST TIME WITH THE COMMAND", 31, 72, 2)
    | text_pixels("TRALVOMENU", 127, 100, 3)
)
COMMAND_TOP = 100


def banner(x, y):
    if (x, y) in NOTICE_TEXT:
        return (40, 80, 160) if y >= COMMAND_TOP else (30, 30, 30)
    if y < 36:
        button = 8 <= y < 30 and (x - 8) % 34 < 26 and x >= 8
        return (236, 236, 236) if button else (40, 80, 160)
    return (236, 236, 236)


def frame(x, y):
    """The selection frame of the object menu: a red border."""
    edge = x < 3 or y < 3 or x >= 29 or y >= 17
    return (220, 0, 0) if edge else (255, 0, 255)


def room_label(x, y):
    """A room label: a framed block of text lines."""
    if x < 2 or y < 2 or x >= 62 or y >= 38:
        return (40, 80, 160)
    return (30, 30, 30) if y % 8 == 6 and 8 <= x < 56 else (255, 255, 255)


def room_table(x, y):
    """A room label with its room table: the label over a grid of rows."""
    if y < 40:
        return room_label(x, y)
    grid = x in (0, 31, 63) or y in (44, 52, 60, 63)
    return (30, 30, 30) if grid and y >= 44 else (255, 255, 255)


def wall_tree_images(x, y):
    """The images of the wall types tree, 16 pixels each on magenta: a wall type (a brick
    bond), a build-up (a stack of bands) and a layer (one band)."""
    image, x = divmod(x, 16)
    if image == 0:
        inside = 2 <= y < 14 and 1 <= x < 15
        joint = y in (2, 6, 10, 13) or (x - (0 if y // 4 % 2 else 4)) % 8 == 1
        return ((120, 40, 20) if joint else (200, 80, 40)) if inside else (255, 0, 255)
    if image == 1:
        band = (y - 2) // 4
        inside = 2 <= y < 14 and 1 <= x < 15 and (y - 2) % 4 != 3
        return ((200, 80, 40), (180, 180, 180), (90, 130, 200))[band % 3] if inside else (255, 0, 255)
    return (90, 130, 200) if 6 <= y < 10 and 1 <= x < 15 else (255, 0, 255)


def swatch(colour):
    return lambda x, y: colour


def pattern_families(path):
    """The patterns of a pattern file: name -> list of (angle, spacing) of their line families."""
    patterns = {}
    current = None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("*"):
            current = line[1:].split(",")[0].strip()
            patterns[current] = []
        elif current and line and not line.startswith(";"):
            fields = [float(f) for f in line.split(",")[:5]]
            patterns[current].append((fields[0], abs(fields[4]) or 1.0))
    return patterns


PREVIEW_SIZE = (48, 32)
PREVIEW_PIXELS_PER_UNIT = 1.6  # a pattern at scale 1 drawn so that its lines are a few pixels apart


def preview(name, families, selected):
    """A pattern's picture: its families of lines, black on white; a selected one in a red frame."""

    def pixel(x, y):
        if selected and (x < 2 or y < 2 or x >= PREVIEW_SIZE[0] - 2 or y >= PREVIEW_SIZE[1] - 2):
            return (220, 0, 0)
        if name == "SOLID":
            return (30, 30, 30)
        for angle, spacing in families:
            a = math.radians(angle)
            across = -x * math.sin(a) + y * math.cos(a)
            step = spacing * PREVIEW_PIXELS_PER_UNIT
            if abs(across - step * round(across / step)) < 0.5:
                return (30, 30, 30)
        return (255, 255, 255)

    return pixel


def unavailable(x, y):
    """A pattern without picture: a grey field crossed out."""
    width, height = PREVIEW_SIZE
    on_cross = abs(x * height - y * width) < width or abs(x * height - (height - 1 - y) * width) < width
    return (120, 120, 120) if on_cross else (210, 210, 210)


SLOT_SIZE = (90, 65)
SLOT_FRAME_SIZE = (96, 70)


def slot_frame(x, y):
    """The frame around the current slot of the block library: a red border, clear inside."""
    width, height = SLOT_FRAME_SIZE
    return (200, 30, 30) if min(x, y, width - 1 - x, height - 1 - y) < 3 else (255, 255, 255)


def slot_without_preview(x, y):
    """A slot whose drawing has no preview: a block outline on a light field."""
    width, height = SLOT_SIZE
    on_box = (x in (20, width - 21) and 15 <= y <= height - 16) or (y in (15, height - 16) and 20 <= x <= width - 21)
    return (60, 60, 160) if on_box else (236, 236, 244)


def empty_slot(x, y):
    """A slot without drawing: a grey border around an empty field."""
    width, height = SLOT_SIZE
    return (150, 150, 150) if min(x, y, width - 1 - x, height - 1 - y) < 1 else (246, 246, 246)


JUSTIFY_SIZE = (56, 44)


def justify_button(where, pressed):
    """A justification button: a wall in plan, the drawn line (red) on its left, centre or
    right face; pressed, the field is darker and the picture sits one pixel lower right."""
    width, height = JUSTIFY_SIZE
    line_x = {"left": 18, "center": 28, "right": 38}[where]

    def pixel(x, y):
        if pressed:
            x, y = x - 1, y - 1
        if min(x, y, width - 1 - x, height - 1 - y) < 1:
            return (90, 90, 90)
        if abs(x - line_x) < 1 and 6 <= y <= height - 7:
            return (220, 0, 0)
        if 18 <= x <= 38 and 6 <= y <= height - 7:
            return (150, 150, 150)
        return (190, 190, 190) if pressed else (236, 236, 236)

    return pixel


WALL_PICTURE_SIZE = (64, 40)


def wall_section(layers):
    """A wall type's picture: its layers across the wall, left to right, as (width, colour)."""
    width, height = WALL_PICTURE_SIZE
    total = sum(w for w, _ in layers)
    left = (width - total) // 2

    def pixel(x, y):
        at = left
        for w, colour in layers:
            if at <= x < at + w and 4 <= y < height - 4:
                return colour
            at += w
        return (255, 255, 255)

    return pixel


CROSS_VAULT_SIZE = (147, 107)


def cross_vault(x, y):
    """A cross vault seen from below: the square bay, its two groins along the diagonals and
    an arch over each side."""
    width, height = CROSS_VAULT_SIZE
    u, v = x / (width - 1), y / (height - 1)
    on_side = min(x, y, width - 1 - x, height - 1 - y) < 2
    on_groin = abs(u - v) < 0.012 or abs(u + v - 1) < 0.012
    on_arch = any(abs(math.hypot((p - 0.5) * 2, q * 4) - 1) < 0.04 for p, q in ((u, v), (u, 1 - v), (v, u), (v, 1 - u)))
    if on_side:
        return (60, 60, 60)
    if on_groin:
        return (160, 40, 30)
    return (90, 90, 160) if on_arch else (236, 232, 220)


GIRDERS_SIZE = (162, 180)


def girders(x, y):
    """Girders under a slab seen in section: the slab band on top, a row of girders hanging at
    a gap below it, the first and last set in from the ends."""
    width, height = GIRDERS_SIZE
    if min(x, y, width - 1 - x, height - 1 - y) < 2:
        return (60, 60, 60)
    if 30 <= y < 50:
        return (150, 150, 150)
    if 80 <= y < 120 and 18 <= x < 146 and (x - 18) % 28 < 12:
        return (180, 120, 60)
    return (236, 232, 220)


PLASTER = (230, 220, 190)
BRICK = (180, 70, 50)

FILES = {
    "resources/bitmaps/350.bmp": (434, 141, banner),
    "resources/bitmaps/158.bmp": (48, 16, wall_tree_images),
    "resources/bitmaps/225.bmp": (*CROSS_VAULT_SIZE, cross_vault),
    "resources/bitmaps/266.bmp": (*GIRDERS_SIZE, girders),
    "support/trlvObjBmp/IDB_BORDOSEL.bmp": (32, 20, frame),
    "support/trlvObjBmp/IDB__SAMPLE.bmp": (16, 10, swatch((200, 160, 40))),
    "support/trlvObjBmp/IDB__TMS_ETI1.bmp": (64, 40, room_label),
    "support/trlvObjBmp/IDB__TMS_TAB1.bmp": (64, 64, room_table),
    "support/trlvPovTexture/IDB_SAMPLE.bmp": (8, 8, swatch((90, 90, 200))),
    "support/trvcatsel.bmp": (*SLOT_FRAME_SIZE, slot_frame),
    "support/trvcatnos.bmp": (*SLOT_SIZE, slot_without_preview),
    "support/trvcatlib.bmp": (*SLOT_SIZE, empty_slot),
    "support/trlvObjBmp/IDB_GENMURO.bmp": (*WALL_PICTURE_SIZE, wall_section([(20, (150, 150, 150))])),
    "support/trlvObjBmp/IDB_LIGHT_PARTITION.bmp": (*WALL_PICTURE_SIZE, wall_section([(2, PLASTER), (6, (200, 200, 210)), (2, PLASTER)])),
    "support/trlvObjBmp/IDB_MASONRY_PLASTERED.bmp": (*WALL_PICTURE_SIZE, wall_section([(3, PLASTER), (24, BRICK), (3, PLASTER)])),
}

for where, up, down in (("left", 154, 155), ("center", 153, 156), ("right", 151, 157)):
    FILES[f"resources/bitmaps/{up}.bmp"] = (*JUSTIFY_SIZE, justify_button(where, False))
    FILES[f"resources/bitmaps/{down}.bmp"] = (*JUSTIFY_SIZE, justify_button(where, True))

PATTERN_FILES = ("support/acadiso.pat", "support/TRVTILE.pat")
for pattern, families in (item for f in PATTERN_FILES for item in pattern_families(ROOT / f).items()):
    for prefix, selected in (("IDB_", False), ("IDB__", True)):
        FILES[f"support/trlvObjBmp/{prefix}{pattern}.bmp"] = (*PREVIEW_SIZE, preview(pattern, families, selected))
FILES["support/trlvObjBmp/IDB___NONDISPO.bmp"] = (*PREVIEW_SIZE, unavailable)
FILES["support/trlvObjBmp/IDB___VUOTO.bmp"] = (*PREVIEW_SIZE, swatch((236, 236, 236)))

# Stair pictures: line drawings in a unit box (x right, y up), one pixel wide.
def line_drawing(width, height, segments):
    inked = set()
    for (x0, y0), (x1, y1) in segments:
        steps = int(max(abs(x1 - x0) * width, abs(y1 - y0) * height)) + 1
        for k in range(steps + 1):
            t = k / steps
            x = round((x0 + (x1 - x0) * t) * (width - 1))
            y = round((1 - (y0 + (y1 - y0) * t)) * (height - 1))
            inked.add((x, y))

    def pixel(x, y):
        return (0, 0, 0) if (x, y) in inked else (255, 255, 255)

    return pixel


def treads_in_plan(lower, upper, cut):
    """A flight in plan: its two sides, tread lines from lower to upper, a break line at cut."""
    segs = [((0.2, 0.05), (0.2, 0.95)), ((0.8, 0.05), (0.8, 0.95))]
    for k in range(9):
        y = 0.05 + k * 0.1125
        if lower <= y <= upper:
            segs.append(((0.2, y), (0.8, y)))
    if cut is not None:
        segs += [((0.2, cut - 0.05), (0.5, cut)), ((0.5, cut), (0.45, cut + 0.04)),
                 ((0.45, cut + 0.04), (0.8, cut + 0.09))]
    return segs


def stepped_profile():
    segs = []
    for k in range(5):
        x, y = 0.1 + k * 0.16, 0.1 + k * 0.16
        segs += [((x, y), (x, y + 0.16)), ((x, y + 0.16), (x + 0.16, y + 0.16))]
    segs += [((0.1, 0.1), (0.9, 0.8)), ((0.26, 0.1), (0.9, 0.66))]
    return segs


PLAN_SIZE = (40, 56)
STAIR_PICTURES = {
    "STAIR_START_CUT": treads_in_plan(0.0, 0.5, 0.55),
    "STAIR_START_WHOLE": treads_in_plan(0.0, 1.0, None),
    "STAIR_START_BREAK": treads_in_plan(0.0, 1.0, 0.55),
    "STAIR_ARRIVE_CUT": treads_in_plan(0.6, 1.0, 0.55),
    "STAIR_ARRIVE_WHOLE": treads_in_plan(0.0, 1.0, None),
    "STAIR_ARRIVE_BREAK": treads_in_plan(0.0, 1.0, 0.45),
}
for name, segs in STAIR_PICTURES.items():
    FILES[f"resources/bitmaps/{name}.bmp"] = (*PLAN_SIZE, line_drawing(*PLAN_SIZE, segs))
FILES["resources/bitmaps/STAIR_NOSING_THICKNESS.bmp"] = (32, 24, line_drawing(32, 24, [
    ((0.1, 0.7), (0.9, 0.7)), ((0.1, 0.4), (0.9, 0.4)), ((0.1, 0.4), (0.1, 0.7)), ((0.95, 0.4), (0.95, 0.7))]))
FILES["resources/bitmaps/STAIR_NOSING_LENGTH.bmp"] = (32, 24, line_drawing(32, 24, [
    ((0.1, 0.7), (0.9, 0.7)), ((0.9, 0.7), (0.9, 0.4)), ((0.6, 0.4), (0.6, 0.05)), ((0.6, 0.9), (0.9, 0.9))]))
FILES["resources/bitmaps/STAIR_FLIGHT_DESIGN.bmp"] = (64, 48, line_drawing(64, 48, stepped_profile()))
FILES["resources/bitmaps/STAIR_PATH_NONE.bmp"] = (24, 24, line_drawing(24, 24, [((0.5, 0.1), (0.5, 0.9))]))
FILES["resources/bitmaps/STAIR_PATH_LINES.bmp"] = (24, 24, line_drawing(24, 24, [
    ((0.5, 0.1), (0.5, 0.9)), ((0.35, 0.1), (0.35, 0.4)), ((0.65, 0.1), (0.65, 0.4))]))
FILES["resources/bitmaps/STAIR_PATH_CIRCLE.bmp"] = (24, 24, line_drawing(24, 24, [((0.5, 0.1), (0.5, 0.9))] + [
    ((0.5 + 0.15 * math.cos(a / 8 * math.pi), 0.15 + 0.15 * math.sin(a / 8 * math.pi)),
     (0.5 + 0.15 * math.cos((a + 1) / 8 * math.pi), 0.15 + 0.15 * math.sin((a + 1) / 8 * math.pi)))
    for a in range(16)]))
FILES["support/trlvObjBmp/IDB_scaleHlp.bmp"] = (240, 160, line_drawing(240, 160, stepped_profile() + [
    ((0.05, 0.1), (0.05, 0.9)), ((0.03, 0.1), (0.07, 0.1)), ((0.03, 0.9), (0.07, 0.9))]))

def handrail_profile(kind):
    """A flight in elevation with its handrail: a solid band, a bar alone, or a bar on posts."""
    segs = stepped_profile()[:10]
    segs.append(((0.1, 0.55), (0.74, 0.95)) if kind != "solid" else ((0.1, 0.3), (0.74, 0.7)))
    if kind == "solid":
        segs += [((0.1, 0.55), (0.74, 0.95)), ((0.1, 0.3), (0.1, 0.55)), ((0.74, 0.7), (0.74, 0.95))]
    segs.append(((0.1, 0.5), (0.74, 0.9)))
    if kind == "posts":
        for k in range(4):
            x = 0.18 + k * 0.16
            segs.append(((x, 0.26 + k * 0.16), (x, 0.55 + k * 0.1)))
    return segs


def handrail_position(inside):
    """A tread in plan with the handrail beside its side line, outside or inside the flight."""
    x = 0.62 if inside else 0.82
    return [((0.7, 0.05), (0.7, 0.95)), ((0.1, 0.5), (0.7, 0.5)),
            ((x, 0.05), (x, 0.95)), ((x + 0.08, 0.05), (x + 0.08, 0.95))]


for number, kind in ((241, "solid"), (242, "bar"), (243, "posts")):
    FILES[f"resources/bitmaps/{number}.bmp"] = (40, 24, line_drawing(40, 24, handrail_profile(kind)))
for number, inside in ((244, False), (246, True)):
    FILES[f"resources/bitmaps/{number}.bmp"] = (32, 24, line_drawing(32, 24, handrail_position(inside)))



PROFILE_PICTURE_SIZE = (120, 80)
SKY = (236, 236, 236)
PATH_RED = (220, 0, 0)


def cornice_options(x, y):
    """The cornice options: a moulding profile (grey) standing on the red path line, the
    offset to its right marked by a short blue tick."""
    if 20 <= x <= 100 and y == 60:
        return PATH_RED
    if x == 70 and 52 <= y <= 68:
        return (40, 60, 200)
    if 40 <= x <= 60 and 20 <= y <= 60 and (y - 20) >= (x - 40) // 2:
        return (150, 150, 150)
    return SKY


def railing_settings(x, y):
    """The railing settings: a handrail and a bottom rail over posts at a regular pitch along
    the red path, the first and last post inset from the ends."""
    if 10 <= x <= 110 and y == 70:
        return PATH_RED
    if 10 <= x <= 110 and (16 <= y <= 19 or 60 <= y <= 62):
        return (120, 90, 60)
    if 20 <= y <= 60 and 18 <= x <= 102 and (x - 18) % 14 < 2:
        return (90, 90, 90)
    return SKY


def parapet_help(x, y):
    """The parapet help: a low wall along a path of segments, its height, its thickness and
    the side it is aligned to."""
    if 10 <= x <= 110 and 44 <= y <= 50:
        return (170, 150, 130)
    if 10 <= x <= 110 and y == 51:
        return PATH_RED
    if x == 114 and 44 <= y <= 51:
        return (40, 60, 200)
    return SKY


FILES["resources/bitmaps/237.bmp"] = (*PROFILE_PICTURE_SIZE, cornice_options)
FILES["resources/bitmaps/260.bmp"] = (*PROFILE_PICTURE_SIZE, railing_settings)
FILES["support/trlvObjBmp/IDB_parapettoHlp.bmp"] = (*PROFILE_PICTURE_SIZE, parapet_help)


# The floor list's images, 16 pixels each on magenta (transparent): floor off, floor on,
# then the border markings both, bottom, top and none.
FLOOR_IMAGE = 16
MAGENTA = (255, 0, 255)


def floor_images(x, y):
    image, u = divmod(x, FLOOR_IMAGE)
    inside = 3 <= u <= 12 and 3 <= y <= 12
    if image == 0:
        return (128, 128, 128) if inside and (u in (3, 12) or y in (3, 12)) else MAGENTA
    if image == 1:
        return (240, 200, 0) if inside else MAGENTA
    top, bottom = y in (2, 3), y in (12, 13)
    marked = {2: top or bottom, 3: bottom, 4: top, 5: False}[image]
    if 2 <= u <= 13 and marked:
        return (0, 0, 0)
    return (160, 160, 160) if 2 <= u <= 13 and 4 <= y <= 11 else MAGENTA


FILES["resources/bitmaps/138.bmp"] = (6 * FLOOR_IMAGE, FLOOR_IMAGE, floor_images)
# The staircase's 2D representations: cut at the plane, whole, and whole with the part
# above the cut.
STAIR_CHOICE_SIZE = (60, 36)
FILES["resources/bitmaps/230.bmp"] = (*STAIR_CHOICE_SIZE, line_drawing(*STAIR_CHOICE_SIZE, treads_in_plan(0.0, 0.5, 0.55)))
FILES["resources/bitmaps/229.bmp"] = (*STAIR_CHOICE_SIZE, line_drawing(*STAIR_CHOICE_SIZE, treads_in_plan(0.0, 1.0, None)))
FILES["resources/bitmaps/231.bmp"] = (*STAIR_CHOICE_SIZE, line_drawing(*STAIR_CHOICE_SIZE, treads_in_plan(0.0, 1.0, 0.55)))


# Dimensioning pictures: line drawings of a wall with a window and the dimension line the
# option gives, and the four styles of the room dimension symbols.
def dimension_angle(kind):
    """A wall outline and its dimension line: horizontal below it, vertical beside it or
    aligned with a slanting wall."""
    if kind == "aligned":
        wall = [((0.1, 0.35), (0.75, 0.9)), ((0.2, 0.2), (0.85, 0.75))]
        return wall + [((0.3, 0.1), (0.95, 0.65)), ((0.3, 0.1), (0.2, 0.2)), ((0.95, 0.65), (0.85, 0.75))]
    wall = [((0.15, 0.6), (0.85, 0.6)), ((0.15, 0.75), (0.85, 0.75)), ((0.15, 0.6), (0.15, 0.75)),
            ((0.85, 0.6), (0.85, 0.75))]
    if kind == "vertical":
        return wall + [((0.95, 0.6), (0.95, 0.75)), ((0.9, 0.6), (0.98, 0.6)), ((0.9, 0.75), (0.98, 0.75))]
    return wall + [((0.15, 0.25), (0.85, 0.25)), ((0.15, 0.2), (0.15, 0.6)), ((0.85, 0.2), (0.85, 0.6))]


def dimension_openings(ticks):
    """A wall with a window and the dimension line under it, ticked where the option puts
    points: the wall ends only, the window's middle too, or its two jambs too."""
    segs = [((0.1, 0.6), (0.4, 0.6)), ((0.6, 0.6), (0.9, 0.6)), ((0.1, 0.75), (0.4, 0.75)),
            ((0.6, 0.75), (0.9, 0.75)), ((0.4, 0.6), (0.4, 0.75)), ((0.6, 0.6), (0.6, 0.75)),
            ((0.4, 0.675), (0.6, 0.675)), ((0.1, 0.3), (0.9, 0.3))]
    return segs + [((x, 0.22), (x, 0.38)) for x in (0.1, 0.9) + ticks]


def dimension_symbol(style):
    """A room dimension symbol: the measured length between two marks (ticks, arrows, dots
    or a frame) with the length written over it as a row of digit blocks."""
    segs = [((0.1, 0.4), (0.9, 0.4))] + [((0.3 + 0.1 * k, 0.55), (0.36 + 0.1 * k, 0.55)) for k in range(4)]
    segs += [((0.3 + 0.1 * k, 0.65), (0.36 + 0.1 * k, 0.65)) for k in range(4)]
    if style == 1:
        return segs + [((0.05, 0.3), (0.15, 0.5)), ((0.85, 0.3), (0.95, 0.5))]
    if style == 2:
        return segs + [((0.1, 0.4), (0.18, 0.45)), ((0.1, 0.4), (0.18, 0.35)), ((0.9, 0.4), (0.82, 0.45)),
                       ((0.9, 0.4), (0.82, 0.35))]
    if style == 3:
        return segs + [((x + dx, 0.37), (x + dx, 0.43)) for x in (0.1, 0.9) for dx in (-0.02, 0.0, 0.02)]
    return segs + [((0.25, 0.5), (0.75, 0.5)), ((0.25, 0.72), (0.75, 0.72)), ((0.25, 0.5), (0.25, 0.72)),
                   ((0.75, 0.5), (0.75, 0.72))]


DIMENSION_PICTURE_SIZE = (60, 45)
for first in (113, 130):
    numbers = (first, first + 2, first + 3) if first == 113 else (first, first + 1, first + 2)
    for number, kind in zip(numbers, ("horizontal", "vertical", "aligned")):
        FILES[f"resources/bitmaps/{number}.bmp"] = (*DIMENSION_PICTURE_SIZE, line_drawing(*DIMENSION_PICTURE_SIZE, dimension_angle(kind)))
    openings = (118, 119, 120) if first == 113 else (133, 134, 135)
    for number, ticks in zip(openings, ((), (0.5,), (0.4, 0.6))):
        FILES[f"resources/bitmaps/{number}.bmp"] = (*DIMENSION_PICTURE_SIZE, line_drawing(*DIMENSION_PICTURE_SIZE, dimension_openings(ticks)))
SYMBOL_PICTURE_SIZE = (90, 75)
for number, style in zip((124, 125, 126, 312), (1, 2, 3, 4)):
    FILES[f"resources/bitmaps/{number}.bmp"] = (*SYMBOL_PICTURE_SIZE, line_drawing(*SYMBOL_PICTURE_SIZE, dimension_symbol(style)))


def framed(pixel, size):
    """A library picture as selected: the picture in a red frame."""
    width, height = size
    return lambda x, y: (220, 0, 0) if min(x, y, width - 1 - x, height - 1 - y) < 2 else pixel(x, y)


LIBRARY_PICTURE_SIZE = (64, 40)
for style in (1, 2, 3, 4):
    drawing = line_drawing(*LIBRARY_PICTURE_SIZE, dimension_symbol(style))
    FILES[f"support/trlvObjBmp/IDB_key_qd{style}.bmp"] = (*LIBRARY_PICTURE_SIZE, drawing)
    FILES[f"support/trlvObjBmp/IDB__key_qd{style}.bmp"] = (*LIBRARY_PICTURE_SIZE, framed(drawing, LIBRARY_PICTURE_SIZE))

GRID_PICTURE_SIZE = (60, 60)


def grid_tags(along_x):
    """The grid tags of the mesh dialog: grid lines in grey, a tag circle in blue at the end of
    each line, at the bottom (along_x) or at the left."""
    def pixel(x, y):
        for k in range(3):
            centre = (16 + k * 16, 52) if along_x else (8, 8 + k * 16)
            if abs(math.hypot(x - centre[0], y - centre[1]) - 5) < 0.8:
                return (40, 60, 200)
        if along_x and (x - 16) % 16 == 0 and 16 <= x <= 48 and 4 <= y <= 46:
            return (128, 128, 128)
        if not along_x and (y - 8) % 16 == 0 and 8 <= y <= 40 and 14 <= x <= 56:
            return (128, 128, 128)
        return (255, 255, 255)
    return pixel


FILES["resources/bitmaps/286.bmp"] = (*GRID_PICTURE_SIZE, grid_tags(True))
FILES["resources/bitmaps/330.bmp"] = (*GRID_PICTURE_SIZE, grid_tags(False))


LIGHT_PICTURE_SIZE = (90, 80)


def light_direction(x, y):
    """The two angles of the light: above, in plan, the angle from the x axis (the x and y
    axes drawn); below, in elevation, the angle above the ground (hatched underneath); each
    ray in grey ending at a yellow sun."""
    half = LIGHT_PICTURE_SIZE[1] // 2
    plan = y < half
    origin = (12, half - 6) if plan else (12, 2 * half - 6)
    u, v = x - origin[0], origin[1] - y
    sun = (origin[0] + 24, origin[1] - 24)
    if math.hypot(x - sun[0], y - sun[1]) < 5:
        return (240, 200, 0)
    on_axes = (v == 0 and 0 <= u <= 70) or (plan and u == 0 and 0 <= v <= 30)
    under_ground = not plan and -4 <= v < 0 and 0 <= u <= 70 and (u + v) % 5 == 0
    if on_axes or under_ground:
        return (30, 30, 30)
    if abs(u - v) < 0.8 and 0 <= u <= 24:
        return (90, 90, 90)
    if abs(math.hypot(u, v) - 14) < 0.7 and 0 <= v <= u:
        return (200, 30, 30)
    return (255, 255, 255)


FILES["resources/bitmaps/289.bmp"] = (*LIGHT_PICTURE_SIZE, light_direction)


def write_files(files):
    for name, (width, height, pixel) in files.items():
        path = ROOT / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(bmp(width, height, pixel))


if __name__ == "__main__":
    write_files(FILES)
