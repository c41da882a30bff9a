"""Prints the 3DFACEs of a drawing, in model space and in its blocks, one a line: where it is
(model or the block's name), layer, corners and invisible-edge flags."""
import sys

import ezdxf


def pt(p):
    return "(" + ",".join(f"{round(c, 4) + 0.0:g}" for c in p) + ")"


def describe(where, e):
    d = e.dxf
    corners = " ".join(pt(p) for p in (d.vtx0, d.vtx1, d.vtx2, d.vtx3))
    return f"3DFACE {where} layer={d.layer} {corners} edges={d.get('invisible', 0)}"


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query("3DFACE"):
    print(describe("model", e))
for block in doc.blocks:
    if not block.name.startswith("*"):
        for e in block.query("3DFACE"):
            print(describe(block.name, e))
