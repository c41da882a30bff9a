# Prints what a stair INSERT of the drawing holds as ezdxf reads it: the model-space entities,
# the stair's data and companion groups, its container, the main block's entity counts per
# type and layer, and the heights of the tread tops.
import sys
from collections import Counter

import ezdxf

STAIR = "TRLV6$_$MODE_SCALE-"
COMPANIONS = ["TRLV5$_$ISOLTRATT-", "TRLV7$_$DETCOMPSCALE-", "TRLV5$_$POLIGFALDA-",
              "TRLV7$_$INFOSCALEST3D-"]


def number(value):
    return f"{round(value, 4) + 0.0:.10g}"


def point(p):
    return f"({number(p[0])},{number(p[1])},{number(p[2])})"


doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() != "INSERT" or not e.has_xdata(STAIR):
        color = e.dxf.get("color", 256)
        ends = f"{point(e.dxf.start)} {point(e.dxf.end)}" if e.dxftype() == "LINE" else ""
        print(f"{e.dxftype()} {e.dxf.layer} {color} {ends}".rstrip())
        continue
    data = e.get_xdata(STAIR)
    codes = [g for g, v in data]
    lists, inside = [], False
    for g, v in data:
        if g == 1002:
            inside = v == "{"
            if inside:
                lists.append(0)
        elif g == 1010 and inside:
            lists[-1] += 1
    elements = " ".join(str(n // 2) for n in lists)
    print(f"STAIR {e.dxf.layer} {point(e.dxf.insert)} {number(e.dxf.get('rotation', 0))} "
          f"values {codes.index(1002)} treads, sides {elements}")
    print("companions", " ".join(a for a in COMPANIONS if e.has_xdata(a)))
    container = doc.blocks[e.dxf.name]
    print("container flags", container.block.dxf.flags)
    inner = list(container)
    for i in inner:
        print(f"  INSERT {i.dxf.layer} {point(i.dxf.insert)}")
    main = doc.blocks[inner[0].dxf.name]
    for (kind, layer), n in sorted(Counter((m.dxftype(), m.dxf.layer) for m in main).items()):
        print(f"  {kind} {layer} {n}")
    tops = sorted({round(f.dxf.vtx0.z, 4) for f in main
                   if f.dxftype() == "3DFACE" and f.dxf.layer == "3DSTAIRS_TR"
                   and abs(f.dxf.vtx0.z - f.dxf.vtx1.z) < 1e-9 and abs(f.dxf.vtx0.z - f.dxf.vtx2.z) < 1e-9})
    print("tread tops", " ".join(number(z) for z in tops))
