# Checks the 3D wall mesh of a drawing against its wall lines and its openings. Prints
#   faces N off-plane M
# (the 3DFACEs on the 3D wall layers, and how many of them do not lie wholly in the vertical
# plane of one wall LINE), then for each cut outline of each opening (from its
# TRLV5$_$TAG3DISTR- data), one line:
#   FILE (x,y) centre open|covered left open|covered right open|covered
# where (x,y) is the outline's centre in plan, the centre is the middle of the outline and left
# and right are points of the wall 10 beside its jambs, 0.5 above its sill.
# The helpers serve the other checkers of the 3D walls.
import sys

import ezdxf

TAG = "TRLV5$_$TAG3DISTR-"
PARAMETERS = "TRLV5$_$PARAMETRI-"
PLANE_TOL = 1e-6  # cm: faces are written from the wall lines' own points
BESIDE = 10.0  # cm beside a jamb
ABOVE_SILL = 0.5  # cm above the outline's lowest point


def number(value):
    # Rounded so that the last bits of a computed point read as the value meant.
    return f"{round(value, 4) + 0.0:.10g}"


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def wall_lines(msp):
    return [(tuple(e.dxf.start), tuple(e.dxf.end)) for e in msp.query("LINE")
            if e.dxf.layer.upper().startswith("TRLV2DWALLS")]


def mesh_faces(msp):
    return [[tuple(v) for v in e.wcs_vertices()] for e in msp.query("3DFACE")
            if e.dxf.layer.upper().startswith("TRLV3DWALLS")]


def on_line_in_plan(p, line):
    (ax, ay, _), (bx, by, _) = line
    length = ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5
    return length > 0 and abs(((p[0] - ax) * (by - ay) - (p[1] - ay) * (bx - ax)) / length) < PLANE_TOL


def vertical(face):
    # Closing tops of walls are horizontal; they lie in no wall side.
    return len({round(c[2], 6) for c in face}) > 1


def in_a_wall_plane(face, lines):
    return any(all(on_line_in_plan(c, line) for c in face) for line in lines)


def triangles(face):
    yield face[0], face[1], face[2]
    if face[3] != face[0]:
        yield face[0], face[2], face[3]


def in_triangle(p, a, b, c):
    normal = cross(sub(b, a), sub(c, a))
    size = dot(normal, normal) ** 0.5
    if size == 0 or abs(dot(normal, sub(p, a))) / size > PLANE_TOL:
        return False
    signs = [dot(cross(sub(q, o), sub(p, o)), normal) for o, q in ((a, b), (b, c), (c, a))]
    return all(s >= -PLANE_TOL * size for s in signs)


def covered(p, faces):
    return any(in_triangle(p, *t) for f in faces for t in triangles(f))


def cut_outlines(insert):
    # The brace blocks of the tag whose points carry edge codes: the cut outlines.
    outlines, block, coded = [], None, False
    for tag in insert.get_xdata(TAG):
        if tag.code == 1002:
            if tag.value == "{":
                block, coded = [], False
            else:
                if coded and block:
                    outlines.append(block)
                block = None
        elif block is not None:
            if tag.code == 1070:
                coded = True
            elif tag.code == 1011:
                block.append(tuple(tag.value))
    return outlines


def probes(outline):
    # The outline's centre, and the wall points beside its two jambs just above its sill.
    first = outline[0]
    far = max(outline, key=lambda p: (p[0] - first[0]) ** 2 + (p[1] - first[1]) ** 2)
    length = ((far[0] - first[0]) ** 2 + (far[1] - first[1]) ** 2) ** 0.5
    d = ((far[0] - first[0]) / length, (far[1] - first[1]) / length)
    along = [(p[0] - first[0]) * d[0] + (p[1] - first[1]) * d[1] for p in outline]
    low, high = min(p[2] for p in outline), max(p[2] for p in outline)

    def at(s, z):
        return (first[0] + d[0] * s, first[1] + d[1] * s, z)

    return (at((min(along) + max(along)) / 2, (low + high) / 2),
            at(min(along) - BESIDE, low + ABOVE_SILL), at(max(along) + BESIDE, low + ABOVE_SILL))


def definition(insert):
    return next(value for code, value in insert.get_xdata(PARAMETERS) if code == 1000)


def opening_report(msp, faces):
    rows = []
    for insert in msp.query("INSERT"):
        if not insert.has_xdata(TAG):
            continue
        for outline in cut_outlines(insert):
            centre, left, right = probes(outline)
            state = ["covered" if covered(p, faces) else "open" for p in (centre, left, right)]
            rows.append(f"{definition(insert)} ({number(centre[0])},{number(centre[1])}) centre {state[0]} left {state[1]} "
                        f"right {state[2]}")
    return rows


def plane_report(faces, lines):
    sides = [f for f in faces if vertical(f)]
    return f"faces {len(faces)} off-plane {sum(not in_a_wall_plane(f, lines) for f in sides)}"


if __name__ == "__main__":
    msp = ezdxf.readfile(sys.argv[1]).modelspace()
    faces = mesh_faces(msp)
    print(plane_report(faces, wall_lines(msp)))
    for row in opening_report(msp, faces):
        print(row)
