"""Prints the hatches of a drawing's model space and of its blocks as ezdxf reads them, one a
line: where it is (model or the block's name), layer, pattern, scale and angle, the normal,
the elevation, the applications of its extended data, then each boundary path's vertices in
world coordinates (rounded to 4 decimals), and the count of each block's lines with the layer of
its first. Block references follow: name, layer, applications."""
import sys

import ezdxf


def num(v):
    v = round(v, 4)
    return f"{v + 0.0:g}"


def pt(p):
    return "(" + ",".join(num(c) for c in p) + ")"


def paths(hatch):
    ocs = hatch.ocs()
    z = hatch.dxf.elevation[2]
    out = []
    for path in hatch.paths:
        if path.type == ezdxf.entities.BoundaryPathType.POLYLINE:
            vertices = [ocs.to_wcs((v[0], v[1], z)) for v in path.vertices]
        else:
            vertices = [ocs.to_wcs((e.start[0], e.start[1], z)) for e in path.edges]
        out.append("[" + " ".join(pt(v) for v in vertices) + "]")
    return " ".join(out)


def describe(where, e):
    d = e.dxf
    apps = ",".join(sorted(e.xdata.data.keys())) if e.xdata else ""
    return (f"HATCH {where} layer={d.layer} pattern={d.pattern_name} scale={num(d.get('pattern_scale', 1))} "
            f"angle={num(d.get('pattern_angle', 0))} normal={pt(d.extrusion)} elevation={num(d.elevation[2])} "
            f"xdata={apps} paths={len(e.paths)} {paths(e)}")


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("HATCH"):
    print(describe("model", e))
for block in doc.blocks:
    if block.name.lower().startswith("*model") or block.name.lower().startswith("*paper"):
        continue
    for e in block.query("HATCH"):
        print(describe(block.name, e))
    lines = block.query("LINE")
    if len(lines):
        print(f"LINES {block.name} layer={lines[0].dxf.layer} count={len(lines)}")
for e in doc.modelspace().query("INSERT"):
    apps = ",".join(sorted(e.xdata.data.keys())) if e.xdata else ""
    print(f"INSERT {e.dxf.name} layer={e.dxf.layer} xdata={apps}")
