# Prints what the wall editing commands leave: each LINE (layer, start, end, wall type) and
# each INSERT (layer, insertion point), then each 3DFACE by its corners in plan.
import sys

import ezdxf

from wall_entities import number, point, wall_type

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
