# Prints the view entities of the drawing's model space as ezdxf reads them, one a line:
# "INSERT layer block x y" with, after it, "XDATA application code=value ..." for each of the
# two view applications it carries and "IN <entity>" for each entity of its block when that
# is anonymous (a view's); loose entities of model space other than 3D faces as they are. An entity line is
# "LINE layer colour x1 y1 x2 y2" or "HATCH layer pattern vertices area scale angle" (the
# pattern's scale and angle in degrees).
import sys

import ezdxf

APPS = ("TRLVP$_$VISTASEZ-", "TRLVP$_$PUNTIQUOTE-")


def number(value):
    return f"{round(value, 4) + 0.0:g}"


def value(v):
    if isinstance(v, (tuple, list)) or hasattr(v, "x"):
        return ",".join(number(c) for c in tuple(v))
    if isinstance(v, float):
        return number(v)
    return str(v)


def area(points):
    s = 0.0
    for i in range(len(points)):
        x1, y1 = points[i][0], points[i][1]
        x2, y2 = points[(i + 1) % len(points)][0], points[(i + 1) % len(points)][1]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2.0


def describe(e):
    kind = e.dxftype()
    if kind == "LINE":
        s, t = e.dxf.start, e.dxf.end
        return f"LINE {e.dxf.layer} {e.dxf.color} {number(s[0])} {number(s[1])} {number(t[0])} {number(t[1])}"
    if kind == "HATCH":
        points = []
        for path in e.paths:
            points += [v[:2] for v in getattr(path, "vertices", [])]
        if len(points) > 1 and points[0] == points[-1]:
            points = points[:-1]
        scale, angle = number(e.dxf.get("pattern_scale", 1.0)), number(e.dxf.get("pattern_angle", 0.0))
        return f"HATCH {e.dxf.layer} {e.dxf.pattern_name} {len(points)} {number(area(points))} {scale} {angle}"
    return kind + " " + e.dxf.layer


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() == "3DFACE":
        continue
    if e.dxftype() != "INSERT":
        print(describe(e))
        continue
    p = e.dxf.insert
    print(f"INSERT {e.dxf.layer} {e.dxf.name} {number(p[0])} {number(p[1])}")
    for app in APPS:
        if e.has_xdata(app):
            tags = " ".join(f"{t.code}={value(t.value)}" for t in e.get_xdata(app))
            print(f"XDATA {app} {tags}")
    if not e.dxf.name.startswith("*"):
        continue
    for inner in doc.blocks[e.dxf.name]:
        print("IN " + describe(inner))
