"""Reads a DXF file with ezdxf and prints what the host command tests check, one line each.

usage: dxf_values.py dump FILE       model space entities, then the active view
       dxf_values.py selfblock FILE  writes a drawing whose block SELF inserts itself

Numbers are printed with %g after rounding to 6 decimals, points as x,y (z when not 0).
"""
import sys

import ezdxf


def num(value):
    return f"{round(value, 6) + 0.0:g}"


def point(p):
    coords = [p[0], p[1]] + ([p[2]] if len(p) > 2 and p[2] != 0 else [])
    return ",".join(num(c) for c in coords)


def box(block):
    """The corners of the box about a block's lines."""
    points = [p for line in block.query("LINE") for p in (line.dxf.start, line.dxf.end)]
    low = [min(p[i] for p in points) for i in (0, 1)]
    high = [max(p[i] for p in points) for i in (0, 1)]
    return f"{point(low)} to {point(high)}"


def entity_line(e):
    kind = e.dxftype()
    if kind == "LINE":
        return f"LINE {point(e.dxf.start)} {point(e.dxf.end)}"
    if kind == "LWPOLYLINE":
        return "LWPOLYLINE " + " ".join(point(p) for p in e.get_points("xy"))
    if kind == "TEXT":
        return (f"TEXT '{e.dxf.text}' at {point(e.dxf.insert)} rotation {num(e.dxf.rotation)}"
                f" mirror {e.dxf.text_generation_flag}")
    if kind == "INSERT":
        scale = (e.dxf.xscale, e.dxf.yscale, e.dxf.zscale)
        scaled = "" if scale == (1, 1, 1) else " scale " + ",".join(num(f) for f in scale)
        return f"INSERT {e.dxf.name} at {point(e.dxf.insert)}{scaled}"
    if kind == "DIMENSION":
        return f"DIMENSION {e.dxf.geometry} lines {box(e.doc.blocks.get(e.dxf.geometry))}"
    return kind


def dump(path):
    doc = ezdxf.readfile(path)
    for e in doc.modelspace():
        line = entity_line(e)
        extrusion = e.dxf.get("extrusion", (0, 0, 1))
        if tuple(extrusion) != (0, 0, 1):
            line += f" extrusion {point(extrusion)}"
        print(line)
    view = doc.viewports.get("*Active")[0]
    print(f"VIEW {point(view.dxf.center)} height {num(view.dxf.height)}")


def self_block(path):
    doc = ezdxf.new("R2000")
    block = doc.blocks.new("SELF")
    block.add_line((0, 0), (1, 0))
    block.add_blockref("SELF", (5, 0))
    doc.modelspace().add_blockref("SELF", (0, 0))
    doc.saveas(path)


def main(argv):
    {"dump": dump, "selfblock": self_block}[argv[1]](argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
