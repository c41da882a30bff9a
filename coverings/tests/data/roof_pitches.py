"""Prints each covering INSERT and each HATCH of a drawing's model space as ezdxf reads them:
INSERT layer (x,y,z) prefix key thickness flags faces=N layers=L1,L2,.. z=MIN..MAX
  contour: (x,y,z)code ...                    one line per contour of its covering data
HATCH layer kind pattern first=(x,y,z)    the first boundary vertex in world coordinates
"""
import sys

import ezdxf

COVERING = "TRLV5$_$VFALDA-"
HATCH_DATA = "TRLV5$_$TRATTEGGI-"


def number(value):
    # Rounded so that the last bits of a computed point read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


def point(p):
    return "(" + ",".join(number(p[i]) for i in range(3)) + ")"


def covering_lines(insert, doc):
    faces = [e for e in doc.blocks.get(insert.dxf.name) if e.dxftype() == "3DFACE"]
    layers = sorted({f.dxf.layer for f in faces})
    zs = [v[2] for f in faces for v in f.wcs_vertices()]
    data = insert.get_xdata(COVERING)
    texts = [v for g, v in data if g == 1000]
    thickness = next(v for g, v in data if g == 1040)
    shorts = [v for g, v in data if g == 1070]
    out = [f"INSERT {insert.dxf.layer} {point(insert.dxf.insert)} {texts[0]} {texts[1]} {number(thickness)} "
           f"{shorts[0]} faces={len(faces)} layers={','.join(layers)} z={number(min(zs))}..{number(max(zs))}"]
    codes = iter(shorts[1:])
    contour = []
    for g, v in data:
        if g == 1002 and v == "{":
            contour = []
        elif g == 1002:
            out.append("  contour: " + " ".join(contour))
        elif g == 1011:
            contour.append(f"{point(v)}{next(codes)}")
    return out


def hatch_line(hatch):
    tags = hatch.get_xdata(HATCH_DATA) if hatch.has_xdata(HATCH_DATA) else []
    kind = next((v for g, v in tags if g == 1070), "-")
    path = hatch.paths[0]
    first = path.vertices[0] if hasattr(path, "vertices") else path.edges[0].start
    ocs = hatch.ocs()
    world = ocs.to_wcs((first[0], first[1], hatch.dxf.elevation[2]))
    return f"HATCH {hatch.dxf.layer} {kind} {hatch.dxf.pattern_name} first={point(world)}"


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() == "INSERT" and e.has_xdata(COVERING):
        print("\n".join(covering_lines(e, doc)))
    elif e.dxftype() == "HATCH":
        print(hatch_line(e))
