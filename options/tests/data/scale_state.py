"""Prints what a plot scale change rebuilds, as ezdxf reads the drawing, one entity a line in
model space order: block references with their scale, applications and, for a block holding
hatches, the hatches' pattern scales; hatches with their pattern and scale; dimensions with
their style and their own DIMSCALE (none when they keep the style's); 3D faces by layer."""
import sys

import ezdxf


def num(v):
    return f"{v:g}"


def apps(e):
    return ",".join(sorted(e.xdata.data.keys())) if e.xdata else ""


def describe(doc, e):
    t = e.dxftype()
    d = e.dxf
    if t == "INSERT":
        hatches = [h for h in doc.blocks[d.name] if h.dxftype() == "HATCH"]
        inner = " hatches=" + ",".join(num(h.dxf.pattern_scale) for h in hatches) if hatches else ""
        return f"INSERT {d.layer} x={num(d.xscale)} y={num(d.yscale)} apps={apps(e)}{inner}"
    if t == "HATCH":
        return f"HATCH {d.layer} {d.pattern_name} scale={num(d.pattern_scale)} handle={d.handle}"
    if t == "DIMENSION":
        own = e.override().dimstyle_attribs.get("dimscale")
        return f"DIMENSION {d.dimstyle} dimscale={'none' if own is None else num(own)}"
    if t == "3DFACE":
        return f"3DFACE {d.layer}"
    return t


doc = ezdxf.readfile(sys.argv[1])
for entity in doc.modelspace():
    print(describe(doc, entity))
