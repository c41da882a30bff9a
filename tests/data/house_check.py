# Checks the drawing examples/house.scr saves and prints what it found, one fact a line:
#   faces N off-plane M             the 3D wall faces, and those not in the plane of a wall side
#   FILE (x,y) centre .. left .. right ..   each cut outline of each opening (opening_faces.py)
#   openings z N                    the openings placed on the floor at elevation z
#   face z y: a..b c..d             the pieces of the wall lines at y on the floor at z
#   roof pitches N open edges M     the hip roof's pitches, and their edges no other pitch
#                                   or the eaves close
# With --dump it prints instead every entity of the model space in a canonical form, to
# compare two drawings; with --world-points LAYER, for each block reference on the layer, its
# insertion point and how many of its extended data's world points lie outside its drawn box.
import os
import sys

import ezdxf
from ezdxf import bbox

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "walls", "tests", "data"))
import opening_faces  # noqa: E402

COVERING = "TRLV5$_$VFALDA-"
FACE_ROWS = (15.0, 585.0)  # the inner faces of the outer walls along x


def number(value):
    return opening_faces.number(value)


def floor_of(layer):
    return float(layer.split("$")[1]) if "$" in layer else 0.0


def opening_rows(msp):
    counts = {}
    for insert in msp.query("INSERT"):
        if insert.has_xdata(opening_faces.TAG):
            z = floor_of(insert.dxf.layer)
            counts[z] = counts.get(z, 0) + 1
    return [f"openings {number(z)} {n}" for z, n in sorted(counts.items())]


def face_rows(msp):
    pieces = {}
    for line in msp.query("LINE"):
        if not line.dxf.layer.upper().startswith("TRLV2DWALLS"):
            continue
        (x0, y0, _), (x1, y1, _) = line.dxf.start, line.dxf.end
        for y in FACE_ROWS:
            if abs(y0 - y) < 1e-6 and abs(y1 - y) < 1e-6:
                key = (floor_of(line.dxf.layer), y)
                pieces.setdefault(key, []).append((min(x0, x1), max(x0, x1)))
    return [f"face {number(z)} {number(y)}: " + " ".join(f"{number(a)}..{number(b)}" for a, b in sorted(p))
            for (z, y), p in sorted(pieces.items())]


def contour(insert):
    return [tuple(round(c, 4) for c in value) for code, value in insert.get_xdata(COVERING) if code == 1011]


def roof_row(msp):
    # Every edge of a pitch is shared with another pitch (a hip or the ridge) or lies on the
    # eaves, the lowest level of the roof: then the pitches close over the plan.
    pitches = [contour(i) for i in msp.query("INSERT") if i.has_xdata(COVERING) and "ROOF" in i.dxf.layer.upper()]
    pitches = [p for p in pitches if len(p) >= 3]
    if not pitches:
        return "roof pitches 0"
    eaves = min(c[2] for p in pitches for c in p)
    edges = {}
    for p in pitches:
        for a, b in zip(p, p[1:] + p[:1]):
            key = tuple(sorted((a, b)))
            edges[key] = edges.get(key, 0) + 1
    open_edges = sum(1 for (a, b), n in edges.items()
                     if n != 2 and not (n == 1 and abs(a[2] - eaves) < 1e-6 and abs(b[2] - eaves) < 1e-6))
    return f"roof pitches {len(pitches)} open edges {open_edges}"


def dump(msp):
    for e in msp:
        row = [e.dxftype(), e.dxf.layer]
        for name in ("start", "end", "insert", "vtx0", "vtx1", "vtx2", "vtx3", "center", "radius"):
            if e.dxf.hasattr(name):
                value = e.dxf.get(name)
                row.append(str(tuple(round(c, 6) for c in value)) if hasattr(value, "__iter__") else str(round(value, 6)))
        if e.xdata:
            for app in sorted(e.xdata.data):
                row.append(app + "=" + ",".join(str(v) for _, v in e.get_xdata(app)))
        print(" ".join(row))


def world_point_rows(msp, layer):
    rows = []
    for insert in msp.query(f'INSERT[layer=="{layer}"]'):
        box = bbox.extents([insert])
        points = [tag.value for app in insert.xdata.data for tag in insert.get_xdata(app) if tag.code == 1011]
        outside = sum(1 for p in points if not box.inside(p))
        rows.append(f"INSERT {number(insert.dxf.insert.x)},{number(insert.dxf.insert.y)} world points {len(points)} outside {outside}")
    return rows


if __name__ == "__main__":
    msp = ezdxf.readfile(sys.argv[1]).modelspace()
    if len(sys.argv) > 2 and sys.argv[2] == "--dump":
        dump(msp)
        sys.exit(0)
    if len(sys.argv) > 3 and sys.argv[2] == "--world-points":
        print("\n".join(world_point_rows(msp, sys.argv[3])))
        sys.exit(0)
    faces = opening_faces.mesh_faces(msp)
    print(opening_faces.plane_report(faces, opening_faces.wall_lines(msp)))
    for row in opening_faces.opening_report(msp, faces) + opening_rows(msp) + face_rows(msp) + [roof_row(msp)]:
        print(row)
