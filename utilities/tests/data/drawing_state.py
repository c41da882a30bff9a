"""Prints a drawing's layers and model space entities as ezdxf reads them, one a line:
layers with colour, on/off, frozen and locked; then each entity with its type, layer, colour
(256 BYLAYER), linetype and what places it (points of lines, centre and radius of circles and
arcs, insertion point of texts and blocks with the text height and style, the view height of
viewports, the layout they belong to for paper space)."""
import sys

import ezdxf


def num(v):
    return f"{v:g}"


def pt(p):
    return "(" + ",".join(num(round(c, 6)) for c in (p[0], p[1], p[2] if len(p) > 2 else 0.0)) + ")"


def describe(e):
    t = e.dxftype()
    d = e.dxf
    head = f"{t} layer={d.layer} colour={d.get('color', 256)} linetype={d.get('linetype', 'BYLAYER')}"
    if t == "LINE":
        return f"{head} {pt(d.start)}-{pt(d.end)}"
    if t in ("CIRCLE", "ARC"):
        extra = f" {num(round(d.start_angle, 4))}-{num(round(d.end_angle, 4))}" if t == "ARC" else ""
        return f"{head} {pt(d.center)} r={num(round(d.radius, 6))}{extra}"
    if t == "TEXT":
        return f"{head} {pt(d.insert)} h={num(d.height)} style={d.get('style', 'Standard')} '{d.text}'"
    if t == "INSERT":
        return f"{head} {d.name} {pt(d.insert)}"
    if t == "LWPOLYLINE":
        return f"{head} " + " ".join(pt((x, y, 0)) for x, y in e.get_points("xy"))
    if t == "POLYLINE":
        return f"{head} " + " ".join(pt(v.dxf.location) for v in e.vertices)
    if t == "VIEWPORT":
        return f"{head} h={num(round(d.height, 6))} view={num(round(d.view_height, 6))}"
    if t == "3DFACE":
        return f"{head} " + " ".join(pt(p) for p in (d.vtx0, d.vtx1, d.vtx2, d.vtx3)) + f" edges={d.get('invisible', 0)}"
    return head


doc = ezdxf.readfile(sys.argv[1])
for layer in doc.layers:
    d = layer.dxf
    print(f"layer {d.name} colour={abs(d.color)} on={int(layer.is_on())} frozen={int(layer.is_frozen())} locked={int(layer.is_locked())}")
for e in doc.modelspace():
    print(describe(e))
for layout in doc.layouts:
    if layout.name == "Model":
        continue
    for e in layout:
        print(f"[{layout.name}] {describe(e)}")
