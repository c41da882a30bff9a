# Prints the girders of the drawing's model space as ezdxf reads them, one a line: layer,
# flags word of the covering data, its underside vertices, then the block's faces as
# "layer:flags" in order and the plan LINEs of the block.
import sys

import ezdxf

APP = "TRLV5$_$VFALDA-"


def number(value):
    return f"{round(value, 3) + 0.0:g}"


def point(p):
    return f"({number(p[0])},{number(p[1])},{number(p[2])})"


doc = ezdxf.readfile(sys.argv[1])
for insert in doc.modelspace().query("INSERT"):
    if insert.dxf.layer == "3DFLOORSLAB":
        continue
    tags = insert.get_xdata(APP) if insert.has_xdata(APP) else []
    vertices = [value for code, value in tags if code == 1011]
    flags = next((value for code, value in tags if code == 1070), "-")
    block = doc.blocks.get(insert.dxf.name)
    faces = [f"{f.dxf.layer}:{f.dxf.invisible}" for f in block.query("3DFACE")]
    lines = len(block.query("LINE"))
    print(insert.dxf.layer, flags, "".join(point(v) for v in vertices), " ".join(faces), f"lines={lines}")
