# Prints the build-ups of a saved drawing as ezdxf reads them: each LINE of model space on a
# layer other than the wall layer, and each INSERT with what its block holds (LINEs with
# their ends, HATCHes with pattern, type, angle, scale and loop count), one a line.
import sys

import ezdxf


def number(value):
    return f"{round(value, 6) + 0.0:g}"


def point(p):
    return f"({number(p.x)},{number(p.y)},{number(p.z)})"


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() == "LINE" and e.dxf.layer != "TRLV2DWALLS$0":
        print("LINE", e.dxf.layer, point(e.dxf.start), point(e.dxf.end))
    elif e.dxftype() == "INSERT":
        block = doc.blocks[e.dxf.name]
        print("INSERT", e.dxf.layer, e.dxf.name, point(e.dxf.insert), block.block.dxf.flags)
        for x in block:
            if x.dxftype() == "LINE":
                print("  LINE", x.dxf.layer, point(x.dxf.start), point(x.dxf.end))
            elif x.dxftype() == "HATCH":
                kind = {0: "user", 1: "predefined", 2: "custom"}[x.dxf.pattern_type]
                print("  HATCH", x.dxf.layer, x.dxf.pattern_name, kind, number(x.dxf.pattern_angle),
                      number(x.dxf.pattern_scale), len(x.paths))
            else:
                print("  " + x.dxftype())
    elif e.dxftype() not in ("LINE",):
        print(e.dxftype(), e.dxf.layer)
