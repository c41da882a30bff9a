# Prints the handrail INSERTs of the drawing as ezdxf reads them: each INSERT's layer and
# insertion point, the layers of its block's faces, the plan extent of the faces across the
# stair (x) and the lowest and highest corner, and the heights of the top corners over the
# first and the last tread of a flight along +y.
import sys

import ezdxf


def number(value):
    return f"{round(value, 4) + 0.0:.10g}"


doc = ezdxf.readfile(sys.argv[1])
for insert in doc.modelspace().query("INSERT"):
    faces = [f for f in doc.blocks[insert.dxf.name] if f.dxftype() == "3DFACE"]
    layers = sorted({f.dxf.layer for f in faces})
    if "3DSTAIRS_HR" not in layers:
        continue
    at = insert.dxf.insert
    corners = [(at[0] + v[0], at[1] + v[1], at[2] + v[2]) for f in faces for v in f.wcs_vertices()]
    print(f"HANDRAIL {insert.dxf.layer} ({number(at[0])},{number(at[1])},{number(at[2])}) "
          f"layers {' '.join(layers)} faces {len(faces)}")
    print(f"x {number(min(c[0] for c in corners))} {number(max(c[0] for c in corners))}")
    print(f"z {number(min(c[2] for c in corners))} {number(max(c[2] for c in corners))}")
    for y in (15, 285):
        tops = [c[2] for c in corners if abs(c[1] - y) < 15.001]
        if tops:
            print(f"top near y {y}: {number(max(tops))}")
