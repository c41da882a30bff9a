# Checks each view block of the drawing against the drawing's 3D faces, in the view's own
# coordinates (the matrix its "TRLVP$_$VISTASEZ-" data holds): every line on
# "TRLVSECTION_SEC" lies on the cut the section plane makes through some face, and no point
# of a line on "TRLVSECTION" lies behind a face nearer to the viewer. Prints one line per
# view: "VIEW sec <on a cut>/<cut lines> visible <unhidden>/<visible lines>".
import sys

import ezdxf

VIEW = "TRLVP$_$VISTASEZ-"
TOL = 0.05


def faces_of(entities, out):
    for e in entities:
        if e.dxftype() == "3DFACE":
            out.append([tuple(e.dxf.get(f"vtx{i}")) for i in range(4)])
        elif e.dxftype() == "INSERT" and not e.has_xdata(VIEW):
            faces_of(e.virtual_entities(), out)


def matrix(insert):
    rows = [tuple(v) for code, v in insert.get_xdata(VIEW) if code == 1010][:4]
    return rows[:3], rows[3]


def to_view(m, p):
    rows, t = m
    return tuple(sum(r[k] * p[k] for k in range(3)) + t[i] for i, r in enumerate(rows))


def triangles(face):
    a, b, c, d = face
    return [(a, b, c), (a, c, d)]


def cut_segments(view_faces):
    # The z = 0 crossing of each triangle, as a segment in plan.
    out = []
    for face in view_faces:
        for tri in triangles(face):
            pts = []
            for i in range(3):
                p, q = tri[i], tri[(i + 1) % 3]
                if (p[2] < 0) != (q[2] < 0) and p[2] != q[2]:
                    t = -p[2] / (q[2] - p[2])
                    pts.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
                elif abs(p[2]) < 1e-9:
                    pts.append((p[0], p[1]))
            if len(pts) >= 2:
                out.append((pts[0], pts[-1]))
    return out


def on_segment(p, s):
    (ax, ay), (bx, by) = s
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length2))
    return (ax + t * dx - p[0]) ** 2 + (ay + t * dy - p[1]) ** 2 <= TOL * TOL


def depth_inside(tri, p):
    # The triangle's depth at p when p lies inside it in plan (not on its edges), else None.
    (x1, y1, z1), (x2, y2, z2), (x3, y3, z3) = tri
    det = (y2 - y3) * (x1 - x3) + (x3 - x2) * (y1 - y3)
    if abs(det) < 1e-9:
        return None
    l1 = ((y2 - y3) * (p[0] - x3) + (x3 - x2) * (p[1] - y3)) / det
    l2 = ((y3 - y1) * (p[0] - x3) + (x1 - x3) * (p[1] - y3)) / det
    l3 = 1 - l1 - l2
    margin = 1e-3
    if min(l1, l2, l3) <= margin:
        return None
    return l1 * z1 + l2 * z2 + l3 * z3


def edge_depth(view_faces, p):
    # The nearest depth of a face edge through p, or None.
    best = None
    for face in view_faces:
        for i in range(4):
            a, b = face[i], face[(i + 1) % 4]
            if not on_segment(p, ((a[0], a[1]), (b[0], b[1]))):
                continue
            dx, dy = b[0] - a[0], b[1] - a[1]
            length2 = dx * dx + dy * dy
            t = 0.0 if length2 == 0 else ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2
            z = max(0.0, a[2] + t * (b[2] - a[2]))
            best = z if best is None else min(best, z)
    return best


def hidden(view_faces, p, z):
    for face in view_faces:
        for tri in triangles(face):
            if max(c[2] for c in tri) < 0:
                continue
            d = depth_inside(tri, p)
            if d is not None and d >= 0 and d < z - TOL:
                return True
    return False


def offset(lines, points):
    # The placement: the drawn lines' lower left corner is that of the view's geometry.
    xs = [c for line in lines for c in (line[0][0], line[1][0])]
    ys = [c for line in lines for c in (line[0][1], line[1][1])]
    return min(xs) - min(p[0] for p in points), min(ys) - min(p[1] for p in points)


doc = ezdxf.readfile(sys.argv[1])
faces = []
faces_of(doc.modelspace(), faces)
for insert in doc.modelspace().query("INSERT"):
    if not insert.has_xdata(VIEW):
        continue
    m = matrix(insert)
    view_faces = [[to_view(m, p) for p in face] for face in faces]
    lines = {"TRLVSECTION": [], "TRLVSECTION_SEC": []}
    for e in doc.blocks[insert.dxf.name]:
        if e.dxftype() == "LINE" and e.dxf.layer in lines:
            lines[e.dxf.layer].append(((e.dxf.start[0], e.dxf.start[1]), (e.dxf.end[0], e.dxf.end[1])))
    cuts = cut_segments(view_faces)
    drawn = lines["TRLVSECTION"] + lines["TRLVSECTION_SEC"]
    behind = [(c[0], c[1]) for face in view_faces for c in face if c[2] >= 0] + [p for s in cuts for p in s]
    ox, oy = offset(drawn, behind)
    sec_ok = 0
    for (a, b) in lines["TRLVSECTION_SEC"]:
        pts = [(a[0] - ox, a[1] - oy), (b[0] - ox, b[1] - oy)]
        pts.append(((pts[0][0] + pts[1][0]) / 2, (pts[0][1] + pts[1][1]) / 2))
        if all(any(on_segment(p, s) for s in cuts) for p in pts):
            sec_ok += 1
    vis_ok = 0
    for (a, b) in lines["TRLVSECTION"]:
        good = True
        for t in (0.25, 0.5, 0.75):
            p = (a[0] + t * (b[0] - a[0]) - ox, a[1] + t * (b[1] - a[1]) - oy)
            z = edge_depth(view_faces, p)
            if z is None or hidden(view_faces, p, z):
                good = False
        vis_ok += good
    print(f"VIEW sec {sec_ok}/{len(lines['TRLVSECTION_SEC'])} visible {vis_ok}/{len(lines['TRLVSECTION'])}")
