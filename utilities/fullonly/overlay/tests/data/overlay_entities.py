"""Prints what a drawing holds on the renovation overlay's layers (2DOS*), as ezdxf reads it,
one entity a line: lines with their end points (the lower x, then the lower y, first), hatches with their pattern, scale and boundary
vertices, block references with their insertion point and the layers of their block; last the
layer group lists (generated count and patterns, then not generated)."""
import sys

import ezdxf


def num(v):
    return f"{round(v, 4):g}"


def pt(p):
    return "(" + ",".join(num(c) for c in (p[0], p[1])) + ")"


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    layer = e.dxf.layer
    t = e.dxftype()
    if t == "INSERT":
        block = doc.blocks.get(e.dxf.name)
        layers = sorted({b.dxf.layer for b in block}) if block is not None else []
        if any(name.startswith("2DOS") for name in layers):
            print(f"INSERT {e.dxf.layer} {pt(e.dxf.insert)} block={','.join(layers)}")
        continue
    if not layer.startswith("2DOS"):
        continue
    if t == "LINE":
        ends = sorted([(round(e.dxf.start[0], 4), round(e.dxf.start[1], 4)), (round(e.dxf.end[0], 4), round(e.dxf.end[1], 4))])
        print(f"LINE {layer} {pt(ends[0])}-{pt(ends[1])}")
    elif t == "HATCH":
        paths = []
        for path in e.paths:
            if hasattr(path, "vertices"):
                paths.append(" ".join(pt(v) for v in path.vertices))
            else:
                paths.append(" ".join(pt(edge.start) for edge in path.edges))
        print(f"HATCH {layer} {e.dxf.pattern_name} scale={num(e.dxf.pattern_scale)} {' | '.join(paths)}")
    else:
        print(f"{t} {layer}")
for o in doc.objects:
    if o.dxftype() == "TRLV_GENGRUPPO":
        print("GROUPS " + " ".join(str(t.value) for t in o.xtags.subclasses[-1][1:]))
