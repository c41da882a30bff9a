# Prints what the wall editing commands leave: each LINE (layer, start, end, wall type) and
# each INSERT (layer, insertion point), then the number of 3DFACEs and their corners in plan.
import sys

import ezdxf

WALL_TYPE = "TRLV5$_$DATITIPOMURO-"


def number(value):
    # Rounded so that the last bits of a computed point read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


def point(p):
    return f"({number(p.x)},{number(p.y)},{number(p.z)})"


def wall_type(entity):
    if not entity.has_xdata(WALL_TYPE):
        return "-"
    return [value for group, value in entity.get_xdata(WALL_TYPE) if group == 1000][0]


faces = []
for e in ezdxf.readfile(sys.argv[1]).modelspace():
    if e.dxftype() == "LINE":
        print("LINE", e.dxf.layer, point(e.dxf.start), point(e.dxf.end), wall_type(e))
    elif e.dxftype() == "INSERT":
        print("INSERT", e.dxf.layer, point(e.dxf.insert))
    elif e.dxftype() == "3DFACE":
        corners = sorted({(number(v.x), number(v.y)) for v in e.wcs_vertices()})
        faces.append(" ".join(f"({x},{y})" for x, y in corners))
for corners in sorted(faces):
    print("3DFACE", corners)
