# Prints each covering INSERT and each HATCH of the drawing's model space as ezdxf reads them:
# INSERT layer insertion faces=N lines=N[@layer of the lines] prefix key thickness flags, then one line per
#   contour of its covering data: "  contour: (x,y,z)code ...";
# HATCH layer elevation kind pattern.
import sys

import ezdxf

COVERING = "TRLV5$_$VFALDA-"
HATCH_DATA = "TRLV5$_$TRATTEGGI-"


def number(value):
    # Rounded so that the last bits of a computed point read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


def point(p):
    return f"({number(p[0])},{number(p[1])},{number(p[2])})"


def covering_lines(insert, doc):
    block = doc.blocks.get(insert.dxf.name)
    faces = sum(1 for e in block if e.dxftype() == "3DFACE")
    line_layers = sorted({e.dxf.layer for e in block if e.dxftype() == "LINE"})
    lines = str(sum(1 for e in block if e.dxftype() == "LINE")) + "".join("@" + n for n in line_layers)
    data = insert.get_xdata(COVERING)
    texts = [v for g, v in data if g == 1000]
    thickness = [v for g, v in data if g == 1040][0]
    flags = [v for g, v in data if g == 1070][0]
    out = [f"INSERT {insert.dxf.layer} {point(insert.dxf.insert)} faces={faces} lines={lines} "
           f"{texts[0]} {texts[1]} {number(thickness)} {flags}"]
    contour, codes = [], [v for g, v in data if g == 1070][1:]
    vertices = [v for g, v in data if g == 1011]
    groups = [(g, v) for g, v in data if g in (1002, 1011)]
    at = 0
    for g, v in groups:
        if g == 1002 and v == "{":
            contour = []
        elif g == 1002:
            out.append("  contour: " + " ".join(contour))
        else:
            contour.append(f"{point(vertices[at])}{codes[at]}")
            at += 1
    return out


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() == "INSERT" and e.has_xdata(COVERING):
        print("\n".join(covering_lines(e, doc)))
    elif e.dxftype() == "HATCH":
        kind = [v for g, v in e.get_xdata(HATCH_DATA) if g == 1070][0] if e.has_xdata(HATCH_DATA) else "-"
        print("HATCH", e.dxf.layer, number(e.dxf.elevation[2]), kind, e.dxf.pattern_name)
